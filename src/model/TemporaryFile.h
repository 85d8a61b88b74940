#pragma once

#include <QString>

#include <functional>

// Writes a file safely: the writer produces the new file next to the
// destination, in the same folder, and the destination is replaced by one
// rename once the new file is on disk. A failure at any point leaves the
// previous file byte for byte as it was and leaves no temporary file behind.
// Create one object per write: construct it with the destination, ask for the
// temporary name, write the file there, call MoveTemporaryFileToDestination(),
// then let it go. Its destruction removes a temporary file that was not moved.
// A destination reached through links is the file at the end of their chain;
// the links stay. The new file never has wider permissions than the one it
// replaces, while it is written as afterwards. A destination that is a device
// or a pipe has no file to replace: it is written to directly.
class TemporaryFile
{
public:
  explicit TemporaryFile(QString const& destination_path);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile const&) = delete;
  TemporaryFile& operator=(TemporaryFile const&) = delete;

  // Creates an empty file beside the destination and returns its path; empty
  // when none can be made there (ErrorString() says why).
  QString GetFullTemporaryFileName();
  // Flushes the temporary file to disk and renames it onto the destination.
  // Returns whether the new file now stands at the destination; on failure
  // the temporary file is gone and ErrorString() says why.
  bool MoveTemporaryFileToDestination();

  // The cause of the last failure, in the system's words where it gave any.
  QString const& ErrorString() const { return errorString; }
  // The text for a failed write: "<lead>: <cause>", and what became of the
  // previous file when there was one.
  QString FailureMessage(QString const& lead, QString const& cause) const;
  // FailureMessage() with ErrorString() as the cause.
  QString FailureMessage(QString const& lead) const { return FailureMessage(lead, errorString); }
  // The system's text for an error number; a general text for 0.
  static QString SystemErrorText(int error_number);

  // Tests look at the written file here, under its temporary name, before it
  // is flushed and moved; empty in the program.
  static std::function<void(QString const& temporary_path)>& BeforeMoveHook();

private:
  void Fail(QString const& cause);

  QString temporaryFilePath;
  QString destinationPath;
  QString errorString;
  // An existing device or pipe at the destination is written to directly.
  bool direct = false;
};
