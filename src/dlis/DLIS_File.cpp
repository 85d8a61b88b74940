/*
 * Wraps the logical records of one DLIS file: the constructor runs the header pass, ReadData
 * decodes chosen channels into the log data, and the other methods answer frame and index-unit
 * questions or cut and resample decoded columns in place. A frame's actual index unit is its first
 * channel's UNITS; the nominal unit replaces 0.1 inch or millisecond with a display unit found
 * elsewhere in the file; the preferred unit is seconds for time, else nominal. Calls without a
 * frame use the frame map's first frame.
 */
#include "dlis/DLIS_File.h"

#include "dlis/DLIS_Value.h"
#include "dlis/EFLR_Array.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

// A header failure leaves the constructor as an exception, so an existing DLIS_File has read its
// header.
DLIS_File::DLIS_File(std::string const& path) : records_(path), path_(path) { records_.ReadHeader(); }

void DLIS_File::ReadData(ChannelSelection const& selection) { records_.ReadData(selection); }

ParameterObject const& DLIS_File::GetParameter(uint32_t origin, uint8_t copy, std::string const& identifier) const {
  return records_.GetParameter(DLIS_Types::OBNAME{origin, copy, identifier});
}

bool DLIS_File::ParameterExist(uint32_t origin, uint8_t copy, std::string const& identifier) const {
  return records_.GetParameterCount(DLIS_Types::OBNAME{origin, copy, identifier}) > 0;
}

// Converts only when both unit texts are known index units and both or neither are depth units;
// otherwise, and for a frame without channels, the value comes back as it stands.
double DLIS_File::ToActualUnit(double value, std::string const& units, std::string const& frame) const {
  if (GetFrame(frame).CHANNELS.empty()) return value;
  std::string const& index_units = GetIndexChannel(frame).UNITS;
  if (!DLIS_IndexUnit::IsUnitText(units) || !DLIS_IndexUnit::IsUnitText(index_units)) return value;
  const DLIS_IndexUnit from(units);
  const DLIS_IndexUnit actual(index_units);
  if (from.IsDepthUnit() != actual.IsDepthUnit()) return value;
  return from.ConvertTo(actual, value);
}

std::optional<double> DLIS_File::GetFrameSpacing(std::string const& frame) const {
  const std::optional<double> spacing = records_.GetFrameSpacing(frame);
  if (!spacing) return spacing;
  // Absolute, so the result is a step length whatever the index direction.
  return std::fabs(ToActualUnit(*spacing, GetFrame(frame).SPACING_units, frame));
}

std::optional<std::pair<double, double>> DLIS_File::GetFrameMinMax(std::string const& frame) const {
  const auto range = records_.GetFrameMinMax(frame);
  if (!range) return range;
  FrameObject const& f = GetFrame(frame);
  return std::make_pair(ToActualUnit(range->first, f.INDEX_MIN_units, frame),
                        ToActualUnit(range->second, f.INDEX_MAX_units, frame));
}

bool DLIS_File::IsDepthIndex(std::string const& frame) const { return GetFrame(frame).INDEX_TYPE != "TIME"; }

DLIS_IndexUnit DLIS_File::IndexUnitOf(std::string const& frame) const {
  ChannelObject const& index = GetIndexChannel(frame);
  if (DLIS_IndexUnit::IsUnitText(index.UNITS)) return DLIS_IndexUnit(index.UNITS);
  const std::string start = "The index channel " + index.name.identifier + " of frame " + frame;
  // A missing unit and an unknown one get separate messages; both list the known units.
  if (index.UNITS.empty())
    throw std::invalid_argument(start + " has no unit; the converter knows " + DLIS_IndexUnit::KnownUnitsText());
  throw std::invalid_argument(start + " has the unit \"" + index.UNITS + "\", which the converter does not know; it knows " +
                              DLIS_IndexUnit::KnownUnitsText());
}

// Searched in order: the SLB 440 channel named like the index channel, one named DEPTH, then the
// VALUES units of parameter ELZ under the defining origin with copy 0. The first entry found ends
// the search, so one with empty DISPLAY_UNITS throws below instead of falling through.
DLIS_IndexUnit DLIS_File::NominalUnitOf(ChannelObject const& index) const {
  std::string text;
  if (records_.Get_SLB_440_Channel_Count(index.name.identifier) > 0) {
    text = records_.Get_SLB_440_Channel(index.name.identifier).DISPLAY_UNITS;
  } else if (records_.Get_SLB_440_Channel_Count("DEPTH") > 0) {
    text = records_.Get_SLB_440_Channel("DEPTH").DISPLAY_UNITS;
  } else {
    const DLIS_Types::OBNAME elz{GetDefiningOrigin().name.origin, 0, "ELZ"};
    if (records_.GetParameterCount(elz) > 0) text = records_.GetParameter(elz).VALUES_units;
  }
  if (text.empty()) throw std::invalid_argument("Cannot find Nominel Depth unit for Schlumberger files");
  return DLIS_IndexUnit(text);
}

DLIS_IndexUnit DLIS_File::GetActualIndexUnit(std::string const& frame) const { return IndexUnitOf(frame); }

DLIS_IndexUnit DLIS_File::GetNominalIndexUnit(std::string const& frame) const {
  const DLIS_IndexUnit actual = IndexUnitOf(frame);
  // Only a 0.1 inch or millisecond index has a separate nominal unit; any other actual unit is its
  // own nominal unit.
  if (actual.GetUnit() != PointOneInch && actual.GetUnit() != MilliSecond) return actual;
  return NominalUnitOf(GetIndexChannel(frame));
}

DLIS_IndexUnit DLIS_File::GetPreferredIndexUnit(std::string const& frame) const {
  const DLIS_IndexUnit actual = IndexUnitOf(frame);
  if (actual.IsTimeUnit()) return DLIS_IndexUnit(Second);
  return GetNominalIndexUnit(frame);
}

double DLIS_File::GetIndexConversionFactor(std::string const& frame) const {
  // One actual unit expressed in the preferred unit; for an index in 0.1 inch whose nominal unit
  // is feet this is 0.1 / 12, about 0.00833.
  return IndexUnitOf(frame).ConvertTo(GetPreferredIndexUnit(frame), 1.0);
}

DLIS_IndexUnit DLIS_File::GetActualIndexUnit() const {
  GetActualIndexChannel();  // a file without an index channel says why
  return IndexUnitOf(FirstFrame().name.identifier);
}

DLIS_IndexUnit DLIS_File::GetNominalIndexUnit() const {
  GetActualIndexChannel();
  return GetNominalIndexUnit(FirstFrame().name.identifier);
}

DLIS_IndexUnit DLIS_File::ConvertToPreferredUnit(DLIS_IndexUnit const& unit) const {
  // Only whether the argument is a time unit matters: any other unit maps to the file's nominal
  // unit.
  if (unit.IsTimeUnit()) return DLIS_IndexUnit(Second);
  return GetNominalIndexUnit();
}

DLIS_IndexUnit DLIS_File::GetPreferredIndexUnit() const { return ConvertToPreferredUnit(GetActualIndexUnit()); }

double DLIS_File::GetIndexConversionFactor() const {
  return GetActualIndexUnit().ConvertTo(GetPreferredIndexUnit(), 1.0);
}

FrameObject const& DLIS_File::FirstFrame() const {
  auto const& frames = records_.GetFrameMap();
  // An empty frame map throws out_of_range with the shared no-frame message.
  if (frames.empty()) throw std::out_of_range(EFLR_Array::kNoFrameWithChannels);
  return frames.begin()->second;
}

double DLIS_File::GetMinIndex() const {
  FrameObject const& frame = FirstFrame();
  auto const& log_data = records_.GetLogData();
  auto it = log_data.find(frame.name.identifier);
  // Column 0 of a frame's log data is its index, so decoded data, when present, is preferred to
  // INDEX-MIN; its first value is taken as decoded.
  if (it != log_data.end() && !it->second.empty() && !it->second[0].empty()) return it->second[0].front();
  if (!frame.INDEX_MIN_present) return std::numeric_limits<double>::quiet_NaN();
  return ToActualUnit(frame.INDEX_MIN, frame.INDEX_MIN_units, frame.name.identifier);
}

double DLIS_File::GetMaxIndex() const {
  FrameObject const& frame = FirstFrame();
  auto const& log_data = records_.GetLogData();
  auto it = log_data.find(frame.name.identifier);
  if (it != log_data.end() && !it->second.empty() && !it->second[0].empty()) return it->second[0].back();
  if (!frame.INDEX_MAX_present) return std::numeric_limits<double>::quiet_NaN();
  return ToActualUnit(frame.INDEX_MAX, frame.INDEX_MAX_units, frame.name.identifier);
}

double DLIS_File::GetMinIndex_PreferredUnit() const {
  return GetActualIndexUnit().ConvertTo(GetPreferredIndexUnit(), GetMinIndex());
}

double DLIS_File::GetMaxIndex_PreferredUnit() const {
  return GetActualIndexUnit().ConvertTo(GetPreferredIndexUnit(), GetMaxIndex());
}

double DLIS_File::GetActualSpacing(std::string const& frame) const {
  auto const& log_data = records_.GetLogData();
  auto it = log_data.find(frame);
  // An unknown frame throws out_of_range with map::at's message.
  if (it == log_data.end()) throw std::out_of_range("map::at");
  if (it->second.empty() || it->second[0].size() < 2)
    throw std::invalid_argument("Too few elements to determine depth spacing of vector. Identifier: " + frame);
  std::vector<double> const& index = it->second[0];
  // Span over steps: 21 samples from 1000 to 1010 give 10 / 20 = 0.5; signed, so a decreasing
  // index gives a negative value.
  return (index.back() - index.front()) / double(index.size() - 1);
}

void DLIS_File::TrimDLIS_ActualDepth(double top, double bottom) {
  // The same limits go to every frame, with no conversion between frames' units.
  for (auto& entry : records_.GetLogData()) TrimColumns(entry.second, top, bottom);
}

void DLIS_File::TrimFrame(std::string const& frame, double top, double bottom, bool keep_neighbours) {
  auto& log_data = records_.GetLogData();
  auto it = log_data.find(frame);
  if (it != log_data.end()) TrimColumns(it->second, top, bottom, keep_neighbours);
}

// Binary searches column 0, which must be ascending, and keeps rows [first, end) of each column;
// lower_bound and upper_bound make both limits inclusive. Index 0, 1, 2, 3, 4 with top 1.5 and
// bottom 3 gives first 2 and end 4, keeping 2 and 3; with keep_neighbours, first 1 and end 5 keep
// 1 to 4.
void DLIS_File::TrimColumns(std::vector<std::vector<double>>& columns, double top, double bottom,
                            bool keep_neighbours) {
  if (columns.empty() || columns[0].empty()) return;
  std::vector<double> const& index = columns[0];
  const std::size_t n = index.size();
  // A NaN limit is open; a limit beyond the data keeps nothing outside it.
  std::size_t first =
      std::isnan(top) ? 0 : std::size_t(std::lower_bound(index.begin(), index.end(), top) - index.begin());
  std::size_t end =
      std::isnan(bottom) ? n : std::size_t(std::upper_bound(index.begin(), index.end(), bottom) - index.begin());
  if (keep_neighbours) {
    // The samples next to the limits, which values interpolated at the limits rest on.
    if (first > 0) --first;
    if (end < n) ++end;
  }
  for (auto& column : columns) {
    if (column.empty()) continue;
    // An empty window, or a column too short to reach first, is emptied; a column shorter than end
    // keeps only what it has.
    if (end <= first || first >= column.size()) {
      column.clear();
      continue;
    }
    // The tail goes first so that first still counts from the column's original start.
    column.erase(column.begin() + std::ptrdiff_t(std::min(end, column.size())), column.end());
    column.erase(column.begin(), column.begin() + std::ptrdiff_t(first));
  }
}

// Limits arrive in the preferred unit and are converted to the actual one; an unused limit is the
// data's own limit. A top below the minimum or NaN becomes the minimum, a bottom above the maximum
// or NaN becomes the maximum; when the range itself is NaN the limit turns NaN, which the trim
// treats as open.
void DLIS_File::TrimDLIS_NominelDepth(IntervalSelection_Struct const& interval) {
  const DLIS_IndexUnit preferred = GetPreferredIndexUnit();
  const DLIS_IndexUnit actual = GetActualIndexUnit();
  const double minimum = GetMinIndex();
  const double maximum = GetMaxIndex();
  double top = minimum;
  if (interval.use_top) {
    top = preferred.ConvertTo(actual, interval.top);
    if (!(top >= minimum)) top = minimum;
  }
  double bottom = maximum;
  if (interval.use_bottom) {
    bottom = preferred.ConvertTo(actual, interval.bottom);
    if (!(maximum >= bottom)) bottom = maximum;
  }
  TrimDLIS_ActualDepth(top, bottom);
}

void DLIS_File::ResampleDlisFile(std::vector<double> const& new_index,
                                 std::vector<std::vector<double>>& columns) const {
  UpSampleDlisFile(new_index, columns);
}

void DLIS_File::UpSampleDlisFile(std::vector<double> const& new_index, std::vector<std::vector<double>>& columns) {
  // Column 0 of the input is the old index each other column is interpolated on; the output keeps
  // the column count with new_index as column 0, and an empty input becomes one column holding
  // new_index.
  std::vector<std::vector<double>> resampled;
  resampled.reserve(std::max<std::size_t>(columns.size(), 1));
  resampled.push_back(new_index);
  for (std::size_t c = 1; c < columns.size(); ++c)
    resampled.push_back(DlisResampling::UpSampleChannel(new_index, columns[0], columns[c]));
  columns.swap(resampled);
}

void DLIS_File::ReadIndexRangeIfUnknown() {
  GetActualIndexChannel();  // a file without an index channel says why
  FrameObject const& frame = FirstFrame();
  // Returns when both limits are known; otherwise decodes only the first frame's first channel,
  // its index, so GetMinIndex and GetMaxIndex can take them from data.
  if (!std::isnan(GetMinIndex()) && !std::isnan(GetMaxIndex())) return;
  records_.ReadData({{frame.name.identifier, {frame.CHANNELS.front()}}});
}

void DLIS_File::CheckNumericChannels(ChannelSelection const& selection) const {
  // Only selected frames and channels are checked, in the frame's channel order, and the first
  // refusal throws. Position 0 is the index channel, whose refusal blocks the whole frame; for any
  // other channel the message says to untick it.
  for (auto const& [frame, chosen] : selection) {
    std::vector<DLIS_Types::OBNAME> const& channels = GetFrame(frame).CHANNELS;
    for (std::size_t k = 0; k < channels.size(); ++k) {
      if (std::find(chosen.begin(), chosen.end(), channels[k]) == chosen.end()) continue;
      const std::string refusal = DLIS_Value::FloatingPointRefusal(GetChannel(channels[k]).REPRESENTATION_CODE);
      if (refusal.empty()) continue;
      if (k == 0)
        throw std::invalid_argument("The index channel " + channels[k].identifier + " of frame " + frame + ": " +
                                    refusal + "; the frame cannot be converted");
      throw std::invalid_argument("Channel " + channels[k].identifier + " of frame " + frame + ": " + refusal +
                                  "; untick it to convert the other channels");
    }
  }
}
