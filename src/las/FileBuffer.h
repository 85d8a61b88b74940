#pragma once

#include <cstddef>
#include <istream>
#include <vector>

// A fixed read buffer over an input stream for the ASCII data reader. The
// caller owns the reading position (cursor) and its copy of the end of the
// valid data and passes both by reference; a refill updates them.
class FileBuffer
{
public:
  static constexpr std::size_t DEFAULT_SIZE = 10'000'000;
  // Unread bytes below which CheckElements refills the buffer.
  static constexpr std::size_t REFILL_THRESHOLD = 32;
  // Smaller sizes are raised to this, so a refill always has room to read.
  static constexpr std::size_t MINIMUM_SIZE = 2 * REFILL_THRESHOLD;

  // Allocates `size` zero bytes and reads the first block from the stream's
  // current position; cursor and end then span what was read.
  FileBuffer(std::istream& stream, const char*& cursor, const char*& end,
             std::size_t size = DEFAULT_SIZE);

  FileBuffer(FileBuffer const&) = delete;
  FileBuffer& operator=(FileBuffer const&) = delete;

  // Makes sure that at least REFILL_THRESHOLD unread bytes follow the cursor
  // while the stream can still deliver them. True while unread bytes remain.
  bool CheckElements(const char*& cursor, const char*& end);

  // Valid bytes from p to the end of the data.
  std::size_t ElementCount(const char* p) const;

  // Moves the unread bytes to the start of the buffer and fills the rest from
  // the stream; cursor and end then describe the new contents.
  void RefillBuffer(const char*& cursor, const char*& end);

private:
  std::istream& stream_;
  std::vector<char> buffer_;
  const char* end_ = nullptr;
};
