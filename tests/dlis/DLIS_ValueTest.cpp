/*
 * Tests DLIS_Value by reading values of a given representation code and element count from
 * exact-size buffers built with Bytes. It then checks the string, integer, floating-point, double,
 * OBNAME and DTIME conversions and the errors they throw. Failures are caught through Try, and the
 * expected texts begin with "!" followed by the exception message, so each outcome is compared as
 * one string. The last test covers OBNAME equality and ordering, and the text forms of OBNAME,
 * OBJREF and DTIME.
 */
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_Types.h"
#include "dlis/DLIS_Value.h"

#include <gtest/gtest.h>


using namespace dlistest;

namespace {

// Reads from the buffer's first byte up to its end. The advanced cursor is dropped, so tests that
// need the end position call ReadValue themselves, as the FSINGL and IDENT cases below do.
DLIS_Value Read(DLIS_file::REPRESENTATION_CODES code, uint32_t count, ExactBuffer const& b) {
  DLIS_Value v(code, count);
  const char* p = b.begin();
  v.ReadValue(p, b.end());
  return v;
}

// A value of several elements prints in list form. ConvertToInt takes the first element, and the
// product over 1, 2, 3 is 6.
TEST(DlisValue, SeveralElements) {
  // Three bytes below 0x80, read as three one-byte UVARI elements 1, 2 and 3.
  ExactBuffer uvari(Bytes().hex("010203"));
  const DLIS_Value v = Read(DLIS_file::UVARI, 3, uvari);
  EXPECT_EQ(v.ConvertToString(), "[1, 2, 3]");
  EXPECT_EQ(v.ConvertToInt(), 1);
  EXPECT_EQ(CalculateIntValueProduct(v), 6);

  // A count of zero consumes nothing from the one-byte buffer. The string is "[]" and the product
  // of no elements is expected to be 0, not 1.
  ExactBuffer none(std::string("x"));
  const DLIS_Value empty = Read(DLIS_file::UVARI, 0, none);
  EXPECT_EQ(empty.ConvertToString(), "[]");
  EXPECT_EQ(CalculateIntValueProduct(empty), 0);

  ExactBuffer two(Bytes().fdoubl(1.5).fdoubl(-2.25));
  const DLIS_Value d = Read(DLIS_file::FDOUBL, 2, two);
  // Starting from a null cursor, each ConvertToString(p) call converts the next element and
  // advances p. After two 8-byte FDOUBLs, p sits 16 bytes past the start.
  const char* p = nullptr;
  EXPECT_EQ(d.ConvertToString(p), "1.500000");
  EXPECT_EQ(d.ConvertToString(p), "-2.250000");
  EXPECT_EQ(p, two.begin() + 16);
  EXPECT_THROW(d.ConvertToString(p), std::invalid_argument);  // a third element is past the value's bytes

  // Two four-byte UVARIs of 65536 give 65536 × 65536 = 4294967296, one past the 32-bit unsigned
  // range. The call is expected to fail, and only the first 28 characters of the message are
  // compared.
  ExactBuffer wide(Bytes().uvari4(65536).uvari4(65536));
  EXPECT_EQ(Try([&] { return std::to_string(CalculateIntValueProduct(Read(DLIS_file::UVARI, 2, wide))); })
                .substr(0, 28),
            "!CalculateIntValueProduct():");

  // Three 4-byte FSINGLs followed by one spare byte. Reading must stop at 3 × 4 = 12 bytes and
  // leave the spare byte unread.
  ExactBuffer fsingl(Bytes().fsingl(1).fsingl(2).fsingl(3).u8(0));
  p = fsingl.begin();
  DLIS_Value three(DLIS_file::FSINGL, 3);
  three.ReadValue(p, fsingl.end());
  EXPECT_EQ(p, fsingl.begin() + 12);
  // Each IDENT is read as a length byte plus its characters. "ABC" then "" therefore ends at 1 + 3
  // + 1 = 5 bytes.
  ExactBuffer idents(Bytes().ident("ABC").ident(""));
  p = idents.begin();
  DLIS_Value names(DLIS_file::IDENT, 2);
  names.ReadValue(p, idents.end());
  EXPECT_EQ(p, idents.begin() + 5);
}

// Each row holds one element and its expected integer and floating-point text, or the "!" error
// text.
TEST(DlisValue, NumericAndTextConversions) {
  struct Row {
    DLIS_file::REPRESENTATION_CODES code;
    std::string bytes;
    std::string as_int;
    std::string as_fp;
  };
  // Worked cases. -2.7 truncates to -2, while 3.0e10 and NaN fall outside int and give
  // -2147483648. ASCII skips leading spaces and reads a leading number, so "  42abc" gives 42 and
  // "abc" gives 0. "1.5e3" gives 1 as an integer but 1500 as floating point. "99999999999" gives 0
  // as an integer but exact as floating point. IDENT "12abc" gives 12 but refuses floating point.
  const std::vector<Row> rows = {
      {DLIS_file::FDOUBL, Bytes().fdoubl(-2.7), "-2", "-2.7000000000000002"},
      {DLIS_file::FDOUBL, Bytes().fdoubl(3.0e10), "-2147483648", "30000000000"},
      {DLIS_file::FSINGL, Bytes().fsingl(std::nanf("")), "-2147483648", "nan"},
      {DLIS_file::ASCII, Bytes().ascii("  42abc"), "42", "42"},
      {DLIS_file::ASCII, Bytes().ascii("abc"), "0", "0"},
      {DLIS_file::ASCII, Bytes().ascii("99999999999"), "0", "99999999999"},
      {DLIS_file::ASCII, Bytes().ascii("1.5e3"), "1", "1500"},
      {DLIS_file::ASCII, Bytes().ascii("x"), "0", "0"},
      {DLIS_file::ASCII, Bytes().ascii("1e999"), "1", "0"},
      {DLIS_file::IDENT, Bytes().ident("12abc"), "12", "!ConvertToFloatingPoint(): Cannot convert IDENT to floating point"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.bytes);
    ExactBuffer b(row.bytes);
    const DLIS_Value v = Read(row.code, 1, b);
    // Compared as strings, so a NaN result can match its "nan" text.
    EXPECT_EQ(Try([&] { return std::to_string(v.ConvertToInt()); }), row.as_int);
    EXPECT_EQ(Try([&] { return Num(v.ConvertToFloatingPoint()); }), row.as_fp);
  }
}

// A value that was never read has no data. ConvertToInt gives 0, ConvertToString gives "" and
// OBNAME gives zeros ("0&0&"). The floating-point, double and DTIME conversions throw, naming
// their full signature.
TEST(DlisValue, ValueWithoutDataAndConvertToDouble) {
  const DLIS_Value none(DLIS_file::OBNAME, 1);
  const char* p = nullptr;
  EXPECT_EQ(none.ConvertToInt(), 0);
  EXPECT_EQ(none.ConvertToString(), "");
  EXPECT_EQ(DLIS_Types::ToString(none.ConvertToOBNAME(p)), "0&0&");
  EXPECT_EQ(Try([&] { return Num(none.ConvertToFloatingPoint()); }),
            "!DLIS_Types::LogDataType DLIS_Value::ConvertToFloatingPoint(const char*&) const: Trying to convert null "
            "pointer value.");
  EXPECT_EQ(Try([&] { return Num(none.ConvertToDouble(p)); }),
            "!double DLIS_Value::ConvertToDouble(const char*&) const: Trying to convert null pointer value.");
  EXPECT_EQ(Try([&] { return DLIS_Types::ToString(none.ConvertToDTIME(p)); }),
            "!DLIS_Types::DTIME DLIS_Value::ConvertToDTIME(const char*&) const: Trying to convert null pointer value.");
  // Reading from a null cursor throws in the same way.
  DLIS_Value reader(DLIS_file::IDENT, 1);
  EXPECT_EQ(Try([&] {
              reader.ReadValue(p, nullptr);
              return std::string();
            }),
            "!void DLIS_Value::ReadValue(const char*&): Trying to convert null pointer value.");

  struct Row {
    DLIS_file::REPRESENTATION_CODES code;
    std::string bytes;
    std::string as_double;
  };
  // ConvertToDouble per code. ULONG FFFFFFFF stays unsigned (4294967295). The FSHORT and UNITS
  // errors come from ConvertToFloatingPoint, the others from ConvertToDouble itself.
  const std::vector<Row> rows = {
      {DLIS_file::FSINGL, Bytes().fsingl(0.5), "0.5"},
      {DLIS_file::ULONG, Bytes().hex("FFFFFFFF"), "4294967295"},
      {DLIS_file::FSHORT, Bytes().hex("0000"), "!ConvertToFloatingPoint(): Unsupported representation code: 1"},
      {DLIS_file::FSING1, Bytes().hex("0000000000000000"), "!ConvertToDouble(): Unsupported representation code: 3"},
      {DLIS_file::DTIME, Bytes().hex("0000000000000000"), "!ConvertToDouble(): Cannot convert DTIME to double"},
      {DLIS_file::ORIGIN, Bytes().hex("01"), "!ConvertToDouble(): Cannot convert ORIGIN to double"},
      {DLIS_file::OBJREF, Bytes().objref("T", 0, 0, "X"), "!ConvertToDouble(): Cannot convert OBJREF to double"},
      {DLIS_file::STATUS, Bytes().hex("01"), "!ConvertToDouble(): Cannot convert STATUS to double"},
      {DLIS_file::UNITS, Bytes().ident("m"), "!ConvertToFloatingPoint(): Cannot convert UNITS to floating point"},
  };
  for (Row const& row : rows) {
    ExactBuffer b(row.bytes);
    const DLIS_Value v = Read(row.code, 1, b);
    const char* q = nullptr;
    // A fresh null cursor per row makes each conversion start at the first element, and the
    // streamed code names a failing row.
    EXPECT_EQ(Try([&] { return Num(v.ConvertToDouble(q)); }), row.as_double) << unsigned(row.code);
  }
  // An IDENT value, code 19 in the messages, converts neither to OBNAME nor to DTIME.
  ExactBuffer ident(Bytes().ident("X"));
  const DLIS_Value v = Read(DLIS_file::IDENT, 1, ident);
  EXPECT_EQ(Try([&] { return DLIS_Types::ToString(v.ConvertToOBNAME(p)); }),
            "!ConvertToOBNAME(): Cannot convert representation code: 19 to OBNAME");
  EXPECT_EQ(Try([&] { return DLIS_Types::ToString(v.ConvertToDTIME(p)); }),
            "!ConvertToDTIME(): Cannot convert representation code: 19 to DTIME");
}

// OBNAME equality is exact, so case and a trailing space both count. Order goes by origin, then
// copy, then identifier compared byte by byte: a prefix sorts first, "Z" sorts before "a", and "z"
// sorts before byte 0xE9, which is therefore taken as unsigned.
TEST(DlisTypes, OrderEqualityAndTextForms) {
  using DLIS_Types::OBNAME;
  auto N = [](uint32_t o, unsigned c, std::string id) { return OBNAME{o, uint8_t(c), id}; };
  EXPECT_EQ(N(1, 0, "DEPTH"), N(1, 0, "DEPTH"));
  EXPECT_NE(N(1, 0, "DEPTH"), N(1, 0, "depth"));
  EXPECT_NE(N(1, 0, "DEPTH"), N(1, 0, "DEPTH "));
  const std::vector<std::pair<OBNAME, OBNAME>> ordered = {
      {N(1, 5, "Z"), N(2, 0, "A")}, {N(2, 0, "B"), N(2, 1, "A")}, {N(0, 0, "AB"), N(0, 0, "B")},
      {N(0, 0, "A"), N(0, 0, "AB")}, {N(0, 0, "Z"), N(0, 0, "a")}, {N(0, 0, "z"), N(0, 0, "\xE9")}};
  for (auto const& [a, b] : ordered) {
    EXPECT_TRUE(a < b) << DLIS_Types::ToString(a) << " < " << DLIS_Types::ToString(b);
    EXPECT_FALSE(b < a);
  }
  // The order is strict, so a name is not less than itself.
  EXPECT_FALSE(N(0, 0, "A") < N(0, 0, "A"));
  EXPECT_EQ(DLIS_Types::ToString(N(2, 0, "DEPTH")), "2&0&DEPTH");
  EXPECT_EQ(DLIS_Types::ToString(N(0, 255, "")), "0&255&");
  EXPECT_EQ(DLIS_Types::ToString(DLIS_Types::OBJREF{"CHANNEL", N(2, 0, "GR")}), "CHANNEL 2&0&GR");
  // A year of 255 prints as 2155, which is 1900 + 255. The month left at its default prints 00,
  // and day 200 is printed as stored.
  DLIS_Types::DTIME t;
  t.year = 255;
  t.day = 200;
  EXPECT_EQ(DLIS_Types::ToString(t), "2155-00-200 00:00:00.000 +0");
}

}  // namespace
