/*
 * Tests decoding of explicitly formatted records: a real three-channel file through the header
 * pass, template defaults and inheritance, malformed bodies and their error texts, set type names
 * and encrypted records. Decode wraps bytes built with DlisWriter in a LogicalRecordData and runs
 * ParseEFLR. Attributes renders each decoded attribute as a string, and DecodeError returns the
 * error text from Try, which the expectations show prefixed with "!".
 */
#include "DlisWalk.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/EFLR.h"
#include "dlis/EFLR_Array.h"

#include <gtest/gtest.h>

using namespace dlistest;
using DLIS_file::SET_TYPES;

namespace {

// Decodes bytes as one explicitly formatted record.
std::shared_ptr<EFLR> Decode(std::string const& body, uint8_t attributes = 0x80, uint8_t type = 3) {
  // record.data points into this buffer, which lives until ParseEFLR has returned.
  ExactBuffer buffer(body);
  LogicalRecordData record;
  record.length = uint32_t(body.size());
  record.data = buffer.begin();
  // Bit 0x80 marks the record as explicitly formatted; SetTypesAndEncryptedRecords passes 0x90 to
  // add the encryption bit.
  record.segment_header.segment_attributes = attributes;
  record.segment_header.logical_record_type = type;
  auto eflr = std::make_shared<EFLR>();
  eflr->ParseEFLR(record);
  return eflr;
}

std::string DecodeError(std::string const& body) {
  return Try([&] {
    Decode(body);
    return std::string("no error");
  });
}

// label=values texts of one object, as listed
std::vector<std::string> Attributes(ObjectComponentData const& object) {
  std::vector<std::string> out;
  for (AttributeComponentData const& a : object.attributes) {
    // Format is label, representation code in parentheses, units in brackets when not empty, then
    // each value text, as in UNITS(19) s.
    std::string s = a.label + "(" + std::to_string(unsigned(a.value.GetRepresentationCode())) + ")";
    if (!a.units.empty()) s += "[" + a.units + "]";
    for (std::string const& v : EFLR_Array::ConvertToText(a).values) s += " " + v;
    out.push_back(s);
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(DlisEFLR, ChannelsOfThreeSegmentRecord) {
  HeaderPass pass;
  // The header pass stops at the first indirectly formatted record; before it, this file holds a
  // single CHANNEL set of three objects.
  RunHeaderPass(cxtest::DataPath("dlis/3lrs-in-vr.dlis").toStdString(), pass);
  ASSERT_EQ(pass.records.GetAllRecords().size(), 1u);
  EFLR const& eflr = *pass.records.GetAllRecords()[0];
  EXPECT_EQ(eflr.GetLogicalRecordData().set_type_text, "CHANNEL");
  EXPECT_EQ(eflr.GetLogicalRecordData().set_name, "0");
  EXPECT_EQ(eflr.GetSetType(), SET_TYPES::CHANNEL);
  EXPECT_EQ(eflr.GetLegicalRecordType(), 3);
  auto const& objects = eflr.GetComponentVector();
  ASSERT_EQ(objects.size(), 3u);
  // Names print as origin&copy&identifier, so PRESSURE has origin 1 and PAD-ARRAY has copy 1.
  EXPECT_EQ(DLIS_Types::ToString(objects[0].name), "0&0&TIME");
  EXPECT_EQ(DLIS_Types::ToString(objects[1].name), "1&0&PRESSURE");
  EXPECT_EQ(DLIS_Types::ToString(objects[2].name), "0&1&PAD-ARRAY");
  EXPECT_EQ(Attributes(objects[0]), (Strings{"LONG-NAME(23) 0&0&1", "ELEMENT-LIMIT(18) 1", "REPRESENTATION-CODE(15) 2",
                                             "UNITS(19) s", "DIMENSION(18) 1"}));
  EXPECT_EQ(Attributes(objects[1]), (Strings{"LONG-NAME(23) 0&0&2", "ELEMENT-LIMIT(18) 1", "REPRESENTATION-CODE(15) 7",
                                             "UNITS(19) psi", "DIMENSION(18) 1"}));
  // Each element of a multi-element value is listed: PAD-ARRAY has DIMENSION 8 by 10.
  EXPECT_EQ(Attributes(objects[2]), (Strings{"LONG-NAME(23) 0&0&3", "ELEMENT-LIMIT(18) 8 20",
                                             "REPRESENTATION-CODE(15) 13", "DIMENSION(18) 8 10"}));
}

TEST(DlisEFLR, TemplateDefaultsInheritanceAndAbsence) {
  const std::string set = SetComponent("CHANNEL", std::string("S"));
  // The padded label and the all-space units show up trimmed in the expectations. KEEP has role
  // 0x40 and is copied to every object; the object components cover only the other three template
  // attributes, in order.
  const std::string tmpl = AttributeComponent(std::string("  LONG-NAME "), std::nullopt, std::nullopt,
                                              std::string("   ")) +
                           AttributeComponent(std::string("CODE"), std::nullopt, 15u, std::nullopt,
                                              Bytes().u8(2).str()) +
                           AttributeComponent(std::string("DIM"), 1u, 18u, std::nullopt, Bytes().uvari(1).str()) +
                           AttributeComponent(std::string("KEEP"), std::nullopt, std::nullopt, std::nullopt,
                                              Bytes().ident("all").str(), 0x40);
  struct Row {
    const char* name;
    std::string object;
    Strings attributes;
  };
  // A value-only attribute takes its label, count and code from the template. Changing the count
  // or code drops the template value, so C's CODE shows two empty values and D's DIM one empty
  // value of code 16. An absent component removes that template attribute from the object.
  const std::vector<Row> rows = {
      {"name only: every template attribute", ObjectComponent(0, 0, "A"),
       {"LONG-NAME(19) ", "CODE(15) 2", "DIM(18) 1", "KEEP(19) all"}},
      {"value bit only: label, count and code from the template",
       ObjectComponent(0, 0, "B") + AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                       Bytes().ident("long").str()),
       {"LONG-NAME(19) long", "CODE(15) 2", "DIM(18) 1", "KEEP(19) all"}},
      {"count differs: no value inherited",
       ObjectComponent(0, 0, "C") + AbsentComponent() + AttributeComponent(std::nullopt, 2u),
       {"CODE(15)  ", "DIM(18) 1", "KEEP(19) all"}},
      {"code differs: no value inherited",
       ObjectComponent(0, 0, "D") + AbsentComponent() + AbsentComponent() +
           AttributeComponent(std::nullopt, std::nullopt, 16u),
       {"DIM(16) ", "KEEP(19) all"}},
      {"absent at the end", ObjectComponent(0, 0, "E") + AbsentComponent() + AbsentComponent() + AbsentComponent(),
       {"KEEP(19) all"}},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    auto eflr = Decode(set + tmpl + row.object);
    ASSERT_EQ(eflr->GetComponentVector().size(), 1u);
    EXPECT_EQ(Attributes(eflr->GetComponentVector()[0]), row.attributes);
  }
  // Two objects in a row, the second straight after the first one's last attribute.
  auto two = Decode(set + tmpl + ObjectComponent(0, 0, "A") +
                    AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ident("x").str()) +
                    ObjectComponent(0, 0, "B"));
  // The value-only attribute of A ends exactly where B's object descriptor starts.
  EXPECT_EQ(two->GetComponentVector().size(), 2u);
  // Blank template units stay empty after inheritance.
  EXPECT_EQ(two->GetComponentVector()[0].attributes[0].units, "");
  // Records that end after the set or after the template.
  EXPECT_TRUE(Decode(set)->GetComponentVector().empty());
  // A set alone, or a set with a template but no object, decodes to no objects and raises no
  // error.
  EXPECT_TRUE(Decode(set + tmpl)->GetComponentVector().empty());
  // With no template, an object with no attributes is still listed.
  EXPECT_EQ(Decode(set + ObjectComponent(1, 0, "X"))->GetComponentVector().size(), 1u);
  // Without the name bit, the set name is empty.
  EXPECT_EQ(Decode(SetComponent("FRAME"))->GetLogicalRecordData().set_name, "");
}

TEST(DlisEFLR, MalformedRecords) {
  const std::string set = SetComponent("CHANNEL");
  const std::string label = AttributeComponent(std::string("L"));
  struct Row {
    const char* name;
    std::string body;
    std::string error;
  };
  // Each message names the set type and the offset of its set component; the attribute count error
  // also names the object.
  const std::vector<Row> rows = {
      {"absent in template", set + label + AbsentComponent(), "!CHANNEL set at offset 0: Template is not followed by Object."},
      {"set after objects", set + label + ObjectComponent(0, 0, "A") + SetComponent("X"),
       "!CHANNEL set at offset 0: object expected, found descriptor 0xF0"},
      {"object without name bit", set + label + Bytes().u8(0x60).str(), "!CHANNEL set at offset 0: object without a name (descriptor 0x60): every object of a set must carry its name"},
      {"more attributes than template", set + label + ObjectComponent(0, 0, "A") + label + label,
       "!CHANNEL set at offset 0, object 0&0&A: ParseObjectComponent(): Attribute number exceeds number of defaults"},
      {"unknown code", set + AttributeComponent(std::string("L"), std::nullopt, 30u, std::nullopt, std::string("x")),
       "!CHANNEL set at offset 0: Unknown representatation code: 30"},
      {"value past the record", set + AttributeComponent(std::string("L"), std::nullopt, 19u, std::nullopt,
                                                         Bytes().u8(9).raw("abc").str()),
       "!CHANNEL set at offset 0: ReadValue: value of representation code 19 extends beyond the end of the logical record"},
  };
  for (Row const& row : rows) EXPECT_EQ(DecodeError(row.body), row.error) << row.name;

  // A count without value, larger than the record: nothing is sized from it.
  const std::string huge_error = DecodeError(set + Bytes().u8(0x38).ident("L").uvari4(0x100000).str() +
                                             ObjectComponent(0, 0, "OBJECTNAME-PADDING-BYTES"));
  // Descriptor 0x38 is an attribute with a label and a count but no value; the four-byte count
  // reads as 1048576, and only the start of the message is matched.
  EXPECT_EQ(huge_error.rfind("!CHANNEL set at offset 0: ParseAttributeComponent(): count 1048576 exceeds", 0), 0u) << huge_error;

  // Cut inside a component.
  const std::string whole = set + label + ObjectComponent(0, 0, "A") +
                            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ident("value").str());
  // Every cut shorter than the whole body either decodes or throws an exception with a non-empty
  // message.
  for (std::size_t n = 1; n < whole.size(); ++n) {
    try {
      Decode(whole.substr(0, n));
    } catch (std::exception const& e) {
      EXPECT_NE(std::string(e.what()), "");
    }
  }
  // An empty body marked only 0x80 throws out_of_range, unlike the encrypted empty body below.
  EXPECT_THROW(Decode(""), std::out_of_range);
}

TEST(DlisEFLR, SetTypesAndEncryptedRecords) {
  // Matching is exact: a leading space, lower case or an empty name gives OTHER.
  // CALIBRATION-MEASUREMENT maps to CALIBRATION_COEFFICIENT, and 440-LIS-INPU is recognised while
  // 440-LIS-INPUT is not.
  const std::vector<std::pair<std::string, SET_TYPES>> names = {
      {"CALIBRATION-MEASUREMENT", SET_TYPES::CALIBRATION_COEFFICIENT},
      {"CALIBRATION-COEFFICIENT", SET_TYPES::CALIBRATION_COEFFICIENT},
      {"440-LIS-INPU", SET_TYPES::SLB_440_LIS_INPUT},
      {"440-LIS-INPUT", SET_TYPES::OTHER},
      {"440-OP_PVT", SET_TYPES::SLB_440_OP_PVT},
      {"PATH", SET_TYPES::PATH},
      {"WELL-REFERENCE", SET_TYPES::WELL_REFERENCE},
      {"FILE-HEADER", SET_TYPES::FILE_HEADER},
      {"ORIGIN", SET_TYPES::ORIGIN},
      {" CHANNEL", SET_TYPES::OTHER},
      {"channel", SET_TYPES::OTHER},
      {"", SET_TYPES::OTHER},
  };
  for (auto const& [text, number] : names) EXPECT_EQ(EFLR::ConvertSetType(text), number) << text;
  EXPECT_EQ(EFLR::trim("  LONG-NAME "), "LONG-NAME");
  EXPECT_EQ(EFLR::trim("   "), "");
  // Only spaces are trimmed: a leading tab and a trailing zero byte are kept.
  EXPECT_EQ(EFLR::trim(std::string("\tA\0", 3)), std::string("\tA\0", 3));

  // With bit 0x10 set, an empty body yields the set text Encrypted and no objects instead of
  // throwing.
  auto encrypted = Decode("", 0x90, 3);
  EXPECT_EQ(encrypted->GetLogicalRecordData().set_type_text, "Encrypted");
  EXPECT_EQ(encrypted->GetSetType(), SET_TYPES::OTHER);
  EXPECT_TRUE(encrypted->GetComponentVector().empty());
  // The global default attribute value is a single element of representation code IDENT.
  EXPECT_EQ(EFLR::global_attribute_data_defaults_.value.GetRepresentationCode(), DLIS_file::IDENT);
  EXPECT_EQ(EFLR::global_attribute_data_defaults_.value.GetCount(), 1u);
}

}  // namespace
