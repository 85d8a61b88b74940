/*
 * Reads one logical file of a DLIS file in two passes over the same parser. ReadHeader must come
 * first: it files the explicitly formatted records and any frame data met before the parser stops
 * it, then lays out frames. ReadData builds column positions for the chosen channels from that
 * state and reads on to the end of the logical file. A second file-header record ends either pass,
 * and HasFurtherLogicalFiles looks ahead at most once when none has been met.
 */
#include "dlis/LogicalRecords.h"

#include "model/core/DlisDebug.h"

#include <QDebug>

LogicalRecords::LogicalRecords(std::string const& path) : parser_(path) {
  // The file size in bytes bounds both the values per frame row and the frame data decoder.
  eflrs_.SetMaxValuesPerRow(parser_.GetFileSize());
  frame_data_.SetFileSize(parser_.GetFileSize());
}

bool LogicalRecords::StartsNextLogicalFile(LogicalRecordData const& record) {
  // A file header is an explicitly formatted record (bit 0x80) of logical record type 0. The first
  // one belongs to this logical file, and any later one starts the next file and is left
  // unprocessed.
  const bool file_header = (record.segment_header.segment_attributes & 0x80) &&
                           record.segment_header.logical_record_type == 0;
  if (!file_header) return false;
  if (!file_header_seen_) {
    file_header_seen_ = true;
    return false;
  }
  further_logical_files_ = true;
  return true;
}

void LogicalRecords::ReadHeader() {
  while (!further_logical_files_ && !parser_.eof()) {
    bool stop = true;
    // The pass hands the parser stop set to true and ends as soon as it comes back true.
    const LogicalRecordData record = parser_.ParseLogicalRecord(stop);
    if (stop) break;
    if (StartsNextLogicalFile(record)) break;
    ProcessLogicalRecord(record);
  }
  // Frames filed after the last frame data have not yet been laid out, so they are laid out here.
  eflrs_.LayOutFrames(GetLogData());
  // A further logical file after the frame data can be known now, not only after
  // the data pass; the walk over the rest of the file waits until it is asked for.
  look_ahead_pending_ = file_header_seen_ && !further_logical_files_ && !parser_.eof();
}

bool LogicalRecords::HasFurtherLogicalFiles() const {
  if (further_logical_files_) return true;
  if (look_ahead_pending_) {
    // The look-ahead runs only once, and its answer is cached in logical_file_ahead_ for later
    // calls.
    look_ahead_pending_ = false;
    logical_file_ahead_ = !parser_.eof() && parser_.FileHeaderAhead();
  }
  return logical_file_ahead_;
}

void LogicalRecords::ReadData(EFLR_Array::ChannelSelection const& selection) {
  // Positions are computed once, before reading, from the frames and channels known so far. A
  // selected channel the frames do not list throws here, before any data is read.
  const EFLR_Array::ColumnIndexMap column_indices = eflrs_.GenerateChannelIndices(selection);
  while (!further_logical_files_ && !parser_.eof()) {
    bool stop = false;
    const LogicalRecordData record = parser_.ParseLogicalRecord(stop);
    if (dlis_debug) qDebug() << record;
    if (StartsNextLogicalFile(record)) break;
    ProcessLogicalRecord(record, column_indices);
  }
  // EnsureLogDirection runs once, after the whole pass.
  frame_data_.EnsureLogDirection();
}

void LogicalRecords::StoreEFLR(LogicalRecordData const& record) {
  auto eflr = std::make_shared<EFLR>();
  eflr->ParseEFLR(record);
  eflrs_.ProcessEFLR(eflr, GetLogData());
}

void LogicalRecords::ProcessLogicalRecord(LogicalRecordData const& record) {
  // Bit 0x80 separates explicitly formatted records, which are stored, from frame data.
  if (record.segment_header.segment_attributes & 0x80) {
    StoreEFLR(record);
    return;
  }
  // Pending frames are laid out before any frame data is decoded, so their columns exist when the
  // rows arrive.
  if (eflrs_.HasFramesToLayOut()) eflrs_.LayOutFrames(GetLogData());
  frame_data_.ParseIFLR(record, eflrs_.GetFrameMap());
}

void LogicalRecords::ProcessLogicalRecord(LogicalRecordData const& record,
                                          EFLR_Array::ColumnIndexMap const& column_indices) {
  if (record.segment_header.segment_attributes & 0x80) {
    StoreEFLR(record);
    return;
  }
  // Frames filed after the first frame data get their columns before the next row.
  if (eflrs_.HasFramesToLayOut()) eflrs_.LayOutFrames(GetLogData());
  frame_data_.ParseIFLR(record, column_indices, eflrs_.GetFrameMap());
}
