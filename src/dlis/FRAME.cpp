/*
 * Files FRAME set objects by identifier and later builds their column layout from the channel
 * collection. ProcessFRAME parses each object and files it through InsertFrame, which queues new
 * frames. LayOutFrames empties that queue, adding columns to each frame's log data and filling its
 * representation-code sequence. The spacing and index-range queries read the parsed attributes.
 */
#include "dlis/FRAME.h"

#include <cmath>
#include <stdexcept>

using DLIS_file::SET_TYPES;

void FRAME::ProcessFRAME(EFLR const& eflr, ChannelMap const& channels, LogData& log_data) {
  // PATH sets share this logical record type and are skipped without error.
  if (eflr.GetSetType() == SET_TYPES::PATH) return;
  if (eflr.GetSetType() != SET_TYPES::FRAME) throw std::invalid_argument("Incorrect SetType in FRAME Logical Record");
  for (ObjectComponentData const& object : eflr.GetComponentVector()) {
    FrameObject frame;
    frame.ParseObjectComponentData(object);
    InsertFrame(frame, channels, log_data);
  }
}

void FRAME::InsertFrame(FrameObject& frame, ChannelMap const& /*channels*/, LogData& log_data) {
  const std::string id = frame.name.identifier;
  auto existing = frames_.find(id);
  if (existing != frames_.end()) {
    if (!(existing->second.name == frame.name) || existing->second.CHANNELS != frame.CHANNELS)
      throw std::invalid_argument("Frame " + id + " is defined twice with different names or channels");
    // The replacement takes over the laid-out codes. It is not queued again, and its log_data
    // columns stay as they are.
    frame.representation_codes = existing->second.representation_codes;
    existing->second = frame;
    return;
  }
  // try_emplace creates an empty column list only when the identifier has none yet, so existing
  // data is never cleared.
  log_data.try_emplace(id);
  frames_.emplace(id, frame);
  to_lay_out_.insert(id);
}

void FRAME::LayOutFrames(ChannelMap const& channels, LogData& log_data, int64_t max_values_per_row) {
  while (!to_lay_out_.empty()) {
    // Frames are laid out in identifier order, because to_lay_out_ is a std::set.
    const std::string id = *to_lay_out_.begin();
    FrameObject& frame = frames_.find(id)->second;
    // Measure first, so that a refused frame adds no column.
    std::vector<std::pair<int64_t, uint8_t>> counts;
    int64_t total = 0;
    for (DLIS_Types::OBNAME const& name : frame.CHANNELS) {
      ChannelObject const& channel = channels.at(name);
      const int64_t n = channel.CalculateNumberOfSeparateValues();
      if (n <= 0) continue;
      total += n;
      // For example, with a bound of 10 and channels of 4 and 7 values, the total reaches 11 and
      // this throws before any column is added. The frame stays queued, because the erase comes
      // last.
      if (total > max_values_per_row)
        throw std::invalid_argument("Frame " + id + " has more values per row than the DLIS file has bytes (" +
                                    std::to_string(max_values_per_row) + ")");
      counts.emplace_back(n, channel.REPRESENTATION_CODE);
    }
    auto& columns = log_data[id];
    frame.representation_codes.clear();
    frame.representation_codes.reserve(std::size_t(total));
    for (auto const& [n, code] : counts) frame.representation_codes.insert(frame.representation_codes.end(), std::size_t(n), code);
    // Columns are appended after any that already exist instead of replacing them.
    columns.resize(columns.size() + std::size_t(total));
    to_lay_out_.erase(to_lay_out_.begin());
  }
}

std::optional<double> FRAME::GetFrameSpacing(std::string const& frame) const {
  FrameObject const& f = frames_.at(frame);
  if (!f.SPACING_present) return std::nullopt;
  // The sign of the spacing is dropped, so -0.5 is reported as 0.5.
  return std::fabs(f.SPACING);
}

std::optional<std::pair<double, double>> FRAME::GetFrameMinMax(std::string const& frame) const {
  FrameObject const& f = frames_.at(frame);
  if (!f.INDEX_MIN_present || !f.INDEX_MAX_present) return std::nullopt;
  return std::make_pair(f.INDEX_MIN, f.INDEX_MAX);
}
