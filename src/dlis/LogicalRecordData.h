#pragma once

#include <cstdint>
#include <string>

class QDebug;

// Records of the physical layer of a DLIS file, as the parser reads them.

struct StorageUnitLabel {
  char storage_unit_sequence_number[4] = {};
  char dlis_version[5] = {};
  char storage_unit_structure[6] = {};
  char maximum_record_length[5] = {};
  char storage_set_identifier[60] = {};
};

struct VisibleRecordHeader {
  uint16_t visible_record_length = 0;
  uint16_t format_version = 0;
};

struct VisibleEnvelope {
  StorageUnitLabel storage_unit_label;
  VisibleRecordHeader visible_record_header;
};

struct LogicalRecordSegmentHeader {
  uint16_t segment_length = 0;
  uint8_t segment_attributes = 0;
  uint8_t logical_record_type = 0;
};

// One assembled logical record. data points into the parser's record buffer
// and stays valid only until the parser's next ParseLogicalRecord.
struct LogicalRecordData {
  uint8_t set_type = 0;
  std::string set_type_text;
  std::string set_name;
  uint32_t length = 0;
  LogicalRecordSegmentHeader segment_header;
  const char* data = nullptr;
  // Byte offset in the file of the record's first segment header.
  int64_t offset = 0;
};

QDebug operator<<(QDebug debug, StorageUnitLabel const& label);
QDebug operator<<(QDebug debug, VisibleRecordHeader const& header);
QDebug operator<<(QDebug debug, VisibleEnvelope const& envelope);
QDebug operator<<(QDebug debug, LogicalRecordSegmentHeader const& header);
QDebug operator<<(QDebug debug, LogicalRecordData const& record);
