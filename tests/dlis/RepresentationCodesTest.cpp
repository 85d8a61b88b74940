/*
 * These tests check how single values of each DLIS representation code are read from a byte range
 * and turned into text, integers and floating point. A DLIS_Value is read through a cursor, and
 * the tests compare how far that cursor moved. They also compare the free function
 * ConvertValueToString, and they run the conversions through Try, so each thrown exception becomes
 * "!" plus its message. The sources are hand-written hex rows, a set of one-code test files, and
 * buffers cut one byte short. The buffers are held in ExactBuffer, so any read past the end shows
 * up under AddressSanitizer.
 */
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/DLIS_Value.h"
#include "dlis/RepresentationCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace dlistest;
using DLIS_file::REPRESENTATION_CODES;

namespace {

// This is one expected outcome for a single value. It gives the code, its raw bytes, how many
// bytes reading it must consume, and the text the four conversions must give.
struct CodeRow {
  unsigned code;
  std::string bytes;
  std::size_t consumed;
  std::string value_to_string;  // ConvertValueToString ("!" + error text when it throws)
  std::string text;             // DLIS_Value::ConvertToString
  std::string as_int;           // ConvertToInt
  std::string as_fp;            // ConvertToFloatingPoint
};

// Turns a hex string into raw bytes through the Bytes helper, so that each row can spell its input
// in hex.
std::string H(std::string const& hex) { return Bytes().hex(hex).str(); }

// Several codes have more than one row: UVARI rows cover each length, STATUS rows cover zero and
// non-zero, and code 22 rows show that ConvertValueToString rejects it while DLIS_Value reads and
// converts it. The consumed column shows the extents. The ASCII row is 2 length bytes plus 256
// characters, 258 in all. The OBNAME row is 3 bytes plus "DEPTH", 8 in all. The OBJREF row is 1 +
// 7 + 3 + 2 = 13.
std::vector<CodeRow> CodeTable() {
  // The 256-character body needs a two-byte length, which makes this row test the longer ASCII
  // length form.
  const std::string chars256(256, 'x');
  return {
      {2, H("3F800000"), 4, "1.000000", "1.000000", "1", "1"},
      {7, H("C08F3A0000000000"), 8, "-999.250000", "-999.250000", "-999", "-999.25"},
      {12, H("FF"), 1, "-1", "-1", "-1", "-1"},
      {13, H("FFFE"), 2, "-2", "-2", "-2", "-2"},
      {14, H("FFFFFFFF"), 4, "-1", "-1", "-1", "-1"},
      {15, H("FF"), 1, "255", "255", "255", "255"},
      {16, H("FFFE"), 2, "65534", "65534", "65534", "65534"},
      {17, H("FFFFFFFF"), 4, "4294967295", "4294967295", "-1", "4294967295"},
      {18, H("7F"), 1, "127", "127", "127", "127"},
      {18, H("8080"), 2, "128", "128", "128", "128"},
      {18, H("BFFF"), 2, "16383", "16383", "16383", "16383"},
      {18, H("C0004000"), 4, "16384", "16384", "16384", "16384"},
      {18, H("FFFFFFFF"), 4, "1073741823", "1073741823", "1073741823", "1073741823"},
      {19, H("00"), 1, "", "", "0", "!ConvertToFloatingPoint(): Cannot convert IDENT to floating point"},
      {19, Bytes().ident("DEPTH"), 6, "DEPTH", "DEPTH", "0",
       "!ConvertToFloatingPoint(): Cannot convert IDENT to floating point"},
      {20, H("8100") + chars256, 258, chars256, chars256, "0", "0"},
      {21, H("79230F0E05090007"), 8, "2021-03-15 14:05:09.007 +2", "2021-03-15 14:05:09.007 +2",
       "!ConvertToInt(): Cannot convert DTIME to integer",
       "!ConvertToFloatingPoint(): Cannot convert DTIME to floating point"},
      {21, H("0000000000000000"), 8, "1900-00-00 00:00:00.000 +0", "1900-00-00 00:00:00.000 +0",
       "!ConvertToInt(): Cannot convert DTIME to integer",
       "!ConvertToFloatingPoint(): Cannot convert DTIME to floating point"},
      {23, H("010005") + "DEPTH", 8, "1&0&DEPTH", "1&0&DEPTH", "!ConvertToInt(): Cannot convert OBNAME to integer",
       "!ConvertToFloatingPoint(): Cannot convert OBNAME to floating point"},
      {24, H("07") + "CHANNEL" + H("020002") + "GR", 13, "CHANNEL 2&0&GR", "CHANNEL 2&0&GR",
       "!ConvertToInt(): Cannot convert OBJREF to integer",
       "!ConvertToFloatingPoint(): Cannot convert OBJREF to floating point"},
      {26, H("00"), 1, "0", "false", "0", "0"},
      {26, H("02"), 1, "2", "true", "2", "2"},
      {26, H("01"), 1, "1", "true", "1", "1"},
      {27, Bytes().ident("unit"), 5, "unit", "unit", "!ConvertToInt(): Cannot convert UNITS to integer",
       "!ConvertToFloatingPoint(): Cannot convert UNITS to floating point"},
      {22, H("C1000001"), 4, "!ConvertValueToString: Unknown Representation Code: 22", "16777217", "16777217",
       "16777217"},
      {22, H("8101"), 2, "!ConvertValueToString: Unknown Representation Code: 22", "257", "257", "257"},
  };
}

void CheckRow(CodeRow const& row) {
  SCOPED_TRACE("code " + std::to_string(row.code) + " bytes " + std::to_string(row.bytes.size()));
  ExactBuffer buffer(row.bytes);
  // A count of 1 makes ReadValue read a single element, so the distance the cursor moves is that
  // element's extent.
  DLIS_Value value(static_cast<REPRESENTATION_CODES>(row.code), 1);
  const char* p = buffer.begin();
  value.ReadValue(p, buffer.end());
  // The cursor must stop exactly after the value. If it stopped short or went too far, a reader
  // walking a record would lose its place for the next value.
  EXPECT_EQ(std::size_t(p - buffer.begin()), row.consumed);
  // ConvertValueToString reads from the raw buffer on its own, separately from the DLIS_Value, so
  // both decoders are checked against the same bytes.
  EXPECT_EQ(Try([&] { return DLIS_file::ConvertValueToString(buffer.begin(), uint8_t(row.code), buffer.end()); }),
            row.value_to_string);
  EXPECT_EQ(Try([&] { return value.ConvertToString(); }), row.text);
  EXPECT_EQ(Try([&] { return std::to_string(value.ConvertToInt()); }), row.as_int);
  EXPECT_EQ(Try([&] { return Num(value.ConvertToFloatingPoint()); }), row.as_fp);
}

TEST(DlisRepresentationCodes, EveryDecodedCodeReadsMeasuresAndConverts) {
  for (CodeRow const& row : CodeTable()) CheckRow(row);
}

// These calls use the cursor-level readers directly. They check the decoded DTIME fields, that
// ReadUVARI moves the cursor by the value's length, and how Length functions measure runs of
// elements.
TEST(DlisRepresentationCodes, CursorReadersDecodeBigEndian) {
  const std::string b = H("79230F0E05090007");
  const char* p = b.data();
  const DLIS_Types::DTIME t = DLIS_file::ReadDTIME(p, b.data() + b.size());
  // The year field holds 121 for the same bytes that print as 2021 in the table, so the text form
  // adds 1900 to it. The all-zero row prints 1900 for that reason.
  EXPECT_EQ(t.year, 121);
  EXPECT_EQ(t.time_zone, 2);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 15);
  EXPECT_EQ(t.millisecond, 7);
  const std::string u = H("BFFF");
  p = u.data();
  EXPECT_EQ(DLIS_file::ReadUVARI(p, u.data() + 2), 16383u);
  EXPECT_EQ(p, u.data() + 2);
  const std::string two = H("010005") + "DEPTH" + H("010005") + "DEPTH";
  // Each OBNAME here takes 3 + 5 = 8 bytes, so measuring one gives 8 and measuring two gives 16.
  EXPECT_EQ(DLIS_file::LengthOBNAME(two.data(), 1, two.data() + two.size()), 8u);
  EXPECT_EQ(DLIS_file::LengthOBNAME(two.data(), 2, two.data() + two.size()), 16u);
  // A count of zero measures as zero bytes, even with null or empty ranges.
  EXPECT_EQ(DLIS_file::LengthIDENT(nullptr, 0, nullptr), 0u);
  EXPECT_EQ(DLIS_file::LengthUVARI(u.data(), 0, u.data()), 0u);
}

// Value bytes of the one-channel files, one per code, at the start of their frame data.
TEST(DlisRepresentationCodes, ValuesOfTheOneCodeFiles) {
  // Each row names a file whose first two characters are the code. The row gives the bytes its one
  // value takes and what the two conversions give.
  struct Row {
    const char* file;
    std::size_t consumed;
    std::string text;  // ConvertToString, or "!" + error
    std::string fp;    // ConvertToFloatingPoint, or "!" + error
  };
  // Codes without a decoder are still read to their full extent, but each conversion throws this
  // message followed by the code.
  const std::string unsupported = "!ConvertToFloatingPoint(): Unsupported representation code: ";
  const std::vector<Row> rows = {
      {"01-fshort", 2, "!ConvertToString(): Unsupported representation code: 1", unsupported + "1"},
      {"02-fsingl", 4, "5.500000", "5.5"},
      {"03-fsing1", 8, "!ConvertToString(): Unsupported representation code: 3", unsupported + "3"},
      {"04-fsing2", 12, "!ConvertToString(): Unsupported representation code: 4", unsupported + "4"},
      {"05-isingl", 4, "!ConvertToString(): Unsupported representation code: 5", unsupported + "5"},
      {"06-vsingl", 4, "!ConvertToString(): Unsupported representation code: 6", unsupported + "6"},
      {"07-fdoubl", 8, "900000000000000.500000", "900000000000000.5"},
      {"08-fdoub1", 16, "!ConvertToString(): Unsupported representation code: 8", unsupported + "8"},
      {"09-fdoub2", 24, "!ConvertToString(): Unsupported representation code: 9", unsupported + "9"},
      {"10-csingl", 8, "!ConvertToString(): Unsupported representation code: 10", unsupported + "10"},
      {"11-cdoubl", 16, "!ConvertToString(): Unsupported representation code: 11", unsupported + "11"},
      {"12-sshort", 1, "89", "89"},
      {"13-snorm", 2, "-153", "-153"},
      {"14-slong", 4, "2147483647", "2147483647"},
      {"15-ushort", 1, "6", "6"},
      {"16-unorm", 2, "32921", "32921"},
      {"17-ulong", 4, "1", "1"},
      {"18-uvari", 2, "257", "257"},
      {"19-ident", 6, "VALUE", "!ConvertToFloatingPoint(): Cannot convert IDENT to floating point"},
      {"20-ascii", 20, "Thou shalt not kill", "0"},
      {"21-dtime", 8, "1971-03-21 18:04:14.386 +0",
       "!ConvertToFloatingPoint(): Cannot convert DTIME to floating point"},
      {"22-origin", 4, "16777217", "16777217"},
      {"23-obname", 11, "18&5&OBNAME_I", "!ConvertToFloatingPoint(): Cannot convert OBNAME to floating point"},
      {"24-objref", 25, "OBJREF_I 25&3&OBJREF_OBNAME",
       "!ConvertToFloatingPoint(): Cannot convert OBJREF to floating point"},
      {"25-attref", 43, "!ConvertToString(): Unsupported representation code: 25", unsupported + "25"},
      {"26-status", 1, "true", "1"},
      {"27-units", 5, "unit", "!ConvertToFloatingPoint(): Cannot convert UNITS to floating point"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.file);
    const std::string bytes =
        ReadFileBytes(cxtest::DataPath(QString("dlis/reprcodes/%1.dlis").arg(row.file)).toStdString());
    // The value is read from byte 338 on. The file must hold at least that many bytes plus the
    // value's extent.
    ASSERT_GE(bytes.size(), 338 + row.consumed);
    // The leading two digits of the file name give the code, for example "07-fdoubl" gives 7.
    const unsigned code = unsigned(std::stoi(std::string(row.file).substr(0, 2)));
    // Only the bytes from offset 338 on are copied, so the buffer starts at the value.
    ExactBuffer buffer(bytes.substr(338));
    DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
    const char* p = buffer.begin();
    value.ReadValue(p, buffer.end());
    EXPECT_EQ(std::size_t(p - buffer.begin()), row.consumed);
    EXPECT_EQ(Try([&] { return value.ConvertToString(); }), row.text);
    EXPECT_EQ(Try([&] { return Num(value.ConvertToFloatingPoint()); }), row.fp);
  }
}

// Each value is read once from a buffer of exactly its size, and once from a buffer one byte
// shorter.
TEST(DlisRepresentationCodes, ReadsStopAtTheEndOfTheRecord) {
  // Every variable-size code and one fixed-size code, one byte short.
  const std::vector<std::pair<unsigned, std::string>> values = {
      {18, H("C0004000")}, {22, H("8101")}, {19, Bytes().ident("DEPTH")}, {27, Bytes().ident("m")},
      {20, H("8100") + std::string(256, 'a')}, {23, Bytes().obname(1, 0, "DEPTH")},
      {24, Bytes().objref("CHANNEL", 2, 0, "GR")}, {25, Bytes().ident("L").obname(1, 0, "X").ident("C")},
      {7, H("C08F3A0000000000")}};
  for (auto const& [code, bytes] : values) {
    SCOPED_TRACE("code " + std::to_string(code));
    ExactBuffer whole(bytes);
    ExactBuffer shorter(bytes.substr(0, bytes.size() - 1));
    DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
    const char* p = whole.begin();
    value.ReadValue(p, whole.end());
    // With the whole buffer, the read must end exactly at its end.
    EXPECT_EQ(p, whole.end());
    p = shorter.begin();
    EXPECT_EQ(Try([&] {
                value.ReadValue(p, shorter.end());
                return std::string();
              }),
              "!ReadValue: value of representation code " + std::to_string(code) +
                  " extends beyond the end of the logical record");
    // A failed read leaves the cursor where it was, so the caller can still report the position of
    // the value that did not fit.
    EXPECT_EQ(p, shorter.begin());
    // Codes 22 and 25 are left out of the ConvertValueToString check. The table above shows that
    // it does not know code 22.
    if (code != 22 && code != 25) {
      const std::string text = Try([&] { return DLIS_file::ConvertValueToString(shorter.begin(), uint8_t(code), shorter.end()); });
      EXPECT_NE(text.find("extends beyond the end of the logical record"), std::string::npos) << text;
    }
  }
  // A count whose extent would wrap in 32 bits.
  ExactBuffer sixteen(std::string(16, '\0'));
  // The 536870912 elements take 8 bytes each, which is 4294967296 bytes, or 2^32. In 32 bits that
  // is 0, and it would wrongly fit in 16 bytes. The read must throw instead.
  DLIS_Value huge(DLIS_file::FDOUBL, 536870912u);
  const char* p = sixteen.begin();
  EXPECT_THROW(huge.ReadValue(p, sixteen.end()), std::invalid_argument);
}

// Codes with no decoder have fixed extents, from 2 bytes for code 1 up to 24 bytes for code 9. The
// buffer of 24 zero bytes covers the largest of them. Reading moves past these bytes, but both
// numeric conversions refuse them.
TEST(DlisRepresentationCodes, UnmeasurableCodesAndFloatingCodeExtents) {
  const std::map<unsigned, std::size_t> extents = {{1, 2}, {3, 8}, {4, 12}, {5, 4}, {6, 4},
                                                   {8, 16}, {9, 24}, {10, 8}, {11, 16}};
  ExactBuffer zeros(std::string(24, '\0'));
  for (auto const& [code, size] : extents) {
    DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
    const char* p = zeros.begin();
    value.ReadValue(p, zeros.end());
    EXPECT_EQ(std::size_t(p - zeros.begin()), size) << code;
    EXPECT_EQ(Try([&] { return Num(value.ConvertToFloatingPoint()); }),
              "!ConvertToFloatingPoint(): Unsupported representation code: " + std::to_string(code));
    EXPECT_EQ(Try([&] { return std::to_string(value.ConvertToInt()); }),
              "!ConvertToInt(): Unsupported representation code: " + std::to_string(code));
  }
  // Codes 0, 28 and 255 have no extent at all, so ReadValue itself throws and nothing is consumed.
  for (unsigned code : {0u, 28u, 255u}) {
    DLIS_Value value(static_cast<REPRESENTATION_CODES>(code), 1);
    const char* p = zeros.begin();
    EXPECT_EQ(Try([&] {
                value.ReadValue(p, zeros.end());
                return std::string();
              }),
              "!Unknown representatation code: " + std::to_string(code));
  }
}

}  // namespace
