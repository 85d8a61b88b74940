#pragma once

#include "model/core/Depth.h"

#include <cstdint>
#include <fstream>
#include <ios>
#include <memory>
#include <string>

// A binary input file whose reads either deliver all their bytes or fail: a
// read past the end throws std::ios_base::failure "Reached premature
// end-of-file" (code std::io_errc::stream), any other failed read a stream
// failure of its own.
class InFile
{
public:
  // path: UTF-8. Throws std::ios_base::failure when the file cannot be opened.
  explicit InFile(std::string const& path);
  virtual ~InFile();
  InFile(InFile const&) = delete;
  InFile& operator=(InFile const&) = delete;

  void read(Depth& value);
  void read(char* data, std::uint64_t count);
  void read(double& value);
  void read(float& value);
  void read(std::uint8_t& value);
  void read(std::int32_t& value);
  void read(std::uint16_t& value);

  std::uint64_t tell();
  // Moves to an absolute position; a position past the end fails as a
  // premature end.
  void seek(std::uint64_t position);
  std::uint64_t size() const { return size_; }
  std::uint64_t BytesLeft();
  // Fails as a premature end unless count elements of at least elementBytes
  // bytes each fit into what is left of the file.
  void RequireRoom(std::uint64_t count, std::uint64_t elementBytes);
  void close();

  [[noreturn]] static void ThrowPrematureEnd();

protected:
  std::ifstream stream_;

private:
  std::unique_ptr<char[]> buffer_;
  std::uint64_t size_ = 0;
};
