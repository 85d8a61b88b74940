#include "dlis/PublicIFLR.h"
#include "dlis/BigEndian.h"

#include "dlis/DLIS_Value.h"
#include "dlis/RepresentationCodes.h"
#include "model/core/DlisDebug.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

using namespace DLIS_file;

namespace {

using DLIS_file::big_endian::U32;

// The common fixed-size codes decoded in place, exactly as ConvertToFloatingPoint
// decodes them; false for codes left to DLIS_Value.
inline bool FastDecode(uint8_t code, const char* p, double& out) {
  switch (code) {
    case FSINGL: {
      const uint32_t bits = U32(p);
      float f;
      std::memcpy(&f, &bits, 4);
      out = f;
      return true;
    }
    case FDOUBL: {
      const uint64_t bits = (uint64_t(U32(p)) << 32) | U32(p + 4);
      double d;
      std::memcpy(&d, &bits, 8);
      out = d;
      return true;
    }
    case SSHORT: out = int8_t(uint8_t(p[0])); return true;
    case USHORT: case STATUS: out = uint8_t(p[0]); return true;
    case SNORM: out = int16_t((uint8_t(p[0]) << 8) | uint8_t(p[1])); return true;
    case UNORM: out = uint16_t((uint8_t(p[0]) << 8) | uint8_t(p[1])); return true;
    case SLONG: out = int32_t(U32(p)); return true;
    case ULONG: out = U32(p); return true;
    default: return false;
  }
}

// A text value is a number only when the whole of it, blanks around it aside,
// is a decimal number; any other text is no value (NaN, written as the null value).
double DecimalOrNaN(std::string const& text) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return kNaN;
  const char* begin = text.data() + first;
  const char* const end = text.data() + text.find_last_not_of(' ') + 1;
  if (*begin == '+') ++begin;  // from_chars takes no plus sign
  if (begin == end || *begin == '+') return kNaN;
  for (const char* c = begin; c < end; ++c)
    if (!((*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+' || *c == 'e' || *c == 'E')) return kNaN;
  double value = kNaN;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end) return kNaN;
  return value;
}

// A value of variable size (text and the like), rare in frame data: decoded out
// of line so that the loop over the fixed-size values stays small.
__attribute__((noinline)) double DecodeVariableSize(uint8_t code, const char* p, const char* end) {
  if (code == ASCII) return DecimalOrNaN(ReadASCII(p, end));
  DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
  value.ReadValue(p, end);
  return value.ConvertToFloatingPoint();
}

}  // namespace

PublicIFLR::Plan const& PublicIFLR::PlanFor(std::string const& id, FrameObject const& frame, std::size_t columns,
                                            std::vector<uint64_t> const* positions) {
  auto cached = plans_.find(id);
  if (positions != nullptr && cached != plans_.end() && cached->second.codes.size() == frame.representation_codes.size())
    return cached->second;
  Plan plan;
  const std::size_t n = positions != nullptr ? frame.representation_codes.size() : columns;
  if (n > frame.representation_codes.size()) throw std::out_of_range("PublicIFLR: a column has no representation code");
  plan.codes.assign(frame.representation_codes.begin(), frame.representation_codes.begin() + std::ptrdiff_t(n));
  plan.sizes.resize(n);
  for (std::size_t k = 0; k < n; ++k) plan.sizes[k] = FixedSize(plan.codes[k]);
  plan.keep.assign(n, -1);
  if (positions == nullptr) {
    for (std::size_t k = 0; k < n; ++k) plan.keep[k] = int64_t(k);
  } else {
    // The listed positions act as a set: every listed column is filled.
    for (uint64_t position : *positions) {
      if (position >= columns || position >= n)
        throw std::out_of_range("PublicIFLR: column position " + std::to_string(position) +
                                " lies beyond the columns of frame " + id);
      plan.keep[position] = int64_t(position);
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    const bool skipped_fixed = plan.keep[k] < 0 && plan.sizes[k] != 0;
    if (skipped_fixed && !plan.steps.empty() && plan.steps.back().bytes != 0) {
      plan.steps.back().count += 1;
      plan.steps.back().bytes += plan.sizes[k];
    } else {
      Step step;
      step.first = k;
      step.bytes = skipped_fixed ? plan.sizes[k] : 0;
      plan.steps.push_back(step);
    }
  }
  if (positions == nullptr) return plans_[std::string()] = std::move(plan);
  return plans_[id] = std::move(plan);
}

void PublicIFLR::AskAboutLength(uint32_t frame_number, uint64_t expected, uint64_t actual) {
  if (yes_to_all_) return;
  const uint64_t left_over = expected > actual ? expected - actual : 0;
  const std::string details = " Frame Sequence: " + std::to_string(frame_number) +
                              " Expected length: " + std::to_string(expected) +
                              ", Actual Length: " + std::to_string(actual) + ", " + std::to_string(left_over) +
                              " bytes left over";
  DlisLengthQuestion::Asker const asker = asker_ ? asker_ : DlisLengthQuestion::GetAsker();
  const DlisLengthQuestion::Answer answer =
      asker("IFLR FDATA length differs from logical record length. Proceed? (" + details + ")");
  if (answer == DlisLengthQuestion::Answer::YesToAll) yes_to_all_ = true;
  else if (answer != DlisLengthQuestion::Answer::Yes)
    throw std::invalid_argument("ERROR: IFLR FDATA length differs from logical record length. " + details);
}

bool PublicIFLR::DecodeFrame(Plan const& plan, const char*& p, const char* end) {
  uint64_t extent = 0;
  row_.clear();
  for (Step const& step : plan.steps) {
    if (step.bytes != 0) {  // a run of skipped fixed-size values
      if (uint64_t(end - p) < step.bytes) return false;
      p += step.bytes;
      continue;
    }
    const std::size_t k = step.first;
    const uint8_t code = plan.codes[k];
    const uint32_t size = plan.sizes[k];
    if (size != 0) {
      if (uint64_t(end - p) < size) return false;
      double v;
      if (!FastDecode(code, p, v)) {
        DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
        const char* q = p;
        value.ReadValue(q, end);
        v = value.ConvertToFloatingPoint();
      }
      row_.push_back(v);
      p += size;
    } else {
      if (!MeasureValues(code, p, 1, end, extent)) return false;
      if (plan.keep[k] >= 0) row_.push_back(DecodeVariableSize(code, p, end));
      p += extent;
    }
  }
  return true;
}

void PublicIFLR::Decode(LogicalRecordData const& record, FrameMap const& frames,
                        ColumnIndexMap const* column_indices, const char* signature, const char* unknown_text) {
  const char* const start = record.data;
  const char* const end = start + record.length;
  const char* p = start;
  uint64_t extent = 0;

  if (record.length == 0) return;  // the record held only padding
  if (!MeasureValues(OBNAME, p, 1, end, extent))
    throw std::invalid_argument("FDATA record at offset " + std::to_string(record.offset) +
                                ": unreadable frame name");
  const DLIS_Types::OBNAME name = ReadOBNAME(p, end);
  auto frame_it = frames.find(name.identifier);
  if (frame_it == frames.end()) {
    if (dlis_debug) qDebug() << "Missing Frame Map Identifier : " << QString::fromStdString(name.identifier);
    std::string text = std::string(signature) + unknown_text + DLIS_Types::ToString(name) + "\nValid OBNAMES are: ";
    for (std::string const& id : frames.GetIdentifiers()) text += id + " ";
    throw std::invalid_argument(text);
  }
  std::string const& id = frame_it->first;
  std::vector<uint64_t> const* positions = nullptr;
  if (column_indices != nullptr) {
    // A frame missing from the column index map was filed after the map was made: nothing of it is wanted.
    auto wanted = column_indices->find(id);
    if (wanted == column_indices->end()) return;
    positions = &wanted->second;
  }
  auto log_it = log_data_.find(id);
  if (log_it == log_data_.end()) {
    if (column_indices != nullptr) qDebug() << "Missing Log Map Identifier : " << QString::fromStdString(id);
    throw std::out_of_range("FDATA record at offset " + std::to_string(record.offset) + ": frame " + id +
                            " has no columns");
  }
  auto& columns = log_it->second;
  Plan const& plan = PlanFor(id, frame_it->second, columns.size(), positions);

  // A record may carry several frames of its frame, one after the other, each
  // with its own frame number. A frame that does not fit the rest of the record
  // adds no row.
  bool first = true;
  uint32_t last_number = 0;  // of the last frame read in full
  while (p < end) {
    const char* const frame_start = p;
    bool complete = MeasureValues(UVARI, p, 1, end, extent);
    if (complete) {
      const uint32_t number = ReadUVARI(p, end);
      if (first) last_number = number;  // a cut first frame is named by its own number
      complete = DecodeFrame(plan, p, end);
      if (complete) last_number = number;
    }
    first = false;
    if (!complete) {
      // The question names the frame after which the bytes are left over.
      AskAboutLength(last_number, record.length, uint64_t(frame_start - start));
      return;
    }
    std::size_t r = 0;
    for (Step const& step : plan.steps) {
      if (step.bytes != 0 || plan.keep[step.first] < 0) continue;
      std::vector<double>& column = columns[std::size_t(plan.keep[step.first])];
      // The only frame of a file: room for as many rows as records of this length
      // fit the file, so that the columns do not grow by copying. Where frames
      // share the file, no frame's share is known: the columns grow as rows arrive.
      if (column.capacity() == 0 && file_size_ > 0 && frames.size() == 1)
        column.reserve(
            std::min<std::size_t>(std::size_t(file_size_ / int64_t(record.length)) + 1, std::size_t(1) << 24));
      column.push_back(row_[r++]);
    }
  }
}

void PublicIFLR::ParsePublicIFLR(LogicalRecordData const& record, ColumnIndexMap const& column_indices,
                                 FrameMap const& frames) {
  Decode(record, frames, &column_indices,
         "void PublicIFLR::ParsePublicIFLR(const LogicalRecordData&, const ColumnIndexMap&, const FrameMap&)",
         ": Unknown frame name in LRSH : ");
}

void PublicIFLR::ParsePublicIFLR(LogicalRecordData const& record, FrameMap const& frames) {
  Decode(record, frames, nullptr, "void PublicIFLR::ParsePublicIFLR(const LogicalRecordData&, const FrameMap&)",
         ": Unknown frame name in LRSH: ");
}

void PublicIFLR::EnsureLogDirection() {
  for (auto& [id, columns] : log_data_) {
    if (columns.empty() || columns[0].empty()) continue;
    if (columns[0].front() > columns[0].back())
      for (auto& column : columns) std::reverse(column.begin(), column.end());
  }
}
