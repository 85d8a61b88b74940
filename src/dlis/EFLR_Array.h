#pragma once

#include "dlis/CHANNL.h"
#include "dlis/EFLR.h"
#include "dlis/FHLR.h"
#include "dlis/FRAME.h"
#include "dlis/LogicalRecordText.h"
#include "dlis/OLR.h"
#include "dlis/SLB_440_CHANNEL_LR.h"
#include "dlis/STATIC.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The explicitly formatted records of one logical file, in reading order, and
// the set collections built from them; the value-column layout of frames.
class EFLR_Array {
 public:
  using LogData = std::map<std::string, std::vector<std::vector<double>>>;
  // Frame name -> wanted channels, and frame name -> column positions.
  using ChannelSelection = std::map<std::string, std::vector<DLIS_Types::OBNAME>>;
  using ColumnIndexMap = std::map<std::string, std::vector<uint64_t>>;

  // Keeps the record, then hands it to the collection of its logical record
  // type. Encrypted records are kept (and listed) but reach no collection.
  void ProcessEFLR(std::shared_ptr<EFLR> eflr, LogData& log_data);
  // Lays out the value columns of every frame filed since the last call.
  void LayOutFrames(LogData& log_data);
  bool HasFramesToLayOut() const { return FRAME_.HasFramesToLayOut(); }
  // Largest number of values a frame row may have (the file's size in bytes).
  void SetMaxValuesPerRow(int64_t max_values) { max_values_per_row_ = max_values; }

  std::vector<std::shared_ptr<EFLR>> const& GetAllRecords() const { return records_; }

  DLIS_map<std::string, FrameObject> const& GetFrameMap() const { return FRAME_.GetFrameMap(); }
  FileHeaderObject const& GetFileHeaderObject() const { return FHLR_.GetFileHeaderObject(); }
  ChannelObject const& GetChannel(DLIS_Types::OBNAME const& name) const { return CHANNL_.GetChannel(name); }
  ParameterObject const& GetParameter(DLIS_Types::OBNAME const& name) const { return STATIC_.GetParameter(name); }
  int GetParameterCount(DLIS_Types::OBNAME const& name) const { return STATIC_.GetParameterCount(name); }
  OriginObject const& GetDefiningOrigin() const { return OLR_.GetDefiningOrigin(); }
  std::optional<double> GetFrameSpacing(std::string const& frame) const { return FRAME_.GetFrameSpacing(frame); }
  std::optional<std::pair<double, double>> GetFrameMinMax(std::string const& frame) const {
    return FRAME_.GetFrameMinMax(frame);
  }
  SLB_440_CHANNEL_Object const& Get_SLB_440_Channel(std::string const& name) const {
    return SLB_440_CHANNEL_LR_.Get_SLB_440_Channel(name);
  }
  int Get_SLB_440_Channel_Count(std::string const& name) const {
    return SLB_440_CHANNEL_LR_.Get_SLB_440_Channel_Count(name);
  }

  // The channel of every value column of the frame.
  std::vector<DLIS_Types::OBNAME> MapFrameChannels(std::string const& frame) const;
  // The name of every value column of the frame.
  std::vector<std::string> GenerateChannelNames(std::string const& frame) const;
  // The representation code of every value column of the frame.
  std::vector<uint8_t> GenerateRepresentationCodeSequence(std::string const& frame) const;
  // The first channel of the first frame (frames in byte-wise name order).
  ChannelObject const& GetActualIndexChannel() const;
  // The first channel of the frame.
  ChannelObject const& GetIndexChannel(std::string const& frame) const;
  static constexpr const char* kNoFrameWithChannels =
      "The DLIS file has no frame with channels; there is nothing to convert";
  // Column positions of the wanted channels, per frame, in selection order.
  ColumnIndexMap GenerateChannelIndices(ChannelSelection selection) const;

  // Text of every stored record, in reading order; built anew at every call.
  std::vector<LogicalRecordData_Text> GetAllLogicalRecords_Text() const;

  static LogicalRecordData_Text ConvertToText(EFLR const& eflr);
  static ObjectComponentData_Text ConvertToText(ObjectComponentData const& object);
  static AttributeComponentData_Text ConvertToText(AttributeComponentData const& attribute);

 private:
  std::vector<std::shared_ptr<EFLR>> records_;
  FHLR FHLR_;
  OLR OLR_;
  CHANNL CHANNL_;
  FRAME FRAME_;
  STATIC STATIC_;
  SLB_440_CHANNEL_LR SLB_440_CHANNEL_LR_;
  // Values the channel gives a row; adds them to total. Throws when the channel or the
  // total passes the bound of values per row.
  int64_t ValuesOf(DLIS_Types::OBNAME const& name, int64_t& total) const;
  int64_t max_values_per_row_ = std::numeric_limits<int32_t>::max();
};
