/*
 * Keeps the explicitly formatted records of one logical file and routes each one to the collection
 * for its logical record type. It also answers questions about a frame's value columns from the
 * frame and channel collections. Every per-frame walk goes through the frame's CHANNELS in order.
 * Each channel gives as many columns as it has separate values, and ValuesOf checks each channel
 * and the running row total against max_values_per_row_. ConvertToText turns the stored records
 * into plain text for listing.
 */
#include "dlis/EFLR_Array.h"

#include <map>
#include <set>
#include <stdexcept>

using DLIS_file::SET_TYPES;

namespace {

FrameObject const& FrameAt(DLIS_map<std::string, FrameObject> const& frames, std::string const& name) {
  return frames.at(name);
}

}  // namespace

void EFLR_Array::ProcessEFLR(std::shared_ptr<EFLR> eflr, LogData& log_data) {
  // The record is stored before the encryption check, so encrypted records still appear in
  // GetAllLogicalRecords_Text.
  records_.push_back(eflr);
  if (eflr->IsEncrypted()) return;
  // Types 0, 1, 3, 4 and 5 go to the header, origin, channel, frame and static collections. Types
  // 2 and 6 to 11 are dropped. Any other type is filed only when its set type is SLB_440_CHANNEL.
  switch (eflr->GetLegicalRecordType()) {
    case 0: FHLR_.ProcessFHLR(*eflr); break;
    case 1: OLR_.ProcessOLR(*eflr); break;
    case 3: CHANNL_.ProcessCHANNL(*eflr); break;
    // The frame gets the channel map as it stands now, but columns are laid out later in
    // LayOutFrames, so channels filed after this frame still count.
    case 4: FRAME_.ProcessFRAME(*eflr, CHANNL_.GetChannelMap(), log_data); break;
    case 5: STATIC_.ProcessSTATIC(*eflr); break;
    case 2: case 6: case 7: case 8: case 9: case 10: case 11: break;
    default:
      if (eflr->GetSetType() == SET_TYPES::SLB_440_CHANNEL) SLB_440_CHANNEL_LR_.ProcessSLB_440_CHANNEL_LR(*eflr);
      break;
  }
}

void EFLR_Array::LayOutFrames(LogData& log_data) {
  FRAME_.LayOutFrames(CHANNL_.GetChannelMap(), log_data, max_values_per_row_);
}

int64_t EFLR_Array::ValuesOf(DLIS_Types::OBNAME const& name, int64_t& total) const {
  // For example, with a bound of 100, a running total of 90 and a channel of 20 values, 90 > 100 -
  // 20 throws. Comparing against the bound minus n keeps the test from overflowing int64.
  const int64_t n = CHANNL_.GetChannel(name).CalculateNumberOfSeparateValues();
  // The same bound as the frame layout, on the channel as it is now filed (a
  // channel filed again after the layout may have grown) and on the whole row.
  if (n > max_values_per_row_ || (n > 0 && total > max_values_per_row_ - n))
    throw std::invalid_argument("Channel " + DLIS_Types::ToString(name) +
                                " has more values per row than the DLIS file has bytes");
  // Channels with a zero or negative count add nothing to the total, so the sum test never refuses
  // them.
  if (n > 0) total += n;
  return n;
}

// Each channel is repeated once per value: a channel A of 3 values followed by a channel B of 1
// value gives [A, A, A, B].
std::vector<DLIS_Types::OBNAME> EFLR_Array::MapFrameChannels(std::string const& frame) const {
  std::vector<DLIS_Types::OBNAME> columns;
  int64_t total = 0;
  for (DLIS_Types::OBNAME const& name : FrameAt(GetFrameMap(), frame).CHANNELS) {
    const int64_t n = ValuesOf(name, total);
    if (n > 0) columns.insert(columns.end(), std::size_t(n), name);
  }
  return columns;
}

std::vector<std::string> EFLR_Array::GenerateChannelNames(std::string const& frame) const {
  std::vector<std::string> names;
  int64_t total = 0;
  for (DLIS_Types::OBNAME const& name : FrameAt(GetFrameMap(), frame).CHANNELS) {
    // Here ValuesOf only enforces the bound and its count is discarded. The names come from each
    // channel's own GenerateChannelNames.
    ValuesOf(name, total);
    std::vector<std::string> more = CHANNL_.GetChannel(name).GenerateChannelNames(max_values_per_row_);
    names.insert(names.end(), more.begin(), more.end());
  }
  return names;
}

std::vector<uint8_t> EFLR_Array::GenerateRepresentationCodeSequence(std::string const& frame) const {
  std::vector<uint8_t> codes;
  int64_t total = 0;
  for (DLIS_Types::OBNAME const& name : FrameAt(GetFrameMap(), frame).CHANNELS) {
    const int64_t n = ValuesOf(name, total);
    // Each column gets its channel's representation code, so a channel of 3 values adds its code 3
    // times.
    if (n > 0) codes.insert(codes.end(), std::size_t(n), CHANNL_.GetChannel(name).REPRESENTATION_CODE);
  }
  return codes;
}

// Frames are taken in map order. With no frames, this throws. If the first frame has no channels,
// it throws the named message when another frame has channels, and throws kNoFrameWithChannels
// when there are several frames. A single empty frame falls through to GetIndexChannel, which
// throws its own message.
ChannelObject const& EFLR_Array::GetActualIndexChannel() const {
  auto const& frames = GetFrameMap();
  if (frames.empty()) throw std::out_of_range(kNoFrameWithChannels);
  FrameObject const& first = frames.begin()->second;
  if (first.CHANNELS.empty()) {
    bool any = false;
    for (std::string const& id : frames.GetIdentifiers()) any = any || !FrameAt(frames, id).CHANNELS.empty();
    if (any)
      throw std::out_of_range("Frame " + first.name.identifier +
                              ", the first frame of the DLIS file, has no channels, so the file has no index "
                              "channel; it cannot be converted");
    if (frames.size() > 1) throw std::out_of_range(kNoFrameWithChannels);
  }
  return GetIndexChannel(first.name.identifier);
}

ChannelObject const& EFLR_Array::GetIndexChannel(std::string const& frame) const {
  // The index channel is the first channel listed by the frame.
  FrameObject const& f = FrameAt(GetFrameMap(), frame);
  if (f.CHANNELS.empty())
    throw std::out_of_range("Frame " + frame + " of the DLIS file has no channels; there is nothing to convert");
  return CHANNL_.GetChannel(f.CHANNELS.front());
}

EFLR_Array::ColumnIndexMap EFLR_Array::GenerateChannelIndices(ChannelSelection selection) const {
  ColumnIndexMap result;
  for (auto const& [frame, wanted] : selection) {
    const std::vector<DLIS_Types::OBNAME> columns = MapFrameChannels(frame);
    // Creating the entry here means a frame whose wanted list is empty still gets an empty
    // position list.
    std::vector<uint64_t>& positions = result[frame];
    std::map<DLIS_Types::OBNAME, std::size_t> first;  // each channel's first column
    // Walking k downward leaves each channel's smallest column index in first.
    for (std::size_t k = columns.size(); k-- > 0;) first[columns[k]] = k;
    std::set<DLIS_Types::OBNAME> done;
    for (DLIS_Types::OBNAME const& name : wanted) {
      // A channel named twice is listed once: its positions do not repeat.
      if (!done.insert(name).second) continue;
      auto found = first.find(name);
      std::size_t k = found == first.end() ? columns.size() : found->second;
      if (k == columns.size()) throw std::invalid_argument("GenerateChannelIndices: Cannot find channel in DLIS file");
      // MapFrameChannels puts a channel's columns side by side, so this collects the run that
      // starts at its first column. For example, columns [T, A, A, B] with wanted [B, A] give
      // positions [3, 1, 2].
      for (; k < columns.size() && columns[k] == name; ++k) positions.push_back(k);
    }
  }
  return result;
}

std::vector<LogicalRecordData_Text> EFLR_Array::GetAllLogicalRecords_Text() const {
  std::vector<LogicalRecordData_Text> texts;
  texts.reserve(records_.size());
  // The text is rebuilt from each stored EFLR at every call, so it reflects the records as they
  // are now held.
  for (auto const& record : records_) texts.push_back(ConvertToText(*record));
  return texts;
}

LogicalRecordData_Text EFLR_Array::ConvertToText(EFLR const& eflr) {
  LogicalRecordData_Text text;
  text.set_type = eflr.GetLogicalRecordData().set_type_text;
  text.set_name = eflr.GetLogicalRecordData().set_name;
  for (ObjectComponentData const& object : eflr.GetComponentVector()) text.objects.push_back(ConvertToText(object));
  return text;
}

ObjectComponentData_Text EFLR_Array::ConvertToText(ObjectComponentData const& object) {
  ObjectComponentData_Text text;
  text.name = DLIS_Types::ToString(object.name);
  for (AttributeComponentData const& attribute : object.attributes) text.attributes.push_back(ConvertToText(attribute));
  return text;
}

AttributeComponentData_Text EFLR_Array::ConvertToText(AttributeComponentData const& attribute) {
  AttributeComponentData_Text text;
  text.label = attribute.label;
  text.units = attribute.units;
  DLIS_Value const& value = attribute.value;
  text.representation_code = std::to_string(unsigned(value.GetRepresentationCode()));
  text.values.reserve(value.GetCount());
  // position starts null and is passed to every conversion in turn. Elements without data still go
  // through ConvertToString.
  const char* position = nullptr;
  for (uint32_t i = 0; i < value.GetCount(); ++i) {
    // Each element on its own: a UVARI value of several elements gives one text
    // per element rather than the bracketed list of the whole value.
    if (value.HasData() && value.GetRepresentationCode() == DLIS_file::UVARI)
      text.values.push_back(std::to_string(static_cast<uint32_t>(value.ConvertToInt(position))));
    else
      text.values.push_back(value.ConvertToString(position));
  }
  return text;
}
