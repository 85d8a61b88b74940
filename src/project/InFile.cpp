/*
 * Reads a binary project file back as fixed-width little-endian values, through an input stream
 * that uses a buffer owned by the object. The file size is taken once in the constructor and
 * drives the bounds checks: seek refuses positions past it, and RequireRoom lets a caller reject a
 * stored element count before allocating for it. A short read becomes a "premature end-of-file"
 * failure, and any other stream error becomes a read error.
 */
#include "project/InFile.h"

#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
constexpr std::size_t kReadBlockSize = 1 << 20;

template <typename T>
T FromLittle(T value)
{
  return qFromLittleEndian(value);
}
}  // namespace

InFile::InFile(std::string const& path)
{
  auto const fsPath = std::filesystem::u8path(path);
  std::error_code error;
  auto const length = std::filesystem::file_size(fsPath, error);
  // If the size cannot be queried, size_ is 0, so BytesLeft reports 0 and any RequireRoom with a
  // nonzero count throws, even when the open itself succeeds.
  size_ = error ? 0 : static_cast<std::uint64_t>(length);
  // A buffer no larger than the file: small projects need no megabyte.
  std::size_t const bufferSize = static_cast<std::size_t>(std::min<std::uint64_t>(kReadBlockSize, size_ + 1));
  buffer_.reset(new char[bufferSize]);
  stream_.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(bufferSize));
  stream_.open(fsPath, std::ios::in | std::ios::binary);
  if (!stream_.is_open())
    throw std::ios_base::failure("Unable to open " + path);
}

InFile::~InFile() = default;

void InFile::ThrowPrematureEnd()
{
  throw std::ios_base::failure("Reached premature end-of-file", std::make_error_code(std::io_errc::stream));
}

void InFile::read(char* data, std::uint64_t count)
{
  if (count == 0)
    return;
  stream_.read(data, static_cast<std::streamsize>(count));
  if (!stream_)
  {
    if (stream_.eof())
      ThrowPrematureEnd();
    throw std::ios_base::failure("Read error in project file");
  }
}

void InFile::read(Depth& value)
{
  double metres = 0.0;
  read(metres);
  value = Depth(metres);
}

void InFile::read(double& value)
{
  // The value is read as raw bytes; on little-endian hosts those bytes already form the value, so
  // the swap is compiled only for big-endian hosts.
  read(reinterpret_cast<char*>(&value), sizeof value);
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
  value = qFromLittleEndian(value);
#endif
}

void InFile::read(float& value)
{
  read(reinterpret_cast<char*>(&value), sizeof value);
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
  value = qFromLittleEndian(value);
#endif
}

void InFile::read(std::uint8_t& value)
{
  read(reinterpret_cast<char*>(&value), 1);
}

void InFile::read(std::int32_t& value)
{
  read(reinterpret_cast<char*>(&value), sizeof value);
  value = FromLittle(value);
}

void InFile::read(std::uint16_t& value)
{
  read(reinterpret_cast<char*>(&value), sizeof value);
  value = FromLittle(value);
}

std::uint64_t InFile::tell()
{
  auto const position = stream_.tellg();
  if (position < 0)
    throw std::ios_base::failure("Read error in project file");
  return static_cast<std::uint64_t>(position);
}

void InFile::seek(std::uint64_t position)
{
  if (position > size_)
    ThrowPrematureEnd();
  stream_.seekg(static_cast<std::streamoff>(position));
  if (!stream_)
    throw std::ios_base::failure("Read error in project file");
}

std::uint64_t InFile::BytesLeft()
{
  std::uint64_t const position = tell();
  return position >= size_ ? 0 : size_ - position;
}

void InFile::RequireRoom(std::uint64_t count, std::uint64_t elementBytes)
{
  if (count == 0)
    return;
  std::uint64_t const left = BytesLeft();
  if (elementBytes == 0)
    elementBytes = 1;
  // This divides rather than multiplies, so a huge count cannot overflow. For example, 10 elements
  // of 8 bytes with 79 bytes left gives 79/8 = 9, which is less than 10, so it throws.
  if (count > left / elementBytes)
    ThrowPrematureEnd();
}

void InFile::close()
{
  stream_.close();
}
