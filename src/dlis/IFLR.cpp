/*
 * Filters indirectly formatted records and passes only readable frame data to the PublicIFLR
 * decoder, either with a column selection or without one.
 */
#include "dlis/IFLR.h"

bool IFLR::IsFrameData(LogicalRecordData const& record) {
  // NOFORMAT (1) and EOD (127) hold no frame rows; encrypted bodies cannot be read.
  return record.segment_header.logical_record_type == 0 && !(record.segment_header.segment_attributes & 0x10);
}

void IFLR::ParseIFLR(LogicalRecordData const& record, PublicIFLR::ColumnIndexMap const& column_indices,
                     PublicIFLR::FrameMap const& frames) {
  if (IsFrameData(record)) decoder_.ParsePublicIFLR(record, column_indices, frames);
}

void IFLR::ParseIFLR(LogicalRecordData const& record, PublicIFLR::FrameMap const& frames) {
  if (IsFrameData(record)) decoder_.ParsePublicIFLR(record, frames);
}
