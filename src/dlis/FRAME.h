#pragma once

#include "dlis/ChannelObject.h"
#include "dlis/DLIS_map.h"
#include "dlis/EFLR.h"
#include "dlis/FrameObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The frame collection, keyed by the frame's identifier. Frames are filed as
// they are read; their value columns are laid out later (LayOutFrames), once
// the channels they name are known, since RP 66 does not order FRAME and
// CHANNEL sets.
class FRAME {
 public:
  using LogData = std::map<std::string, std::vector<std::vector<double>>>;
  using ChannelMap = DLIS_map<DLIS_Types::OBNAME, ChannelObject>;

  void ProcessFRAME(EFLR const& eflr, ChannelMap const& channels, LogData& log_data);
  // Files the frame. A frame filed again under the same identifier replaces
  // the stored one, keeping its columns, when its full name and channels are
  // equal; otherwise it is refused.
  void InsertFrame(FrameObject& frame, ChannelMap const& channels, LogData& log_data);
  // Lays out the columns and the representation-code sequence of every frame
  // filed since the last call. max_values_per_row bounds a row (no frame row
  // can hold more values than the file has bytes).
  void LayOutFrames(ChannelMap const& channels, LogData& log_data, int64_t max_values_per_row);
  bool HasFramesToLayOut() const { return !to_lay_out_.empty(); }

  DLIS_map<std::string, FrameObject> const& GetFrameMap() const { return frames_; }
  std::optional<double> GetFrameSpacing(std::string const& frame) const;
  std::optional<std::pair<double, double>> GetFrameMinMax(std::string const& frame) const;

 private:
  DLIS_map<std::string, FrameObject> frames_;
  std::set<std::string> to_lay_out_;
};
