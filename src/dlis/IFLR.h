#pragma once

#include "dlis/PublicIFLR.h"

// Entry of the indirectly formatted records: frame data (type 0) is decoded;
// every other type, encrypted records included, is passed over.
class IFLR {
 public:
  void ParseIFLR(LogicalRecordData const& record, PublicIFLR::ColumnIndexMap const& column_indices,
                 PublicIFLR::FrameMap const& frames);
  void ParseIFLR(LogicalRecordData const& record, PublicIFLR::FrameMap const& frames);
  void EnsureLogDirection() { decoder_.EnsureLogDirection(); }
  PublicIFLR::LogData& GetLogData() { return decoder_.GetLogData(); }
  PublicIFLR::LogData const& GetLogData() const { return decoder_.GetLogData(); }
  void SetAsker(DlisLengthQuestion::Asker asker) { decoder_.SetAsker(std::move(asker)); }
  void SetFileSize(int64_t size) { decoder_.SetFileSize(size); }

 private:
  static bool IsFrameData(LogicalRecordData const& record);
  PublicIFLR decoder_;
};
