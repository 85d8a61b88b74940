#include "model/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TemporaryFile::TemporaryFile(QString const& destination_path) : destinationPath(destination_path)
{
  // QDir::tempPath() is empty when TMPDIR names a folder that does not exist.
  QString const location = QDir::tempPath();
  if (!location.isEmpty() && QFileInfo(location).isDir())
    temporaryFolder.emplace();
}

QString TemporaryFile::GetFullTemporaryFileName()
{
  if (!temporaryFolder || !temporaryFolder->isValid())
    return QString();
  temporaryFilePath = temporaryFolder->filePath(QFileInfo(destinationPath).fileName());
  return temporaryFilePath;
}

bool TemporaryFile::MoveTemporaryFileToDestination()
{
  if (temporaryFilePath.isEmpty() || destinationPath.isEmpty())
    return false;
  QFileInfo const destination(destinationPath);
  if (!destination.exists())
    return QFile::rename(temporaryFilePath, destinationPath);
  // A folder is never moved aside to make room for a file.
  if (destination.isDir())
    return false;

  QString const backup = destinationPath + ".tmp";
  QFile::rename(destinationPath, backup);
  bool const moved = QFile::rename(temporaryFilePath, destinationPath);
  if (moved)
    QFile::remove(backup);
  else
    QFile::rename(backup, destinationPath);
  return moved;
}
