#pragma once

#include "dlis/DLIS_map.h"
#include "dlis/DlisLengthQuestion.h"
#include "dlis/FrameObject.h"
#include "dlis/LogicalRecordData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Decoder of frame data: appends the kept values of each frame-data record to
// the columns of its frame. A record names its frame once and may carry
// several frames of it, each with its own frame number. A row is appended only
// when every value of the frame fits the record body, so the kept columns of a
// frame always have one length.
class PublicIFLR {
 public:
  using LogData = std::map<std::string, std::vector<std::vector<double>>>;
  using ColumnIndexMap = std::map<std::string, std::vector<uint64_t>>;
  using FrameMap = DLIS_map<std::string, FrameObject>;

  PublicIFLR() = default;

  // Decodes the columns listed for the record's frame. A frame without an
  // entry in column_indices (filed after they were made) is passed over.
  void ParsePublicIFLR(LogicalRecordData const& record, ColumnIndexMap const& column_indices, FrameMap const& frames);
  // Decodes every column of the record's frame.
  void ParsePublicIFLR(LogicalRecordData const& record, FrameMap const& frames);
  // Reverses every frame whose index decreases.
  void EnsureLogDirection();

  LogData& GetLogData() { return log_data_; }
  LogData const& GetLogData() const { return log_data_; }

  void SetAsker(DlisLengthQuestion::Asker asker) { asker_ = std::move(asker); }
  // Size of the file, to size the columns from the first record of a frame.
  void SetFileSize(int64_t size) { file_size_ = size; }

 private:
  // How one frame's rows are read, computed once per frame: per value its code,
  // fixed size (0 for variable-size codes) and the column it goes to (-1:
  // skipped), and the same as steps, where runs of skipped fixed-size values
  // are one step.
  struct Step {
    std::size_t first = 0;   // first value of the step
    std::size_t count = 1;   // values in the step
    uint64_t bytes = 0;      // fixed bytes of a skipped run; 0 for a single value
  };
  struct Plan {
    std::vector<uint8_t> codes;
    std::vector<uint32_t> sizes;
    std::vector<int64_t> keep;
    std::vector<Step> steps;
  };
  // column_indices null: every column of the frame is decoded.
  void Decode(LogicalRecordData const& record, FrameMap const& frames, ColumnIndexMap const* column_indices,
              const char* signature, const char* unknown_text);
  void AskAboutLength(uint32_t frame_number, uint64_t expected, uint64_t actual);
  // Decodes the values of one frame at p into row_ and moves p past them;
  // false when the frame does not fit before end.
  bool DecodeFrame(Plan const& plan, const char*& p, const char* end);

  Plan const& PlanFor(std::string const& id, FrameObject const& frame, std::size_t columns,
                      std::vector<uint64_t> const* positions);

  LogData log_data_;
  std::map<std::string, Plan> plans_;  // per frame, for the column-index form
  bool yes_to_all_ = false;
  int64_t file_size_ = 0;
  DlisLengthQuestion::Asker asker_;
  std::vector<double> row_;
};
