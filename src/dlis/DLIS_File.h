#pragma once

#include "dlis/DLIS_IndexUnit.h"
#include "dlis/DlisLengthQuestion.h"
#include "dlis/DlisResampling.h"
#include "dlis/IntervalSelection_Struct.h"
#include "dlis/LogicalRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One DLIS file, opened by a header pass at construction. The entry point of
// the application into the DLIS reader. Belongs to the thread that made it.
class DLIS_File {
 public:
  using LogData = LogicalRecords::LogData;
  using ChannelSelection = EFLR_Array::ChannelSelection;

  explicit DLIS_File(std::string const& path);
  DLIS_File(DLIS_File const&) = delete;
  DLIS_File& operator=(DLIS_File const&) = delete;

  // Decodes the selected channels (frame name -> channels) of every frame.
  void ReadData(ChannelSelection const& selection);
  // The length question of the data pass goes to this asker instead of the
  // installed one.
  void SetAsker(DlisLengthQuestion::Asker asker) { records_.SetAsker(std::move(asker)); }
  // True when the file holds logical files after the first, which are not read.
  bool HasFurtherLogicalFiles() const { return records_.HasFurtherLogicalFiles(); }

  LogData& GetLogData() { return records_.GetLogData(); }
  VisibleEnvelope const& GetVisibleEnvelope() const { return records_.GetVisibleEnvelope(); }
  FileHeaderObject const& GetFileHeader() const { return records_.GetFileHeaderObject(); }
  std::vector<LogicalRecordData_Text> GetAllLogicalRecords_Text() const { return records_.GetAllLogicalRecords_Text(); }
  ChannelObject const& GetChannel(DLIS_Types::OBNAME const& name) const { return records_.GetChannel(name); }
  ParameterObject const& GetParameter(DLIS_Types::OBNAME const& name) const { return records_.GetParameter(name); }
  ParameterObject const& GetParameter(uint32_t origin, uint8_t copy, std::string const& identifier) const;
  bool ParameterExist(uint32_t origin, uint8_t copy, std::string const& identifier) const;
  OriginObject const& GetDefiningOrigin() const { return records_.GetDefiningOrigin(); }
  std::vector<std::string> GenerateChannelNames(std::string const& frame) const {
    return records_.GenerateChannelNames(frame);
  }
  std::vector<DLIS_Types::OBNAME> MapFrameChannels(std::string const& frame) const {
    return records_.MapFrameChannels(frame);
  }
  std::string const& GetFileName() const { return path_; }
  std::vector<std::string> GetFrameNames() const { return records_.GetFrameMap().GetIdentifiers(); }
  FrameObject const& GetFrame(std::string const& frame) const { return records_.GetFrameMap().at(frame); }
  std::vector<DLIS_Types::OBNAME> GetChannelOBNAMEs(std::string const& frame) const { return GetFrame(frame).CHANNELS; }
  // The frame's SPACING (absolute), INDEX-MIN and INDEX-MAX in the actual
  // index unit: a value whose units are an index unit of the same kind as the
  // index channel's is converted, any other is taken as it stands.
  std::optional<double> GetFrameSpacing(std::string const& frame) const;
  std::optional<std::pair<double, double>> GetFrameMinMax(std::string const& frame) const;
  ChannelObject const& GetActualIndexChannel() const { return records_.GetActualIndexChannel(); }
  // The frame's own index channel: its first channel.
  ChannelObject const& GetIndexChannel(std::string const& frame) const { return records_.GetIndexChannel(frame); }
  // False exactly when the frame's INDEX-TYPE is "TIME".
  bool IsDepthIndex(std::string const& frame) const;
  SLB_440_CHANNEL_Object const& Get_SLB_440_Channel(std::string const& name) const {
    return records_.Get_SLB_440_Channel(name);
  }

  // The index units of the file: those of the first frame.
  DLIS_IndexUnit GetActualIndexUnit() const;
  DLIS_IndexUnit GetNominalIndexUnit() const;
  DLIS_IndexUnit GetPreferredIndexUnit() const;
  DLIS_IndexUnit ConvertToPreferredUnit(DLIS_IndexUnit const& unit) const;
  double GetIndexConversionFactor() const;
  // The same for one frame, from its own index channel. An index unit that is
  // not known fails with a text that names the frame, the channel and the unit.
  DLIS_IndexUnit GetActualIndexUnit(std::string const& frame) const;
  DLIS_IndexUnit GetNominalIndexUnit(std::string const& frame) const;
  DLIS_IndexUnit GetPreferredIndexUnit(std::string const& frame) const;
  double GetIndexConversionFactor(std::string const& frame) const;
  // Before the data pass, decodes the first frame's index when the frame
  // object gives no INDEX-MIN or INDEX-MAX, so that the index range is known.
  void ReadIndexRangeIfUnknown();
  // Throws, naming the channel and its frame, when a selected channel's
  // values cannot become numbers.
  void CheckNumericChannels(ChannelSelection const& selection) const;
  // The first frame's first and last decoded index value, else its INDEX-MIN
  // and INDEX-MAX, else NaN; in the actual index unit.
  double GetMinIndex() const;
  double GetMaxIndex() const;
  double GetMinIndex_PreferredUnit() const;
  double GetMaxIndex_PreferredUnit() const;

  // Mean index step of the frame's decoded data, in the actual index unit.
  double GetActualSpacing(std::string const& frame) const;
  // Cuts every frame to the samples between top and bottom (actual unit); a
  // NaN limit is open.
  void TrimDLIS_ActualDepth(double top, double bottom);
  // The same for one frame, the limits in the frame's actual index unit;
  // keep_neighbours also keeps the sample just outside each limit, for a
  // frame that is resampled after the cut.
  void TrimFrame(std::string const& frame, double top, double bottom, bool keep_neighbours = false);
  // Cuts every frame to the user's interval (preferred unit).
  void TrimDLIS_NominelDepth(IntervalSelection_Struct const& interval);
  // Replaces the frame's columns by their values at new_index; the first
  // column becomes new_index.
  void ResampleDlisFile(std::vector<double> const& new_index, std::vector<std::vector<double>>& columns) const;
  static void UpSampleDlisFile(std::vector<double> const& new_index, std::vector<std::vector<double>>& columns);

 private:
  // A value in units taken into the frame's actual index unit.
  static void TrimColumns(std::vector<std::vector<double>>& columns, double top, double bottom,
                          bool keep_neighbours = false);
  double ToActualUnit(double value, std::string const& units, std::string const& frame) const;
  FrameObject const& FirstFrame() const;
  DLIS_IndexUnit IndexUnitOf(std::string const& frame) const;
  DLIS_IndexUnit NominalUnitOf(ChannelObject const& index) const;

  LogicalRecords records_;
  std::string path_;
};
