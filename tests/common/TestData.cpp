/*
 * Resolves test data files, with the CX_TEST_DATA environment variable taking precedence over the
 * built-in directory.
 */
#include "TestData.h"

#include <QDir>

namespace cxtest {

QString DataPath(const QString& relative)
{
  QString root = qEnvironmentVariable("CX_TEST_DATA");
  if (root.isEmpty())
    root = QStringLiteral(CX_TEST_DATA_DIR);
  return QDir(root).filePath(relative);
}

}  // namespace cxtest
