#include "las/ExportTarget.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

ExportTarget::ExportTarget(QString const& path) : path_(path), temporary_(path) {}

QString ExportTarget::TemporaryName()
{
  // An empty name, or one that names a folder, has nothing to write to.
  QFileInfo const destination(path_);
  if (path_.isEmpty() || path_.endsWith(QLatin1Char('/')) || destination.fileName().isEmpty() ||
      destination.isDir())
    ThrowWriteError();
  QString const name = temporary_.GetFullTemporaryFileName();
  if (name.isEmpty())
    throw std::runtime_error(("Unable to create a temporary file for: " + path_).toStdString());
  return name;
}

void ExportTarget::MoveIn()
{
  if (temporary_.MoveTemporaryFileToDestination())
    return;
  QString message = "Unable to move the exported file to: " + path_;
  // A backup left over from an earlier failed replacement blocks every later
  // one; the user has to remove it.
  if (QFile::exists(path_ + ".tmp"))
    message += "\nRemove " + path_ + ".tmp and export again.";
  throw std::runtime_error(message.toStdString());
}

void ExportTarget::ThrowWriteError() const
{
  throw std::runtime_error(("Unable to write file: " + path_).toStdString());
}
