#include "model/TemporaryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Qt's default pattern in the system's temporary location. When TMPDIR names
// a folder that does not exist, QDir::tempPath() is empty and Qt would create
// the folder at the file-system root; the pattern then stays inside the
// missing folder, so creating it fails as it should.
QString TemporaryFolderTemplate()
{
  QString location = QDir::tempPath();
  if (location.isEmpty())
    location = qEnvironmentVariable("TMPDIR");
  QString name = QCoreApplication::applicationName();
  if (name.isEmpty())
    name = QStringLiteral("qt_temp");
  return location + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
}

}  // namespace

TemporaryFile::TemporaryFile(QString const& destination_path)
    : destinationPath(destination_path), temporaryFolder(TemporaryFolderTemplate())
{
}

QString TemporaryFile::GetFullTemporaryFileName()
{
  if (!temporaryFolder.isValid())
    return QString();
  temporaryFilePath = temporaryFolder.filePath(QFileInfo(destinationPath).fileName());
  return temporaryFilePath;
}

bool TemporaryFile::MoveTemporaryFileToDestination()
{
  if (temporaryFilePath.isEmpty() || destinationPath.isEmpty())
    return false;
  if (!QFile::exists(destinationPath))
    return QFile::rename(temporaryFilePath, destinationPath);

  QString const backup = destinationPath + ".tmp";
  QFile::rename(destinationPath, backup);
  bool const moved = QFile::rename(temporaryFilePath, destinationPath);
  if (moved)
    QFile::remove(backup);
  else
    QFile::rename(backup, destinationPath);
  return moved;
}
