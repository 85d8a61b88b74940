#include "model/TemporaryFile.h"

#include <QFile>
#include <QFileInfo>

TemporaryFile::TemporaryFile(QString const& destination_path) : destinationPath(destination_path) {}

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
