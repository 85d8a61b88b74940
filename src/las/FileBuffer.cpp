/*
 * Keeps a sliding window of bytes over an input stream. The constructor fills the buffer once; the
 * caller then moves its own cursor and calls CheckElements, which refills only when fewer than
 * REFILL_THRESHOLD bytes are unread and the stream is still good. A refill slides the unread tail
 * to the front, reads in behind it, and rewrites cursor, end and the private end_ that
 * ElementCount measures against.
 */
#include "las/FileBuffer.h"

#include <algorithm>
#include <cstring>

FileBuffer::FileBuffer(std::istream& stream, const char*& cursor, const char*& end,
                       std::size_t size)
    : stream_(stream), buffer_(std::max(size, MINIMUM_SIZE), '\0')
{
  std::size_t read = 0;
  if (stream_.good())
  {
    stream_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    read = static_cast<std::size_t>(stream_.gcount());
  }
  cursor = buffer_.data();
  end = end_ = buffer_.data() + read;
}

bool FileBuffer::CheckElements(const char*& cursor, const char*& end)
{
  const std::size_t unread = static_cast<std::size_t>(end - cursor);
  if (!stream_.good() || unread >= REFILL_THRESHOLD)
    return unread > 0;
  RefillBuffer(cursor, end);
  return cursor != end;
}

std::size_t FileBuffer::ElementCount(const char* p) const
{
  return static_cast<std::size_t>(end_ - p);
}

void FileBuffer::RefillBuffer(const char*& cursor, const char*& end)
{
  const std::size_t unread = static_cast<std::size_t>(end - cursor);
  char* start = buffer_.data();
  // memmove is needed because the tail and the front overlap whenever more bytes remain unread
  // than have been consumed.
  if (unread > 0 && cursor != start)
    std::memmove(start, cursor, unread);
  std::size_t read = 0;
  if (stream_.good())
  {
    stream_.read(start + unread, static_cast<std::streamsize>(buffer_.size() - unread));
    read = static_cast<std::size_t>(stream_.gcount());
  }
  cursor = start;
  end = end_ = start + unread + read;
}
