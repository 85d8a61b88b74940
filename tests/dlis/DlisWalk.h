#pragma once

#include "dlis/DLIS_Parser.h"
#include "dlis/EFLR.h"
#include "dlis/EFLR_Array.h"

#include <memory>
#include <string>
#include <vector>

namespace dlistest {

struct RecordSummary {
  int64_t start = 0;  // stream position before the record
  uint32_t length = 0;
  uint8_t attributes = 0;
  uint8_t type = 0;
  std::string bytes;
};

// Every logical record of the file (no header-pass stop).
inline std::vector<RecordSummary> AllRecords(std::string const& path) {
  DLIS_Parser parser(path);
  std::vector<RecordSummary> out;
  while (!parser.eof()) {
    bool stop = false;
    RecordSummary r;
    r.start = parser.GetPosition();
    const LogicalRecordData record = parser.ParseLogicalRecord(stop);
    r.length = record.length;
    r.attributes = record.segment_header.segment_attributes;
    r.type = record.segment_header.logical_record_type;
    r.bytes.assign(record.data, record.length);
    out.push_back(std::move(r));
  }
  return out;
}

// The header pass: explicitly formatted records up to the first indirectly
// formatted one, decoded and stored.
struct HeaderPass {
  EFLR_Array records;
  EFLR_Array::LogData log_data;
  int64_t stop_position = -1;
  bool stopped = false;
};

inline void RunHeaderPass(std::string const& path, HeaderPass& pass) {
  DLIS_Parser parser(path);
  while (!parser.eof()) {
    bool stop = true;
    const LogicalRecordData record = parser.ParseLogicalRecord(stop);
    if (stop) {
      pass.stopped = true;
      break;
    }
    auto eflr = std::make_shared<EFLR>();
    eflr->ParseEFLR(record);
    pass.records.ProcessEFLR(eflr, pass.log_data);
  }
  pass.stop_position = parser.GetPosition();
}

// Walks, decodes and lists every record of a file; explicitly formatted
// records anywhere in the file are decoded.
inline void WalkDecodeAndList(std::string const& path) {
  DLIS_Parser parser(path);
  EFLR_Array records;
  EFLR_Array::LogData log_data;
  while (!parser.eof()) {
    bool stop = false;
    const LogicalRecordData record = parser.ParseLogicalRecord(stop);
    if (!(record.segment_header.segment_attributes & 0x80)) continue;
    auto eflr = std::make_shared<EFLR>();
    eflr->ParseEFLR(record);
    records.ProcessEFLR(eflr, log_data);
  }
  (void)records.GetAllLogicalRecords_Text();
}

}  // namespace dlistest
