#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Test-only writer of synthetic DLIS bytes (big-endian), from single values up
// to whole files with chosen visible record and segment layouts.
namespace dlistest {

// Appends big-endian encodings of DLIS values.
class Bytes {
 public:
  Bytes& u8(unsigned v);
  Bytes& u16(unsigned v);
  Bytes& u32(uint32_t v);
  Bytes& uvari(uint32_t v);   // shortest form
  Bytes& uvari4(uint32_t v);  // four-byte form
  Bytes& ident(std::string const& s);
  Bytes& ascii(std::string const& s);
  Bytes& obname(uint32_t origin, unsigned copy, std::string const& id);
  Bytes& objref(std::string const& type, uint32_t origin, unsigned copy, std::string const& id);
  Bytes& fsingl(float v);
  Bytes& fdoubl(double v);
  Bytes& raw(std::string const& s);
  Bytes& hex(std::string const& h);  // "3F800000"
  std::string const& str() const { return s_; }
  operator std::string const&() const { return s_; }

 private:
  std::string s_;
};

// --- components of explicitly formatted records --------------------------
std::string SetComponent(std::string const& type, std::optional<std::string> const& name = std::nullopt);
// role: 0x20 attribute, 0x40 invariant attribute. value holds the encoded elements.
std::string AttributeComponent(std::optional<std::string> const& label, std::optional<uint32_t> count = std::nullopt,
                               std::optional<unsigned> code = std::nullopt,
                               std::optional<std::string> const& units = std::nullopt,
                               std::optional<std::string> const& value = std::nullopt, unsigned role = 0x20);
std::string ObjectComponent(uint32_t origin, unsigned copy, std::string const& id);
std::string AbsentComponent();

// --- physical layout -----------------------------------------------------
std::string LabelBytes(std::string const& max_record_length = " 8192");
// A segment of the given attributes; pad_count (with 0x01) adds that many pad
// bytes, the last carrying the count; 0x04 adds a checksum, 0x02 a trailing length.
std::string SegmentBytes(unsigned attributes, unsigned type, std::string const& body, unsigned pad_count = 0);
std::string VisibleRecordBytes(std::string const& segments);

// Packs logical records into visible records of at most max_visible_length
// bytes, cutting records into segments where needed.
class FileBuilder {
 public:
  explicit FileBuilder(unsigned max_visible_length = 8192, unsigned max_segment_body = 0xFFFF);
  FileBuilder& AddRecord(bool explicit_formatted, unsigned type, std::string const& body, unsigned extra_attributes = 0);
  std::string Finish();
  // The bytes of the visible records completed so far, handed out once (for
  // writing large files in pieces); Finish then returns only the rest.
  std::string TakeCompleted();

 private:
  void Flush();
  unsigned max_visible_;
  unsigned max_segment_body_;
  std::string file_;
  std::string visible_;
};

// Writes bytes to a file and returns its path as UTF-8.
std::string WriteFile(std::string const& path, std::string const& bytes);
std::string ReadFileBytes(std::string const& path);

}  // namespace dlistest
