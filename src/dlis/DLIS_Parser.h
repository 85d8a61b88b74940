#pragma once

#include "dlis/LogicalRecordData.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Byte-level reader of one DLIS file (RP 66 version 1, physical format). Reads
// the storage unit label and the first visible record header at opening, then
// hands out one logical record at a time, assembled from its segments across
// visible record boundaries into a reused buffer.
//
// Every malformed or truncated structure ends in std::invalid_argument; every
// step moves forward by at least four bytes, so a damaged file cannot make the
// parser loop. The file is read in large blocks; a record of one segment is
// handed out in place in the block, longer records are assembled in a buffer.
class DLIS_Parser {
 public:
  // Opens the file (UTF-8 path) and reads its envelope. Throws
  // "Unable to open DLIS file: " + path when it cannot be opened.
  explicit DLIS_Parser(std::string const& path);
  DLIS_Parser(DLIS_Parser const&) = delete;
  DLIS_Parser& operator=(DLIS_Parser const&) = delete;

  bool eof() const { return position_ == file_end_; }
  VisibleEnvelope const& GetVisibleEnvelope() const { return envelope_; }
  // Absolute offset of the stream in the file.
  int64_t GetPosition() const { return position_; }
  int64_t GetFileSize() const { return file_end_; }

  // Assembles the next logical record. With stop_before_iflr true, an
  // indirectly formatted record is not read: the call returns at once with the
  // flag still true and the stream on that record's first segment header.
  // Whenever a record is returned the flag is false. The record's bytes stay
  // valid until the next call.
  LogicalRecordData ParseLogicalRecord(bool& stop_before_iflr);
  // True when a FILE-HEADER record starts at or after the reading position.
  // Walks the segment headers only, leaves the reading position as it is, and
  // answers false where the rest of the file is damaged.
  bool FileHeaderAhead() const;

 private:
  StorageUnitLabel ParseStorageUnitLabel(std::ifstream& is);
  VisibleEnvelope ParseVisibleEnvelope(std::ifstream& is);
  VisibleRecordHeader ParseVisibleRecordHeader(std::ifstream& is);
  LogicalRecordSegmentHeader ParseLogicalRecordSegmentHeader(std::ifstream& is);
  void CalculateTrailerLength(const char* segment_bytes);
  void ProceedFromEndOfLogicalRecordSegment(std::ifstream& is);
  void ProceedToStartOfNextLogicalRecordSegment(std::ifstream& is);
  void SkipLogicalRecord(std::ifstream& is);
  void UndoParseLogicalRecordSegmentHeader(std::ifstream& is);

  // Reads n bytes at the current position; kind names what the file ends in
  // when they are not there.
  void ReadExactly(std::ifstream& is, char* destination, int64_t n, const char* kind);
  // Makes need bytes at the position contiguous in the block; false when the file has fewer.
  bool Fill(std::ifstream& is, std::size_t need);
  // The next n bytes, contiguous in the block (n at most the block size).
  const char* Peek(std::ifstream& is, int64_t n, const char* kind);
  void Advance(int64_t n);
  void Skip(std::ifstream& is, int64_t n, const char* kind);
  [[noreturn]] void ThrowEndsInside(const char* kind) const;
  // At the end of a visible record that is not the end of the file, reads the
  // next visible record header.
  void NextVisibleRecordIfAtItsEnd(std::ifstream& is);
  char* ReserveBuffer(uint64_t size);

  std::string path_;
  std::ifstream stream_;
  // Bytes read ahead from the file: block_[block_position_] is the byte at position_.
  std::vector<char> block_;
  std::size_t block_position_ = 0;
  std::size_t block_length_ = 0;
  int64_t file_end_ = 0;
  int64_t position_ = 0;
  int64_t segment_end_ = 0;
  int64_t visible_record_end_ = 0;
  int64_t trailer_length_ = 0;
  std::vector<char> buffer_;
  LogicalRecordSegmentHeader segment_header_;
  VisibleEnvelope envelope_;
};
