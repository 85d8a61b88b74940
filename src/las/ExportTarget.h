#pragma once

#include "model/TemporaryFile.h"

#include <QString>

// The destination of one export: the writer writes into TemporaryName() and
// calls MoveIn() once the file is complete. Every failure throws
// std::runtime_error with a text for the user; the destination then keeps its
// old content, and the temporary folder goes with this object.
class ExportTarget
{
public:
  explicit ExportTarget(QString const& path);
  ExportTarget(ExportTarget const&) = delete;
  ExportTarget& operator=(ExportTarget const&) = delete;

  QString const& GetPath() const { return path_; }
  // The name to write the new file under. Throws when no temporary folder
  // can be made, and for a destination without a file name.
  QString TemporaryName();
  // Replaces the destination by the written file.
  void MoveIn();
  // Throws the text of a failed open, write or close.
  [[noreturn]] void ThrowWriteError() const;

private:
  QString path_;
  TemporaryFile temporary_;
};
