/*
 * Reads a DLIS file's physical layer through a read-ahead block, a byte vector filled from an
 * unbuffered stream, in which position_ is the file offset of the block's current byte. Opening
 * reads the storage unit label and checks the first visible record. After that, ParseLogicalRecord
 * reads segment headers, trims each segment's trailer, and either hands out a one-segment record
 * inside the block or concatenates the segments into buffer_. A visible record header is consumed
 * whenever position_ reaches visible_record_end_, and segment_end_ bounds each segment inside its
 * visible record. All reads go through Fill, Peek, ReadExactly and Skip, which check position_
 * against file_end_ before touching the stream.
 */
#include "dlis/DLIS_Parser.h"
#include "dlis/BigEndian.h"

#include "model/core/DlisDebug.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace {

// Starting size of the assembly buffer, which ReserveBuffer grows. kBlockSize caps the read-ahead
// block at 1 MiB.
constexpr std::size_t kInitialBufferSize = 100000;
constexpr std::size_t kBlockSize = 1 << 20;

// Bit masks of the segment attribute byte. CalculateTrailerLength adds 2 bytes for kChecksum, 2
// for kTrailingLength and the pad count for kPadBytes.
constexpr uint8_t kExplicitlyFormatted = 0x80;
constexpr uint8_t kNotLastSegment = 0x20;
constexpr uint8_t kEncrypted = 0x10;
constexpr uint8_t kChecksum = 0x04;
constexpr uint8_t kTrailingLength = 0x02;
constexpr uint8_t kPadBytes = 0x01;

using DLIS_file::big_endian::U16;

}  // namespace

DLIS_Parser::DLIS_Parser(std::string const& path) : path_(path) {
  // The parser reads the file in large blocks of its own; the stream itself is unbuffered.
  stream_.rdbuf()->pubsetbuf(nullptr, 0);
  // The error_code form returns false where the path cannot be inspected, so that case reaches
  // open and fails there with std::invalid_argument rather than a filesystem_error.
  std::error_code error;
  if (std::filesystem::is_directory(std::filesystem::u8path(path), error))
    throw std::invalid_argument("Unable to open DLIS file: " + path + " is a folder");
  stream_.open(std::filesystem::u8path(path), std::ios::in | std::ios::binary);
  if (!stream_.is_open()) throw std::invalid_argument("Unable to open DLIS file: " + path);
  // The size comes from seeking to the end. A negative tellg means the stream could not report it.
  stream_.seekg(0, std::ios::end);
  const std::streamoff size = stream_.tellg();
  if (size < 0) throw std::invalid_argument("Unable to open DLIS file: " + path);
  file_end_ = size;
  stream_.seekg(0, std::ios::beg);
  position_ = 0;
  // A file smaller than the block needs no more room than its own size.
  const std::size_t room = std::size_t(std::max<int64_t>(std::min<int64_t>(size, int64_t(kBlockSize)), 1));
  block_.resize(room);
  buffer_.resize(std::min(room, kInitialBufferSize));
  trailer_length_ = 0;
  // Must come last, because it reads through the block and stream set up above. It leaves
  // position_ on the first segment header.
  envelope_ = ParseVisibleEnvelope(stream_);
}

[[noreturn]] void DLIS_Parser::ThrowEndsInside(const char* kind) const {
  throw std::invalid_argument(std::string("Parse Error: The DLIS file ends inside a ") + kind +
                              ". Current Pos: " + std::to_string(position_) +
                              "   File Size: " + std::to_string(file_end_));
}

bool DLIS_Parser::Fill(std::ifstream& is, std::size_t need) {
  // Fast path: the block already holds enough unread bytes.
  if (block_length_ - block_position_ >= need) return true;
  const std::size_t rest = block_length_ - block_position_;
  // Moves the unread bytes to the front so that need can be met contiguously. This invalidates any
  // pointer Peek returned earlier.
  if (rest > 0 && block_position_ > 0) std::memmove(block_.data(), block_.data() + block_position_, rest);
  block_position_ = 0;
  block_length_ = rest;
  // The file's remaining bytes bound the read: a stream position never passes the file end.
  const int64_t unread = file_end_ - (position_ + int64_t(rest));
  // Reads no more than the free room in the block. Example: rest 10, a 1 MiB block and 300 unread
  // file bytes read 300.
  const std::size_t want = std::size_t(std::min<int64_t>(int64_t(block_.size() - rest), std::max<int64_t>(unread, 0)));
  if (want > 0) {
    is.read(block_.data() + rest, std::streamsize(want));
    block_length_ += std::size_t(is.gcount());
    // A short read sets failbit. Clearing it keeps later seekg and read calls working.
    is.clear();
  }
  return block_length_ >= need;
}

const char* DLIS_Parser::Peek(std::ifstream& is, int64_t n, const char* kind) {
  // n must fit both the rest of the file and the block, since Fill can make only one block's worth
  // contiguous. The returned pointer is not advanced and lasts only until the next Fill.
  if (n < 0 || n > file_end_ - position_ || std::size_t(n) > block_.size() || !Fill(is, std::size_t(n)))
    ThrowEndsInside(kind);
  return block_.data() + block_position_;
}

void DLIS_Parser::Advance(int64_t n) {
  // No bound check here: callers advance only over bytes that Peek or Fill already made resident.
  block_position_ += std::size_t(n);
  position_ += n;
}

void DLIS_Parser::ReadExactly(std::ifstream& is, char* destination, int64_t n, const char* kind) {
  // Checked against the file size before copying, so a truncated file throws before any bytes are
  // copied.
  if (n < 0 || n > file_end_ - position_) ThrowEndsInside(kind);
  while (n > 0) {
    // Refills only when the block is used up. A long n is therefore copied in block-sized chunks.
    if (block_position_ == block_length_ && !Fill(is, 1)) ThrowEndsInside(kind);
    const int64_t take = std::min<int64_t>(n, int64_t(block_length_ - block_position_));
    std::memcpy(destination, block_.data() + block_position_, std::size_t(take));
    destination += take;
    Advance(take);
    n -= take;
  }
}

void DLIS_Parser::Skip(std::ifstream& is, int64_t n, const char* kind) {
  if (n < 0 || n > file_end_ - position_) ThrowEndsInside(kind);
  // A skip within the block only moves the cursor. A longer one drops the block and seeks, and the
  // next Fill reads from the new position.
  if (n <= int64_t(block_length_ - block_position_)) {
    Advance(n);
    return;
  }
  position_ += n;
  block_position_ = block_length_ = 0;
  // Cleared first, because an earlier short read may have left failbit set, which would make seekg
  // fail.
  is.clear();
  if (!is.seekg(position_, std::ios::beg)) ThrowEndsInside(kind);
}

StorageUnitLabel DLIS_Parser::ParseStorageUnitLabel(std::ifstream& is) {
  char raw[80];
  // Exactly 80 bytes. The fields are cut from them in declaration order, each as long as its
  // field.
  ReadExactly(is, raw, sizeof raw, "storage unit label");
  StorageUnitLabel label;
  const char* p = raw;
  auto take = [&p](char* field, std::size_t n) {
    std::copy(p, p + n, field);
    p += n;
  };
  take(label.storage_unit_sequence_number, sizeof label.storage_unit_sequence_number);
  take(label.dlis_version, sizeof label.dlis_version);
  take(label.storage_unit_structure, sizeof label.storage_unit_structure);
  take(label.maximum_record_length, sizeof label.maximum_record_length);
  take(label.storage_set_identifier, sizeof label.storage_set_identifier);
  return label;
}

VisibleEnvelope DLIS_Parser::ParseVisibleEnvelope(std::ifstream& is) {
  VisibleEnvelope envelope;
  envelope.storage_unit_label = ParseStorageUnitLabel(is);
  // The first visible record must start right after the label and hold a whole
  // segment header; else the bytes at this offset are not a DLIS visible record.
  const int64_t at = position_;
  // Only peeked: the header is inspected here and consumed later by ParseVisibleRecordHeader.
  const char* raw = Peek(is, 4, "visible record header");
  const int64_t length = U16(raw);
  // A visible record header that runs past the end of the file: the file was cut.
  if (length >= 8 && length > file_end_ - at && U16(raw + 2) == 0xFF01)
    throw std::invalid_argument("The DLIS file ends at byte " + std::to_string(file_end_) +
                                " inside its first visible record, which should end at byte " +
                                std::to_string(at + length) + ": the file is truncated");
  // A first visible record needs at least 8 bytes, its 4-byte header plus a 4-byte segment header,
  // and must fit in the file.
  bool valid = length >= 8 && length <= file_end_ - at;
  if (valid) {
    // Eight bytes are present, because length is at least 8 and fits in the file.
    raw = Peek(is, 8, "visible record header");
    const int64_t segment = U16(raw + 4);
    // The segment length at bytes 4 and 5 must cover its own header and fit after the visible
    // record header. Example: a visible record length of 8192 allows segment lengths 4 to 8188.
    valid = segment >= 4 && segment <= length - 4;
  }
  if (!valid)
    throw std::invalid_argument("No DLIS visible record at offset " + std::to_string(at) +
                                ": the file may be wrapped in tape-image records or lack its storage unit label");
  envelope.visible_record_header = ParseVisibleRecordHeader(is);
  return envelope;
}

VisibleRecordHeader DLIS_Parser::ParseVisibleRecordHeader(std::ifstream& is) {
  // A new visible record begins, so no segment trailer is pending.
  trailer_length_ = 0;
  const int64_t start = position_;
  char raw[4];
  ReadExactly(is, raw, 4, "visible record header");
  VisibleRecordHeader header;
  header.visible_record_length = U16(raw);
  header.format_version = U16(raw + 2);
  // Sets the boundary that NextVisibleRecordIfAtItsEnd and the segment-length check compare
  // against.
  visible_record_end_ = start + header.visible_record_length;
  if (visible_record_end_ > file_end_) ThrowEndsInside("visible record");
  return header;
}

LogicalRecordSegmentHeader DLIS_Parser::ParseLogicalRecordSegmentHeader(std::ifstream& is) {
  trailer_length_ = 0;
  const int64_t start = position_;
  if (dlis_debug)
    qDebug() << "LogicalRecordSegmentHeader DLIS_Parser::ParseLogicalRecordSegmentHeader(std::ifstream&)"
             << "File Pos prior to read: " << start;
  // Peek followed by Advance leaves the 4 header bytes in the block, which
  // UndoParseLogicalRecordSegmentHeader relies on.
  const char* raw = Peek(is, 4, "segment header");
  Advance(4);
  LogicalRecordSegmentHeader header;
  header.segment_length = U16(raw);
  segment_end_ = start + header.segment_length;
  // A segment may not cross its visible record. A record continues into the next visible record
  // only through a new segment header.
  if (segment_end_ > visible_record_end_)
    throw std::invalid_argument("Parse Error: The LR Segment length extends beyond the Visible Record. Current Pos: " +
                                std::to_string(start) + "   Stop Pos: " + std::to_string(segment_end_) +
                                "    VR Stop Pos: " + std::to_string(visible_record_end_));
  // A length below 4 would put segment_end_ before the body, and later skips would get negative
  // counts.
  if (header.segment_length < 4)
    throw std::invalid_argument("Parse Error: The LR Segment is shorter than its header. Current Pos: " +
                                std::to_string(start) + "   Segment Length: " +
                                std::to_string(header.segment_length));
  header.segment_attributes = static_cast<uint8_t>(raw[2]);
  header.logical_record_type = static_cast<uint8_t>(raw[3]);
  // Kept for CalculateTrailerLength, the continuation check and the result of ParseLogicalRecord.
  segment_header_ = header;
  if (dlis_debug)
    qDebug() << "LogicalRecordSegmentHeader DLIS_Parser::ParseLogicalRecordSegmentHeader(std::ifstream&)"
             << "File Pos after read: " << position_;
  return header;
}

// Measures the trailer of the current segment from its bytes after the header
// (segment_bytes holds segment length - 4 bytes). The pad count is the byte
// just before the checksum and trailing length.
void DLIS_Parser::CalculateTrailerLength(const char* segment_bytes) {
  const uint8_t a = segment_header_.segment_attributes;
  const int64_t available = int64_t(segment_header_.segment_length) - 4;
  int64_t t = ((a & kChecksum) ? 2 : 0) + ((a & kTrailingLength) ? 2 : 0);
  // Example: segment length 20 with the checksum, trailing-length and pad flags gives available 16
  // and t = 4, so the pad count is at index 11. A count of 3 makes t = 7 and leaves a 9-byte body.
  if (a & kPadBytes) {
    if (t + 1 > available) t = available + 1;  // no room for the pad count: rejected below
    else t += static_cast<uint8_t>(segment_bytes[available - t - 1]);
  }
  // Throwing here keeps the body length, n - trailer_length_, from going negative.
  if (t > available)
    throw std::invalid_argument("Parse Error: The LR Segment is shorter than its header and trailer. Current Pos: " +
                                std::to_string(segment_end_ - segment_header_.segment_length) +
                                "   Segment Length: " + std::to_string(segment_header_.segment_length) +
                                "   Trailer Length: " + std::to_string(t));
  trailer_length_ = t;
}

void DLIS_Parser::NextVisibleRecordIfAtItsEnd(std::ifstream& is) {
  // At the file end there is no next header, so nothing is read and eof() becomes true.
  if (position_ == visible_record_end_ && position_ != file_end_) ParseVisibleRecordHeader(is);
}

void DLIS_Parser::ProceedFromEndOfLogicalRecordSegment(std::ifstream& is) {
  // Saved first, because parsing the next header overwrites segment_header_.
  const LogicalRecordSegmentHeader previous = segment_header_;
  // Expects position_ at the end of the previous segment, trailer included.
  NextVisibleRecordIfAtItsEnd(is);
  const int64_t start = position_;
  const LogicalRecordSegmentHeader header = ParseLogicalRecordSegmentHeader(is);
  // A continuation must belong to the same kind and type of record; otherwise
  // two records would be glued into one.
  if ((header.segment_attributes & kExplicitlyFormatted) != (previous.segment_attributes & kExplicitlyFormatted) ||
      header.logical_record_type != previous.logical_record_type)
    throw std::invalid_argument("Parse Error: The LR Segment does not continue its Logical Record. Current Pos: " +
                                std::to_string(start));
  if (dlis_debug)
    qDebug() << "ProceedFromEndOfLogicalRecordSegment: LRSH Parsed as part of LR. File Pos: " << start
             << "   Will End At: " << segment_end_ << "  Length: " << header.segment_length
             << "  Type: " << unsigned(header.logical_record_type)
             << "  Attributes: " << QString::number(header.segment_attributes, 2);
}

void DLIS_Parser::ProceedToStartOfNextLogicalRecordSegment(std::ifstream& is) {
  // The skip includes the trailer, because segment_end_ covers the whole segment.
  Skip(is, segment_end_ - position_, "segment");
  NextVisibleRecordIfAtItsEnd(is);
}

void DLIS_Parser::SkipLogicalRecord(std::ifstream& is) {
  for (;;) {
    // Taken before Skip and the next header parse, which replace segment_header_.
    const bool more = (segment_header_.segment_attributes & kNotLastSegment) != 0;
    Skip(is, segment_end_ - position_, "segment");
    // A following segment is flagged but the file has ended, so this reports truncation instead of
    // reading on.
    if (more && position_ == file_end_) ThrowEndsInside("logical record");
    if (!more) break;
    ProceedFromEndOfLogicalRecordSegment(is);
  }
  NextVisibleRecordIfAtItsEnd(is);
}

void DLIS_Parser::UndoParseLogicalRecordSegmentHeader(std::ifstream& /*is*/) {
  // The header was read as one piece from the block just before: it is still there.
  block_position_ -= 4;
  position_ -= 4;
}

char* DLIS_Parser::ReserveBuffer(uint64_t size) {
  // record.length is 32-bit, so longer records are refused.
  if (size > std::numeric_limits<uint32_t>::max())
    throw std::invalid_argument("Parse Error: The Logical Record is longer than 4 GB. Current Pos: " +
                                std::to_string(position_));
  // Grows at least twofold, so appending many segments copies amortized linear bytes. resize keeps
  // the assembled bytes, but data() may move, so callers fetch the pointer again after each call.
  if (size > buffer_.size()) buffer_.resize(std::max<uint64_t>(size, uint64_t(buffer_.size()) * 2));
  return buffer_.data();
}

LogicalRecordData DLIS_Parser::ParseLogicalRecord(bool& stop_before_iflr) {
  LogicalRecordData record;
  uint64_t filled = 0;
  // Offset of the first segment header, taken before anything is read.
  record.offset = position_;

  const LogicalRecordSegmentHeader first = ParseLogicalRecordSegmentHeader(stream_);
  // The header is put back, so the next call starts on this same segment. No body is read;
  // record.data points at buffer_ only so that it is not null.
  if (!(first.segment_attributes & kExplicitlyFormatted) && stop_before_iflr) {
    UndoParseLogicalRecordSegmentHeader(stream_);
    record.segment_header = first;
    record.data = buffer_.data();
    return record;
  }

  // An encrypted record is skipped segment by segment. It returns with length 0 and the header of
  // its last segment.
  if (first.segment_attributes & kEncrypted) {
    SkipLogicalRecord(stream_);
  } else if (!(first.segment_attributes & kNotLastSegment)) {
    // A record of one segment is handed out in place, without copying. The next
    // visible record header is made available first, so that reading it does not
    // move the block under the record.
    const int64_t n = segment_end_ - position_;
    // Example: a 500-byte body that ends its visible record, with more file after it, needs 504
    // resident bytes. Reading the next visible record header then causes no Fill that would move
    // the body.
    const bool header_follows = segment_end_ == visible_record_end_ && segment_end_ != file_end_;
    const int64_t need = n + (header_follows ? 4 : 0);
    // Falls back to copying when the segment is larger than the block or the file is shorter than
    // the segment claims.
    if (need <= int64_t(block_.size()) && need <= file_end_ - position_ && Fill(stream_, std::size_t(need))) {
      const char* body = block_.data() + block_position_;
      CalculateTrailerLength(body);
      record.segment_header = segment_header_;
      record.length = static_cast<uint32_t>(n - trailer_length_);
      record.data = body;
      Advance(n);
      NextVisibleRecordIfAtItsEnd(stream_);
      stop_before_iflr = false;
      return record;
    }
    // Copy path. ReadExactly throws if the file ends inside the segment.
    char* buffer = ReserveBuffer(uint64_t(n));
    ReadExactly(stream_, buffer, n, "segment");
    CalculateTrailerLength(buffer);
    filled = uint64_t(n - trailer_length_);
    NextVisibleRecordIfAtItsEnd(stream_);
  } else {
    for (;;) {
      const int64_t n = segment_end_ - position_;
      // Fetched again on every pass, because growth can move buffer_.
      char* buffer = ReserveBuffer(filled + uint64_t(n));
      ReadExactly(stream_, buffer + filled, n, "segment");
      // The trailer is measured from the copy. filled grows only by n - trailer_length_, so the
      // next segment's body overwrites this trailer.
      CalculateTrailerLength(buffer + filled);
      filled += uint64_t(n - trailer_length_);
      const bool more = (segment_header_.segment_attributes & kNotLastSegment) != 0;
      if (more && position_ == file_end_) ThrowEndsInside("logical record");
      if (!more) {
        NextVisibleRecordIfAtItsEnd(stream_);
        break;
      }
      ProceedFromEndOfLogicalRecordSegment(stream_);
      // An encrypted continuation ends assembly: the rest is skipped and the bytes gathered so far
      // are returned.
      if (segment_header_.segment_attributes & kEncrypted) {
        SkipLogicalRecord(stream_);
        break;
      }
    }
  }

  // After several segments, this is the header of the last segment.
  record.segment_header = segment_header_;
  record.length = static_cast<uint32_t>(filled);
  record.data = buffer_.data();
  stop_before_iflr = false;
  return record;
}

bool DLIS_Parser::FileHeaderAhead() const {
  // A stream of its own, so that the reading position stays where it is.
  std::ifstream is(std::filesystem::u8path(path_), std::ios::in | std::ios::binary);
  if (!is.is_open()) return false;
  // Local copies of the cursor and the visible record end. Member state is never touched, which is
  // what allows const.
  int64_t position = position_;
  int64_t visible_end = visible_record_end_;
  // The headers are read through a window of the file that moves forward only,
  // so the walk costs about one plain read of the rest of the file.
  constexpr int64_t kWindow = 1 << 20;
  std::vector<char> window;
  int64_t window_start = 0;
  char raw[4];
  // Puts the 4 bytes at offset at into raw, reloading the window from at when they lie outside it.
  // Returns false when fewer than 4 bytes remain or the read fails.
  auto read4 = [&](int64_t at) {
    if (file_end_ - at < 4) return false;
    if (at < window_start || at + 4 > window_start + static_cast<int64_t>(window.size())) {
      window_start = at;
      window.resize(static_cast<std::size_t>(std::min(kWindow, file_end_ - at)));
      is.clear();
      is.seekg(at, std::ios::beg);
      if (!is.read(window.data(), static_cast<std::streamsize>(window.size()))) return false;
    }
    std::memcpy(raw, window.data() + (at - window_start), 4);
    return true;
  };
  while (position < file_end_) {
    if (position == visible_end) {
      if (!read4(position)) return false;
      const int64_t length = U16(raw);
      // A visible record length below 4 would not move past its own header, so the walk stops as
      // damaged.
      if (length < 4) return false;
      visible_end = position + length;
      position += 4;
      continue;
    }
    if (!read4(position)) return false;
    const int64_t length = U16(raw);
    const uint8_t attributes = static_cast<uint8_t>(raw[2]);
    // The same bounds as the parser's own checks: a segment must cover its header and stay inside
    // its visible record.
    if (length < 4 || position + length > visible_end) return false;
    // The first segment of an explicitly formatted record of type FILE-HEADER.
    if ((attributes & kExplicitlyFormatted) && !(attributes & 0x40) && raw[3] == 0) return true;
    // Every segment is visited, continuations included. Each step advances by at least 4 bytes, so
    // the loop ends.
    position += length;
  }
  return false;
}
