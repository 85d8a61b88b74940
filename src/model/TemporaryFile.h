#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

// Writes a file safely: the writer produces the new file in a private
// temporary folder, then the destination is replaced in one step, so a failed
// write never destroys the previous file. Create one object per write:
// construct it with the destination, ask for the temporary name, write the
// file there, call MoveTemporaryFileToDestination(), then let it go. Its
// destruction removes the temporary folder with anything left in it.
class TemporaryFile
{
public:
  explicit TemporaryFile(QString const& destination_path);
  TemporaryFile(TemporaryFile const&) = delete;
  TemporaryFile& operator=(TemporaryFile const&) = delete;

  // The path inside the temporary folder with the destination's file name;
  // empty when the folder could not be created.
  QString GetFullTemporaryFileName();
  // Replaces the destination by the temporary file. An existing destination
  // is first renamed to "<destination>.tmp" and restored when the move fails.
  // Returns whether the new file now stands at the destination.
  bool MoveTemporaryFileToDestination();

private:
  QString temporaryFilePath;
  QString destinationPath;
  // Made only when the system's temporary location exists: without one, Qt
  // would take the root folder as the temporary location.
  std::optional<QTemporaryDir> temporaryFolder;
};
