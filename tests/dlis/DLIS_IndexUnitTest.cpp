/*
 * Checks DLIS_IndexUnit, which turns unit text into one of six index units, converts values
 * between them and throws on failure. The second test checks how DLIS_File picks nominal and
 * preferred index units from small files built in memory. For files indexed in 0.1 in, the lookup
 * tries a 440-CHANNEL object named like the index channel, then one named DEPTH, then the ELZ
 * parameter.
 */
#include "DlisFileMaker.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"
#include "dlis/DLIS_IndexUnit.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace dlistest;

namespace {

TEST(DlisIndexUnit, TextsAndConversions) {
  // Each text is accepted in all lower or all upper case and written back in its lower form. Mixed
  // case, a leading blank and the empty text are refused, which the table marks with "!".
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"m", "m"}, {"M", "m"}, {"ft", "ft"}, {"FT", "ft"}, {"0.1 in", "0.1 in"}, {"0.1 IN", "0.1 in"},
      {"s", "s"}, {"S", "s"}, {"0.5 ms", "0.5 ms"}, {"0.5 MS", "0.5 ms"}, {"ms", "ms"}, {"MS", "ms"},
      {"Ft", "!"}, {"0.1 In", "!"}, {" m", "!"}, {"", "!"}, {"Ms", "!"}};
  for (auto const& [text, unit] : texts) {
    const std::string got = Try([&] { return DLIS_IndexUnit(text).ToString(); });
    EXPECT_EQ(got, unit == "!" ? "!Unknown unit provided to Unit constructor: " + text : unit) << text;
  }
  // 1 ft is 12 in, or 120 tenths of an inch. 1 m is 1 / 0.3048 = 3.280839895013123 ft, 3
  // half-milliseconds are 1.5 ms, and 1 s is 2000 half-milliseconds.
  EXPECT_EQ(DLIS_IndexUnit(Feet).ConvertTo(DLIS_IndexUnit(PointOneInch), 1.0), 120.0);
  EXPECT_EQ(DLIS_IndexUnit(Meter).ConvertTo(DLIS_IndexUnit(Feet), 1.0), 3.280839895013123);
  EXPECT_EQ(DLIS_IndexUnit(MilliSecond).ConvertTo(DLIS_IndexUnit(Second), 1.0), 0.001);
  EXPECT_EQ(DLIS_IndexUnit(PointFiveMilliSecond).ConvertTo(DLIS_IndexUnit(MilliSecond), 3.0), 1.5);
  EXPECT_EQ(DLIS_IndexUnit(Second).ConvertTo(DLIS_IndexUnit(PointFiveMilliSecond), 1.0), 2000.0);
  // Depth and time units cannot be converted into each other.
  EXPECT_EQ(Try([] { return Num(DLIS_IndexUnit(Meter).ConvertTo(DLIS_IndexUnit(Second), 1.0)); }),
            "!Cannot convert unit to second");
  // An enumerator value outside the six known units prints as empty text, is not a depth unit, and
  // cannot be converted either to or from another unit.
  const DLIS_IndexUnit seven(static_cast<DlisIndexUnits>(7));
  EXPECT_EQ(seven.ToString(), "");
  EXPECT_FALSE(seven.IsDepthUnit());
  const std::vector<std::pair<DlisIndexUnits, std::string>> targets = {
      {Meter, "Cannot convert unit to meter"}, {Feet, "Cannot convert unit to ft"},
      {PointOneInch, "Cannot convert unit to 0.1 in"}, {Second, "Cannot convert unit to second"},
      {MilliSecond, "Cannot convert unit to millisecond"},
      {PointFiveMilliSecond, "Cannot convert unit to 0.5 millisecond"}};
  for (auto const& [target, text] : targets)
    EXPECT_EQ(Try([&] { return Num(seven.ConvertTo(DLIS_IndexUnit(target), 1.0)); }), "!" + text);
  EXPECT_EQ(Try([&] { return Num(DLIS_IndexUnit(Meter).ConvertTo(seven, 1.0)); }),
            "!ConvertTo: Unknown target unit(not m, ft or S, 0.1 in, ms, 0.5 ms)");
  // Streaming prints the same text as ToString.
  std::ostringstream os;
  os << DLIS_IndexUnit(PointOneInch);
  EXPECT_EQ(os.str(), "0.1 in");
}

// The nominal index unit of files indexed in 0.1 in or ms.
TEST(DlisIndexUnit, NominalUnitLookup) {
  QTemporaryDir dir;
  int count = 0;
  // Builds a file with origin 7, index channel TDEP in the given units, frame F and the extra
  // sets. Sets beginning with the given byte prefix go into type 130 records; all others go into
  // type 5 records.
  auto open = [&](std::string const& index_units, std::vector<std::string> const& more) {
    FileBuilder builder;
    builder.AddRecord(true, 1, OriginSet(7));
    const std::vector<ChannelSpec> channels = {{"TDEP", 2, {1}, index_units}};
    builder.AddRecord(true, 3, ChannelSet(channels));
    builder.AddRecord(true, 4, FrameSet("F", channels));
    for (std::string const& body : more) builder.AddRecord(true, body.rfind("\xF0\x0B" "440", 0) == 0 ? 130 : 5, body);
    const std::string path = dir.filePath(QString("n%1.dlis").arg(++count)).toStdString();
    WriteFile(path, builder.Finish());
    return std::make_unique<DLIS_File>(path);
  };
  auto slb = [](std::string const& name, std::string const& units) {
    return ObjectSet("440-CHANNEL", name, {{"DISPLAY-UNITS", 19, Bytes().ident(units)}});
  };
  // ELZ is written with origin 7 and the given copy number; the rows below show that only copy 0
  // counts.
  auto elz = [](unsigned copy, std::string const& units) {
    return ObjectSet("PARAMETER", "ELZ", {{"VALUES", 2, Bytes().fsingl(1), 1, units}}, 7, copy);
  };
  const std::string kUnknownF =
      "!The index channel TDEP of frame F has the unit \"F\", which the converter does not know; it knows m, ft, "
      "0.1 in, s, 0.5 ms and ms";
  struct Row {
    const char* name;
    std::string index_units;
    std::vector<std::string> records;
    std::string nominal;
  };
  // The lookup stops at the first match even when its display units are empty, so the empty TDEP
  // entry fails although DEPTH and ELZ are present. An index in m needs no lookup, and an unknown
  // index unit fails with kUnknownF.
  const std::vector<Row> rows = {
      {"named like the index", "0.1 in", {slb("TDEP", "ft"), slb("DEPTH", "m")}, "ft"},
      {"DEPTH", "0.1 in", {slb("DEPTH", "m")}, "m"},
      {"empty display units", "0.1 in", {slb("TDEP", ""), slb("DEPTH", "m"), elz(0, "m")},
       "!Cannot find Nominel Depth unit for Schlumberger files"},
      {"ELZ", "0.1 in", {elz(0, "ft")}, "ft"},
      {"ELZ copy 1", "0.1 in", {elz(1, "ft")}, "!Cannot find Nominel Depth unit for Schlumberger files"},
      {"metres need no lookup", "m", {}, "m"},
      {"F", "F", {}, kUnknownF},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    auto file = open(row.index_units, row.records);
    EXPECT_EQ(Try([&] { return file->GetNominalIndexUnit().ToString(); }), row.nominal);
  }
  auto inch = open("0.1 in", {slb("TDEP", "ft")});
  EXPECT_EQ(inch->GetPreferredIndexUnit().ToString(), "ft");
  // With the nominal unit ft, 0.1 in converts by 1 / 120 = 0.008333333333333333.
  EXPECT_EQ(inch->GetIndexConversionFactor(), 0.008333333333333333);
  auto ms = open("ms", {});
  // For a time index, the preferred unit is s without any nominal lookup; the nominal lookup
  // itself still fails for this file.
  EXPECT_EQ(ms->GetPreferredIndexUnit().ToString(), "s");
  EXPECT_EQ(ms->GetIndexConversionFactor(), 0.001);
  EXPECT_EQ(Try([&] { return ms->GetNominalIndexUnit().ToString(); }),
            "!Cannot find Nominel Depth unit for Schlumberger files");
  auto f = open("F", {});
  // An unknown index unit makes every call that needs the conversion factor fail.
  EXPECT_EQ(Try([&] { return Num(f->GetIndexConversionFactor()); }), kUnknownF);
  EXPECT_EQ(Try([&] { return Num(f->GetMinIndex_PreferredUnit()); }), kUnknownF);
}

}  // namespace
