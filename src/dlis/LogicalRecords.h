#pragma once

#include "dlis/DLIS_Parser.h"
#include "dlis/DlisLengthQuestion.h"
#include "dlis/EFLR_Array.h"
#include "dlis/IFLR.h"

#include <string>

// The record store of one DLIS file: the parser, the explicitly formatted
// records with their collections, and the frame-data decoder with the log
// data. Only the first logical file of the file is read: both passes end
// before a second FILE-HEADER record.
class LogicalRecords {
 public:
  using LogData = EFLR_Array::LogData;

  explicit LogicalRecords(std::string const& path);
  LogicalRecords(LogicalRecords const&) = delete;
  LogicalRecords& operator=(LogicalRecords const&) = delete;

  // Explicitly formatted records up to the first frame data; then every frame's
  // columns are laid out.
  void ReadHeader();
  // Frame data of the selected channels (frame name -> channels), to the end.
  void ReadData(EFLR_Array::ChannelSelection const& selection);
  void ProcessLogicalRecord(LogicalRecordData const& record);
  void ProcessLogicalRecord(LogicalRecordData const& record, EFLR_Array::ColumnIndexMap const& column_indices);

  // Known as soon as the header pass has ended: a file header beyond the first
  // frame data is looked for (once) when this is first asked before the data
  // pass has found one or reached the end.
  bool HasFurtherLogicalFiles() const;
  void SetAsker(DlisLengthQuestion::Asker asker) { frame_data_.SetAsker(std::move(asker)); }

  VisibleEnvelope const& GetVisibleEnvelope() const { return parser_.GetVisibleEnvelope(); }
  LogData& GetLogData() { return frame_data_.GetLogData(); }
  LogData const& GetLogData() const { return frame_data_.GetLogData(); }
  EFLR_Array const& GetEFLRs() const { return eflrs_; }
  FileHeaderObject const& GetFileHeaderObject() const { return eflrs_.GetFileHeaderObject(); }
  std::vector<LogicalRecordData_Text> GetAllLogicalRecords_Text() const { return eflrs_.GetAllLogicalRecords_Text(); }
  DLIS_map<std::string, FrameObject> const& GetFrameMap() const { return eflrs_.GetFrameMap(); }
  ChannelObject const& GetChannel(DLIS_Types::OBNAME const& name) const { return eflrs_.GetChannel(name); }
  ParameterObject const& GetParameter(DLIS_Types::OBNAME const& name) const { return eflrs_.GetParameter(name); }
  int GetParameterCount(DLIS_Types::OBNAME const& name) const { return eflrs_.GetParameterCount(name); }
  OriginObject const& GetDefiningOrigin() const { return eflrs_.GetDefiningOrigin(); }
  std::optional<double> GetFrameSpacing(std::string const& frame) const { return eflrs_.GetFrameSpacing(frame); }
  std::optional<std::pair<double, double>> GetFrameMinMax(std::string const& frame) const {
    return eflrs_.GetFrameMinMax(frame);
  }
  SLB_440_CHANNEL_Object const& Get_SLB_440_Channel(std::string const& name) const {
    return eflrs_.Get_SLB_440_Channel(name);
  }
  int Get_SLB_440_Channel_Count(std::string const& name) const { return eflrs_.Get_SLB_440_Channel_Count(name); }
  ChannelObject const& GetActualIndexChannel() const { return eflrs_.GetActualIndexChannel(); }
  ChannelObject const& GetIndexChannel(std::string const& frame) const { return eflrs_.GetIndexChannel(frame); }
  std::vector<DLIS_Types::OBNAME> MapFrameChannels(std::string const& frame) const {
    return eflrs_.MapFrameChannels(frame);
  }
  std::vector<std::string> GenerateChannelNames(std::string const& frame) const {
    return eflrs_.GenerateChannelNames(frame);
  }

 private:
  // True (and the file's reading ended) when record starts a second logical file.
  bool StartsNextLogicalFile(LogicalRecordData const& record);
  void StoreEFLR(LogicalRecordData const& record);

  DLIS_Parser parser_;
  EFLR_Array eflrs_;
  IFLR frame_data_;
  bool file_header_seen_ = false;
  bool further_logical_files_ = false;
  // Whether the rest of the file may still hold a further logical file that
  // the header pass did not reach; looked for on demand.
  mutable bool look_ahead_pending_ = false;
  mutable bool logical_file_ahead_ = false;
};
