#pragma once

#include "model/TemporaryFile.h"

#include <QString>

// The destination of one export: the writer writes into TemporaryName() and
// calls MoveIn() once the file is complete. Every failure throws
// std::runtime_error with a text for the user that names the cause; the
// destination then keeps its old content and no temporary file is left.
class ExportTarget
{
public:
  explicit ExportTarget(QString const& path);
  ExportTarget(ExportTarget const&) = delete;
  ExportTarget& operator=(ExportTarget const&) = delete;

  QString const& GetPath() const { return path_; }
  // The name to write the new file under, beside the destination. Throws
  // when no file can be made there, for a destination without a file name
  // and for one that is a folder.
  QString TemporaryName();
  // Replaces the destination by the written file.
  void MoveIn();
  // Throws the text of a failed open, write or close; the cause is taken
  // from errno, which the failed call set.
  [[noreturn]] void ThrowWriteError() const;

private:
  [[noreturn]] void Throw(QString const& cause) const;

  QString path_;
  TemporaryFile temporary_;
};
