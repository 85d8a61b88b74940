#pragma once

#include "dlis/EFLRComponents.h"
#include "dlis/LogicalRecordData.h"
#include "dlis/SetTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// One explicitly formatted logical record decoded into its set, template and
// objects. The record keeps its own copy of the bytes; every attribute value
// refers into that copy, so an EFLR is neither copied nor moved once decoded
// (it lives in a shared_ptr).
//
// Objects pair their attributes with the template by position. An object
// attribute without a value takes the template's value when count and code
// agree; an object that ends early receives the remaining template attributes;
// invariant template attributes are appended to every object; absent
// attribute components add nothing.
class EFLR {
 public:
  EFLR() = default;
  EFLR(EFLR const&) = delete;
  EFLR& operator=(EFLR const&) = delete;

  // Decodes the record into this empty EFLR. Throws on malformed input.
  void ParseEFLR(LogicalRecordData const& record);

  SetData ParseSetComponent(const char*& cursor, const char* end) const;
  // Appends the positional template entries to entries and the invariant ones
  // to invariant_entries; leaves the cursor on the first object's descriptor.
  void ParseTemplate(const char*& cursor, std::vector<AttributeComponentData>& entries, const char* end,
                     std::vector<AttributeComponentData>& invariant_entries) const;
  void ParseAttributeComponent(const char*& cursor, const char* end, uint8_t descriptor, AttributeComponentData& out,
                               AttributeComponentData const& defaults) const;
  ObjectComponentData ParseObjectComponent(const char*& cursor, const char* end,
                                           std::vector<AttributeComponentData> const& entries,
                                           std::vector<AttributeComponentData> const& invariant_entries) const;

  static DLIS_file::SET_TYPES ConvertSetType(std::string const& type);
  static std::string trim(std::string const& text);

  uint8_t GetLegicalRecordType() const { return record_.segment_header.logical_record_type; }
  DLIS_file::SET_TYPES GetSetType() const { return static_cast<DLIS_file::SET_TYPES>(record_.set_type); }
  std::vector<ObjectComponentData> const& GetComponentVector() const { return objects_; }
  LogicalRecordData const& GetLogicalRecordData() const { return record_; }
  bool IsEncrypted() const { return (record_.segment_header.segment_attributes & 0x10) != 0; }

  // Characteristics that a template entry leaves out: no label, no units,
  // IDENT, count 1, no value.
  static const AttributeComponentData global_attribute_data_defaults_;

 private:
  LogicalRecordData record_;
  std::vector<ObjectComponentData> objects_;
  std::vector<char> bytes_;
};
