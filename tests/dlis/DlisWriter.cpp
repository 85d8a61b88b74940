/*
 * Builds synthetic DLIS bytes, from single big-endian values up to whole files. Bytes appends to
 * one string and returns itself, so encodings chain. The component functions write a descriptor
 * byte whose bits say which fields follow. FileBuilder starts its output with the 80-byte label,
 * then gathers segments into the open visible record, flushing it when room runs short or at
 * Finish. WriteFile and ReadFileBytes move the result to and from files in binary mode.
 */
#include "DlisWriter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dlistest {

// Keeps only the low eight bits, so callers pass wider values unmasked; u16 relies on this for its
// low byte.
Bytes& Bytes::u8(unsigned v) {
  s_.push_back(static_cast<char>(v & 0xFF));
  return *this;
}
Bytes& Bytes::u16(unsigned v) { return u8(v >> 8).u8(v); }
Bytes& Bytes::u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
// Below 0x80 one byte; below 0x4000 two bytes with top bits 10; otherwise four bytes with top bits
// 11. For example, 300 is written as 0x812C.
Bytes& Bytes::uvari(uint32_t v) {
  if (v < 0x80) return u8(v);
  if (v < 0x4000) return u16(0x8000 | v);
  return uvari4(v);
}
// Always four bytes, even for small values: 1 is written as C0 00 00 01.
Bytes& Bytes::uvari4(uint32_t v) { return u32(0xC0000000u | v); }
Bytes& Bytes::ident(std::string const& s) { return u8(unsigned(s.size())).raw(s); }
Bytes& Bytes::ascii(std::string const& s) { return uvari(uint32_t(s.size())).raw(s); }
Bytes& Bytes::obname(uint32_t origin, unsigned copy, std::string const& id) { return uvari(origin).u8(copy).ident(id); }
Bytes& Bytes::objref(std::string const& type, uint32_t origin, unsigned copy, std::string const& id) {
  return ident(type).obname(origin, copy, id);
}
// Writes the float's in-memory bit pattern, most significant byte first; fdoubl does the same with
// the high word first.
Bytes& Bytes::fsingl(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return u32(bits);
}
Bytes& Bytes::fdoubl(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  return u32(uint32_t(bits >> 32)).u32(uint32_t(bits));
}
Bytes& Bytes::raw(std::string const& s) {
  s_ += s;
  return *this;
}
// Takes two hex digits at a time, so a trailing odd digit is ignored.
Bytes& Bytes::hex(std::string const& h) {
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) u8(unsigned(std::stoul(h.substr(i, 2), nullptr, 16)));
  return *this;
}

std::string SetComponent(std::string const& type, std::optional<std::string> const& name) {
  Bytes b;
  // Descriptor 0xF0 marks a set; bit 0x08 says that a name follows the type.
  b.u8(0xF0 | (name ? 0x08 : 0)).ident(type);
  if (name) b.ident(*name);
  return b.str();
}

std::string AttributeComponent(std::optional<std::string> const& label, std::optional<uint32_t> count,
                               std::optional<unsigned> code, std::optional<std::string> const& units,
                               std::optional<std::string> const& value, unsigned role) {
  Bytes b;
  // Each present field sets its own bit (label 0x10, count 0x08, code 0x04, units 0x02, value
  // 0x01) and is written in that order after the descriptor.
  b.u8(role | (label ? 0x10 : 0) | (count ? 0x08 : 0) | (code ? 0x04 : 0) | (units ? 0x02 : 0) | (value ? 0x01 : 0));
  if (label) b.ident(*label);
  if (count) b.uvari(*count);
  if (code) b.u8(*code);
  if (units) b.ident(*units);
  if (value) b.raw(*value);
  return b.str();
}

std::string ObjectComponent(uint32_t origin, unsigned copy, std::string const& id) {
  return Bytes().u8(0x70).obname(origin, copy, id).str();
}

// A zero descriptor byte, which the tests use for an absent attribute.
std::string AbsentComponent() { return std::string(1, '\0'); }

std::string LabelBytes(std::string const& max_record_length) {
  // Fields are joined with no separators, so the record length text must keep the width of the
  // default " 8192" for the later fields to stay in place; the label is then padded with spaces to
  // 80 bytes.
  std::string label = "   1V1.00RECORD" + max_record_length + "Default Storage Set";
  label.resize(80, ' ');
  return label;
}

std::string SegmentBytes(unsigned attributes, unsigned type, std::string const& body, unsigned pad_count) {
  std::string trailer;
  if (attributes & 0x01) {
    if (pad_count == 0) throw std::logic_error("a padded segment needs a pad count");
    // Pad bytes are zeros except the last, which holds the count so that a reader can strip them
    // from the end.
    trailer.append(pad_count - 1, '\0');
    trailer.push_back(static_cast<char>(pad_count));
  }
  // The length counts the 4-byte header, body, pad bytes, checksum and trailing length: a 5-byte
  // body with one pad byte and 0x02 gives 4+5+1+2 = 12.
  const unsigned length = unsigned(4 + body.size() + trailer.size() + ((attributes & 0x04) ? 2 : 0) +
                                   ((attributes & 0x02) ? 2 : 0));
  // Checksum bytes are written as zeros.
  if (attributes & 0x04) trailer += std::string(2, '\0');
  if (attributes & 0x02) trailer += Bytes().u16(length).str();
  return Bytes().u16(length).u8(attributes).u8(type).raw(body).raw(trailer).str();
}

std::string VisibleRecordBytes(std::string const& segments) {
  // The visible record header holds its length including these four bytes, followed by 0xFF and
  // version 1.
  return Bytes().u16(unsigned(4 + segments.size())).u16(0xFF01).raw(segments).str();
}

FileBuilder::FileBuilder(unsigned max_visible_length, unsigned max_segment_body)
    : max_visible_(max_visible_length), max_segment_body_(max_segment_body) {
  file_ = LabelBytes();
}

void FileBuilder::Flush() {
  if (!visible_.empty()) file_ += VisibleRecordBytes(visible_);
  visible_.clear();
}

FileBuilder& FileBuilder::AddRecord(bool explicit_formatted, unsigned type, std::string const& body,
                                    unsigned extra_attributes) {
  std::size_t done = 0;
  bool first = true;
  do {
    // room for the body of a segment in the current visible record (header, segment header, one pad byte)
    long room = long(max_visible_) - 4 - long(visible_.size()) - 4 - 1;
    // Under 16 bytes of room, the open visible record is closed so that no segment body is tiny;
    // with 16384, an empty record has room 16375.
    if (room < 16) {
      Flush();
      room = long(max_visible_) - 4 - 4 - 1;
    }
    // Taking max_segment_body_ - 5 keeps the header plus a pad byte within the 16-bit length:
    // 0xFFFF-5+4+1 = 0xFFFF.
    std::size_t chunk = std::min<std::size_t>({std::size_t(room), body.size() - done, std::size_t(max_segment_body_ - 5)});
    const bool last = done + chunk == body.size();
    // Only later segments carry 0x40 and only earlier ones 0x20, so a one-segment record carries
    // neither.
    unsigned attributes = (explicit_formatted ? 0x80 : 0) | (first ? 0 : 0x40) | (last ? 0 : 0x20) | extra_attributes;
    unsigned pad = 0;
    if (chunk % 2 == 1) {  // RP 66 segments have an even length
      attributes |= 0x01;
      pad = 1;
    }
    visible_ += SegmentBytes(attributes, type, body.substr(done, chunk), pad);
    done += chunk;
    first = false;
  } while (done < body.size());
  return *this;
}

// The first call also returns the label written by the constructor; the open visible record stays
// behind for Finish.
std::string FileBuilder::TakeCompleted() {
  std::string done;
  done.swap(file_);
  return done;
}

// file_ is not cleared, so a second call returns the same bytes again.
std::string FileBuilder::Finish() {
  Flush();
  return file_;
}

std::string WriteFile(std::string const& path, std::string const& bytes) {
  // trunc replaces any existing file; a failed open or write leaves the stream failed and throws.
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string ReadFileBytes(std::string const& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace dlistest
