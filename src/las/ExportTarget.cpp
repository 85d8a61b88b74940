/*
 * Wraps TemporaryFile for one export and turns each failure into std::runtime_error naming the
 * destination and a cause. The cause comes from TemporaryFile's error text or from errno.
 */
#include "las/ExportTarget.h"

#include <cerrno>
#include <stdexcept>

ExportTarget::ExportTarget(QString const& path) : path_(path), temporary_(path) {}

QString ExportTarget::TemporaryName()
{
  QString const name = temporary_.GetFullTemporaryFileName();
  if (name.isEmpty())
    Throw(temporary_.ErrorString());
  return name;
}

void ExportTarget::MoveIn()
{
  if (!temporary_.MoveTemporaryFileToDestination())
    Throw(temporary_.ErrorString());
}

void ExportTarget::ThrowWriteError() const
{
  // errno must still hold the failed call's code, so nothing that may set it can run between that
  // call and this one.
  Throw(TemporaryFile::SystemErrorText(errno));
}

void ExportTarget::Throw(QString const& cause) const
{
  throw std::runtime_error(temporary_.FailureMessage("Unable to write file: " + path_, cause).toStdString());
}
