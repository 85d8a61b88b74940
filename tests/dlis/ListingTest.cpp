/*
 * These tests read real and generated DLIS files in a header pass and check the text form of their
 * logical records: each record's set type and name, its objects, and each object's attribute
 * labels, representation codes, units and values. List produces the records and Find picks an
 * attribute out of an object. The last test builds attribute values by hand and checks that
 * elements with no bytes read still turn into text.
 */
#include "DlisWalk.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/EFLR_Array.h"

#include <gtest/gtest.h>

using namespace dlistest;

namespace {

using Strings = std::vector<std::string>;

// Runs the header pass over a file under the test data folder's "dlis/" directory and returns
// every logical record it collected, in text form.
std::vector<LogicalRecordData_Text> List(const char* file) {
  HeaderPass pass;
  RunHeaderPass(cxtest::DataPath(QString("dlis/") + file).toStdString(), pass);
  return pass.records.GetAllLogicalRecords_Text();
}

// Returns the first attribute with exactly this label. It throws std::invalid_argument when none
// matches, and the origin check below relies on that to prove an attribute is absent.
AttributeComponentData_Text const& Find(ObjectComponentData_Text const& object, std::string const& label) {
  for (auto const& a : object.attributes)
    if (a.label == label) return a;
  throw std::invalid_argument("no attribute " + label);
}

TEST(DlisListing, SmallFile) {
  const auto texts = List("small.dlis");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].set_type, "VALID-SET");
  EXPECT_EQ(texts[0].set_name, "");
  ASSERT_EQ(texts[0].objects.size(), 1u);
  EXPECT_EQ(texts[0].objects[0].name, "10&0&VALID-OBJ");
  ASSERT_EQ(texts[0].objects[0].attributes.size(), 1u);
  auto const& a = texts[0].objects[0].attributes[0];
  EXPECT_EQ(a.label, "PARAM");
  // The representation code is kept as its decimal number in text, so an IDENT attribute shows
  // "19" and not a name.
  EXPECT_EQ(a.representation_code, "19");
  EXPECT_EQ(a.units, "");
  EXPECT_EQ(a.values, Strings{"PARAM-VALUE"});
}

TEST(DlisListing, RealFileHeaderPass) {
  const auto texts = List("206_05a-_3_DWL_DWL_WIRE_258276498.DLIS");
  // There are thirty set types in file order. The indexes used below refer to this list: 8 is
  // 440-CHANNEL, 9, 11 and 13 are PARAMETER, 26 is CHANNEL and 29 is FRAME.
  const Strings types = {"FILE-HEADER", "ORIGIN", "EQUIPMENT", "Encrypted", "Encrypted", "TOOL", "Encrypted",
                         "Encrypted", "440-CHANNEL", "PARAMETER", "Encrypted", "PARAMETER", "Encrypted", "PARAMETER",
                         "Encrypted", "CALIBRATION-MEASUREMENT", "Encrypted", "CALIBRATION-COEFFICIENT",
                         "CALIBRATION-COEFFICIENT", "CALIBRATION", "Encrypted", "Encrypted", "Encrypted", "PROCESS",
                         "440-OP-CORE_TABLES", "440-OP-CORE_REPORT_FORMAT", "CHANNEL",
                         "440-PRESENTATION-DESCRIPTION", "440-OP-CHANNEL", "FRAME"};
  Strings listed;
  for (auto const& t : texts) listed.push_back(t.set_type);
  ASSERT_EQ(listed, types);
  EXPECT_EQ(texts[8].objects.size(), 96u);
  EXPECT_EQ(texts[9].objects.size(), 79u);
  EXPECT_EQ(texts[11].objects.size(), 138u);
  EXPECT_EQ(texts[13].objects.size(), 9u);
  EXPECT_EQ(texts[26].objects.size(), 104u);
  ASSERT_EQ(texts[29].objects.size(), 2u);
  for (auto const& t : texts)
    if (t.set_type == "Encrypted") {
      // Encrypted records are listed by type only, with no name and no objects.
      EXPECT_TRUE(t.objects.empty() && t.set_name.empty());
    }

  auto const& header = texts[0].objects.at(0);
  EXPECT_EQ(header.name, "2&0&5");
  // The value keeps its leading spaces, so the text is the stored characters and not a parsed
  // number.
  EXPECT_EQ(Find(header, "SEQUENCE-NUMBER").values, Strings{"       197"});

  auto const& origin = texts[1].objects.at(0);
  EXPECT_EQ(origin.name, "2&0&DLIS_DEFINING_ORIGIN");
  EXPECT_EQ(origin.attributes.size(), 19u);
  EXPECT_THROW(Find(origin, "NAME-SPACE-VERSION"), std::invalid_argument);
  EXPECT_EQ(Find(origin, "FILE-SET-NUMBER").values, Strings{"41"});
  EXPECT_EQ(Find(origin, "FILE-NUMBER").values, Strings{"167"});
  EXPECT_EQ(Find(origin, "PROGRAMS").values.size(), 4u);
  EXPECT_EQ(Find(origin, "CREATION-TIME").values, Strings{"2011-08-20 22:48:50.000 +1"});
  EXPECT_EQ(Find(origin, "PRODUCER-CODE").values, Strings{"440"});

  auto const& frame = texts[29].objects.at(0);
  EXPECT_EQ(frame.name, "2&0&2000T");
  EXPECT_EQ(Find(frame, "CHANNELS").values, (Strings{"2&4&TIME", "2&4&TDEP", "2&0&TENS_SL", "2&0&DEPT_SL"}));
  auto const& spacing = Find(frame, "SPACING");
  EXPECT_EQ(spacing.representation_code, "14");
  // Units come through as their text, "0.5 ms", next to the integer code 14.
  EXPECT_EQ(spacing.units, "0.5 ms");
  EXPECT_EQ(spacing.values, Strings{"2000"});
}

TEST(DlisListing, ElementsAndValuesWithoutBytes) {
  const std::vector<char> bytes = {1, 2, 3};
  AttributeComponentData a;
  a.label = "L";
  // This declares three UVARI elements. ReadValue below reads each of the bytes 1, 2 and 3 as one
  // of them, giving "1", "2" and "3".
  a.value = DLIS_Value(DLIS_file::UVARI, 3);
  const char* p = bytes.data();
  a.value.ReadValue(p, bytes.data() + bytes.size());
  EXPECT_EQ(EFLR_Array::ConvertToText(a).values, (Strings{"1", "2", "3"}));
  // These two FSINGL elements are never read, so each converts to an empty string, while the code
  // is still reported as "2".
  a.value = DLIS_Value(DLIS_file::FSINGL, 2);
  auto text = EFLR_Array::ConvertToText(a);
  EXPECT_EQ(text.values, (Strings{"", ""}));
  EXPECT_EQ(text.representation_code, "2");
  // A count of zero gives no values at all, not one empty one.
  a.value = DLIS_Value(DLIS_file::IDENT, 0);
  EXPECT_TRUE(EFLR_Array::ConvertToText(a).values.empty());
}

}  // namespace
