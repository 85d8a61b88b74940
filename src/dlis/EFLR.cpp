/*
 * Decodes an explicitly formatted logical record: ParseEFLR copies the bytes, then reads the set
 * component, the template and objects until the bytes end, prefixing any error with the set type,
 * offset and, when readable, the object name. Each component starts with a descriptor byte whose
 * top three bits give its role and whose lower bits flag which characteristics follow. Template
 * entries serve by position as the defaults of object attributes, and invariant entries are
 * appended to every object. Encrypted records keep only their header data and get no objects.
 */
#include "dlis/EFLR.h"

#include "model/core/DlisDebug.h"

#include <QDebug>

#include <stdexcept>

using DLIS_file::SET_TYPES;

namespace {

// The top three bits of a descriptor give the role; 0x70 under the 0xF0 mask in ParseEFLR is an
// object role with its name flag set.
constexpr uint8_t kRoleMask = 0xE0;
constexpr uint8_t kRoleAbsent = 0x00;
constexpr uint8_t kRoleAttribute = 0x20;
constexpr uint8_t kRoleInvariant = 0x40;
constexpr uint8_t kRoleObject = 0x60;

// Template entries parse against these: empty label and units, code IDENT, count 1.
AttributeComponentData MakeDefaults() {
  AttributeComponentData d;
  d.value = DLIS_Value(DLIS_file::IDENT, 1);
  return d;
}

// For debug output only; 5 gives "101" (bits inserted at the front, lowest first) and 0 gives "0".
std::string Binary(unsigned v) {
  if (v == 0) return "0";
  std::string s;
  for (; v != 0; v >>= 1) s.insert(s.begin(), char('0' + (v & 1)));
  return s;
}

// Two digits of the low byte only, enough for a descriptor: 0x7F gives "0x7F".
std::string Hex(unsigned v) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[(v >> 4) & 0xF] + digits[v & 0xF];
}

// Codes whose values get no value_text when an attribute is parsed.
bool IsWithoutTextForm(uint8_t code) {
  using namespace DLIS_file;
  switch (code) {
    case FSHORT: case FSING1: case FSING2: case ISINGL: case VSINGL:
    case FDOUB1: case FDOUB2: case CSINGL: case CDOUBL: case ATTREF:
      return true;
    default:
      return false;
  }
}

}  // namespace

const AttributeComponentData EFLR::global_attribute_data_defaults_ = MakeDefaults();

void EFLR::ParseEFLR(LogicalRecordData const& record) {
  record_ = record;
  // With length 0 bytes_ stays empty, which the check below rejects unless the record is
  // encrypted.
  if (record.length > 0) bytes_.assign(record.data, record.data + record.length);
  record_.data = nullptr;  // the parser reuses its buffer; only the copy is read from here on

  // An encrypted body cannot be decoded, so the record is kept as an OTHER set with no name and no
  // objects.
  if (IsEncrypted()) {
    record_.set_type_text = "Encrypted";
    record_.set_name.clear();
    record_.set_type = static_cast<uint8_t>(SET_TYPES::OTHER);
    return;
  }
  if (bytes_.empty()) throw std::out_of_range("EFLR::ParseEFLR(): the explicitly formatted record has no bytes");

  const char* cursor = bytes_.data();
  const char* end = cursor + bytes_.size();
  // Errors name the set, the record's offset and, where known, the object.
  std::string where = "Explicitly formatted record at offset " + std::to_string(record.offset);
  // Set only while an object is parsed, so context adds a name just for errors inside an object.
  const char* object_start = nullptr;
  auto context = [&]() {
    std::string text = where;
    // A name follows such a descriptor; it is read through a local pointer, leaving the cursor
    // untouched.
    if (object_start != nullptr && (static_cast<uint8_t>(*object_start) & 0xF0) == 0x70) {
      try {
        const char* p = object_start + 1;
        text += ", object " + DLIS_Types::ToString(DLIS_file::ReadOBNAME(p, end));
      } catch (std::exception const&) {
        // the name itself cannot be read: the set and offset say enough
      }
    }
    return text + ": ";
  };
  try {
    const SetData set = ParseSetComponent(cursor, end);
    record_.set_type = static_cast<uint8_t>(set.set_type);
    record_.set_type_text = set.type;
    record_.set_name = set.name;
    where = (set.type.empty() ? std::string("Untyped") : set.type) + " set at offset " + std::to_string(record.offset);

    std::vector<AttributeComponentData> entries;
    std::vector<AttributeComponentData> invariant_entries;
    ParseTemplate(cursor, entries, end, invariant_entries);
    // Every object holds every template attribute, its own or a copy of the
    // template's. Copies cost no bytes of the record, so a record of few bytes
    // could otherwise make millions of them: the attributes of all objects are
    // bounded by a multiple of the record's length.
    const std::size_t limit = 8 * bytes_.size() + 1024;
    std::size_t attributes = 0;
    // Each object consumes at least its descriptor byte or throws, so the loop always advances.
    while (cursor < end) {
      object_start = cursor;
      objects_.push_back(ParseObjectComponent(cursor, end, entries, invariant_entries));
      object_start = nullptr;
      attributes += objects_.back().attributes.size();
      if (attributes > limit)
        throw std::invalid_argument("its objects hold more attributes than a record of " +
                                    std::to_string(bytes_.size()) + " bytes can describe (" +
                                    std::to_string(objects_.size()) + " objects of " +
                                    std::to_string(entries.size() + invariant_entries.size()) + " attributes)");
    }
  } catch (std::invalid_argument const& e) {
    // The context is built at catch time, so it holds whatever set type and object name were known
    // at the failure; other exception types pass through unprefixed.
    throw std::invalid_argument(context() + e.what());
  } catch (std::out_of_range const& e) {
    throw std::out_of_range(context() + e.what());
  }
}

SetData EFLR::ParseSetComponent(const char*& cursor, const char* end) const {
  // Bit 0x10 flags a type and 0x08 a name; either may be missing, and a missing type yields OTHER.
  const uint8_t descriptor = DLIS_file::ReadUSHORT(cursor, end);
  SetData set;
  if (descriptor & 0x10) set.type = DLIS_file::ReadIDENT(cursor, end);
  if (descriptor & 0x08) set.name = DLIS_file::ReadIDENT(cursor, end);
  set.set_type = ConvertSetType(set.type);
  if (dlis_debug)
    qDebug() << "SetData EFLR::ParseSetComponent(const char*&)"
             << "type" << QString::fromStdString(set.type) << "name" << QString::fromStdString(set.name);
  return set;
}

void EFLR::ParseTemplate(const char*& cursor, std::vector<AttributeComponentData>& entries, const char* end,
                         std::vector<AttributeComponentData>& invariant_entries) const {
  // A record ending right after the set has an empty template and no objects.
  if (cursor >= end) return;
  uint8_t descriptor = DLIS_file::ReadUSHORT(cursor, end);
  if (dlis_debug)
    qDebug() << "void EFLR::ParseTemplate(const char*&, std::vector<AttributeComponentData>&, const char*)"
             << "Descriptor: " << QString::fromStdString(Binary(descriptor));
  // Attribute (001) and invariant (010) roles belong to the template; any other role ends it.
  while ((descriptor & kRoleMask) == kRoleAttribute || (descriptor & kRoleMask) == kRoleInvariant) {
    AttributeComponentData entry;
    ParseAttributeComponent(cursor, end, descriptor, entry, global_attribute_data_defaults_);
    if ((descriptor & kRoleMask) == kRoleInvariant) invariant_entries.push_back(std::move(entry));
    else entries.push_back(std::move(entry));
    if (cursor >= end) return;
    descriptor = DLIS_file::ReadUSHORT(cursor, end);
  }
  // The descriptor that ended the template is pushed back so ParseObjectComponent reads it again.
  --cursor;
  if ((descriptor & kRoleMask) != kRoleObject) throw std::invalid_argument("Template is not followed by Object.");
}

void EFLR::ParseAttributeComponent(const char*& cursor, const char* end, uint8_t descriptor,
                                   AttributeComponentData& out, AttributeComponentData const& defaults) const {
  static const char* const kTrace =
      "void EFLR::ParseAttributeComponent(const char*&, uint8_t, AttributeComponentData&, const "
      "AttributeComponentData&)";
  // Flagged characteristics are read in this order: label 0x10, count 0x08, code 0x04, units 0x02,
  // value 0x01; each unflagged one comes from defaults.
  out.label = (descriptor & 0x10) ? trim(DLIS_file::ReadIDENT(cursor, end)) : defaults.label;

  uint32_t count = defaults.value.GetCount();
  if (descriptor & 0x08) {
    count = DLIS_file::ReadUVARI(cursor, end);
    if (dlis_debug) qDebug() << kTrace << "Count: " << count;
    // Every element takes at least one byte, and a count without a value
    // still sizes the lists built from it: bound it by the record.
    if (count > bytes_.size())
      throw std::invalid_argument("ParseAttributeComponent(): count " + std::to_string(count) +
                                  " exceeds the length of the logical record (" + std::to_string(bytes_.size()) +
                                  " bytes)");
  }
  auto code = defaults.value.GetRepresentationCode();
  if (descriptor & 0x04) {
    code = static_cast<DLIS_file::REPRESENTATION_CODES>(DLIS_file::ReadUSHORT(cursor, end));
    if (dlis_debug) qDebug() << kTrace << "Representation Code: " << unsigned(code);
  }
  if (descriptor & 0x02) {
    out.units = trim(DLIS_file::ReadUNITS(cursor, end));
    if (dlis_debug) qDebug() << kTrace << "Unit: " << QString::fromStdString(out.units);
  } else {
    out.units = defaults.units;
  }

  if (descriptor & 0x01) {
    out.value = DLIS_Value(code, count);
    out.value.ReadValue(cursor, end);
    // Codes that have no text form are measured and kept, but get no text here
    // (converting them is refused later, where they are used).
    if (!IsWithoutTextForm(code)) out.value_text = out.value.ConvertToString();
  } else if (count == defaults.value.GetCount() && code == defaults.value.GetRepresentationCode()) {
    // The template's value is the default of an object attribute of the same shape.
    out.value = defaults.value;
    out.value_text = defaults.value_text;
  } else {
    // With another count or code the default's bytes would not match the shape, so the attribute
    // keeps only count and code.
    out.value = DLIS_Value(code, count);
  }
}

ObjectComponentData EFLR::ParseObjectComponent(const char*& cursor, const char* end,
                                               std::vector<AttributeComponentData> const& entries,
                                               std::vector<AttributeComponentData> const& invariant_entries) const {
  // The caller has left the cursor on this descriptor, so a wrong role here means the previous
  // object ended on a non-object component.
  const uint8_t descriptor = DLIS_file::ReadUSHORT(cursor, end);
  if ((descriptor & kRoleMask) != kRoleObject)
    throw std::invalid_argument("object expected, found descriptor " + Hex(descriptor));
  // Every object must carry its name; without it no other record could refer to it.
  if (!(descriptor & 0x10))
    throw std::invalid_argument("object without a name (descriptor " + Hex(descriptor) +
                                "): every object of a set must carry its name");

  ObjectComponentData object;
  object.name = DLIS_file::ReadOBNAME(cursor, end);

  // Counts template entries consumed, absent ones included, so each attribute pairs with the
  // template entry at its position.
  std::size_t position = 0;
  // An object that ends the record right after its name receives every template attribute.
  if (cursor < end) {
    uint8_t d = DLIS_file::ReadUSHORT(cursor, end);
    for (;;) {
      // Role 010 or higher ends this object; the byte is pushed back for the next object, whose
      // parse rejects anything but an object.
      if (d > 0x3F) {
        --cursor;
        break;
      }
      if ((d & kRoleMask) == kRoleAttribute) {
        // An attribute past the last template entry has no default to pair with.
        if (position >= entries.size())
          throw std::invalid_argument("ParseObjectComponent(): Attribute number exceeds number of defaults");
        AttributeComponentData attribute;
        ParseAttributeComponent(cursor, end, d, attribute, entries[position]);
        object.attributes.push_back(std::move(attribute));
      }
      // role 000: absent attribute, takes its place and stores nothing
      ++position;
      if (cursor >= end) break;
      d = DLIS_file::ReadUSHORT(cursor, end);
    }
  }
  // Entries the object did not reach are copied whole: with 5 entries and an object naming 3,
  // entries 3 and 4 are appended.
  for (std::size_t i = position; i < entries.size(); ++i) object.attributes.push_back(entries[i]);
  // Invariants follow the positional attributes, so absent components make later attributes shift
  // forward in the list.
  for (AttributeComponentData const& invariant : invariant_entries) object.attributes.push_back(invariant);
  return object;
}

// Exact, case-sensitive match over a fixed table; unlisted or empty types give OTHER.
SET_TYPES EFLR::ConvertSetType(std::string const& type) {
  struct Name {
    const char* text;
    SET_TYPES number;
  };
  static const Name names[] = {
      {"FILE-HEADER", SET_TYPES::FILE_HEADER},
      {"ORIGIN", SET_TYPES::ORIGIN},
      {"440-FILE", SET_TYPES::SLB_440_FILE},
      {"PARAMETER", SET_TYPES::PARAMETER},
      {"EQUIPMENT", SET_TYPES::EQUIPMENT},
      {"TOOL", SET_TYPES::TOOL},
      {"CALIBRATION", SET_TYPES::CALIBRATION},
      {"CALIBRATION-COEFFICIENT", SET_TYPES::CALIBRATION_COEFFICIENT},
      {"CALIBRATION-MEASUREMENT", SET_TYPES::CALIBRATION_COEFFICIENT},
      {"440-CALIBRATION-COEFFICIENT", SET_TYPES::SLB_440_CALIBRATION_COEFFICIENT},
      {"PROCESS", SET_TYPES::PROCESS},
      {"CHANNEL", SET_TYPES::CHANNEL},
      {"FRAME", SET_TYPES::FRAME},
      {"440-OP-TOOL", SET_TYPES::SLB_440_OP_TOOL},
      {"440-LIS-INPU", SET_TYPES::SLB_440_LIS_INPUT},
      {"440-CHANNEL", SET_TYPES::SLB_440_CHANNEL},
      {"440-PASS", SET_TYPES::SLB_440_PASS},
      {"440-HZVERSIONINFO", SET_TYPES::SLB_440_HZVERSIONINFO},
      {"440-PRESENTATION-DESCRIPTION", SET_TYPES::SLB_440_PRESENTATION_DESCRIPTION},
      {"440-OP-CHANNEL", SET_TYPES::SLB_440_OP_CHANNEL},
      {"440-OP_PVT", SET_TYPES::SLB_440_OP_PVT},
      {"440-PARAMETER", SET_TYPES::SLB_440_PARAMETER},
      {"440-ZONE", SET_TYPES::SLB_440_ZONE},
      {"440-GROUP", SET_TYPES::SLB_440_GROUP},
      {"AXIS", SET_TYPES::AXIS},
      {"PATH", SET_TYPES::PATH},
      {"WELL-REFERENCE", SET_TYPES::WELL_REFERENCE},
  };
  for (Name const& n : names)
    if (type == n.text) return n.number;
  return SET_TYPES::OTHER;
}

// Strips only spaces at both ends: "  AB " gives first 2, last 3, so "AB"; an all-space text gives
// an empty one.
std::string EFLR::trim(std::string const& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
