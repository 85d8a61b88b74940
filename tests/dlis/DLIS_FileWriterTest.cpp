/*
 * Builds small DLIS files in memory from lists of logical records, writes each one to a temporary
 * directory and opens it with DLIS_File or LogicalRecords. The tests then check how headers,
 * frames, channels and frame data are read. Each Record becomes one logical record through
 * FileBuilder: E makes an explicitly formatted record, and F makes an indirectly formatted one of
 * type 0 unless another type is given. Errors are checked through Try, whose text begins with "!"
 * when the code under test throws. The expected messages are compared whole, so any change in
 * wording fails these tests.
 */
#include "DlisFileMaker.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace dlistest;

namespace {

using Strings = std::vector<std::string>;

// One logical record to write: whether it is explicitly formatted, its logical record type, its
// body bytes, and extra attribute bits passed on to FileBuilder::AddRecord. The tests set 0x10 in
// those bits for encrypted records.
struct Record {
  bool eflr;
  unsigned type;
  std::string body;
  unsigned extra_attributes = 0;
};

Record E(unsigned type, std::string body) { return {true, type, std::move(body)}; }
Record F(std::string body, unsigned type = 0) { return {false, type, std::move(body)}; }

class DlisFileWriter : public ::testing::Test {
 protected:
  // Each call writes a new file (f1.dlis, f2.dlis and so on), so files opened earlier in a test
  // stay valid; count_ then names the file written last.
  std::string Write(std::vector<Record> const& records) {
    FileBuilder builder;
    for (Record const& r : records) builder.AddRecord(r.eflr, r.type, r.body, r.extra_attributes);
    return WriteFile(dir_.filePath(QString("f%1.dlis").arg(++count_)).toStdString(), builder.Finish());
  }
  std::unique_ptr<DLIS_File> Open(std::vector<Record> const& records) {
    return std::make_unique<DLIS_File>(Write(records));
  }
  // Returns "opened" when the constructor succeeds, and otherwise the error text from Try.
  std::string OpenError(std::vector<Record> const& records) {
    const std::string path = Write(records);
    return Try([&] {
      DLIS_File file(path);
      return std::string("opened");
    });
  }
  QTemporaryDir dir_;
  int count_ = 0;
};

// Builds an OBNAME from identifier, origin and copy number; error texts print it as
// origin&copy&identifier.
DLIS_Types::OBNAME N(std::string const& id, uint32_t origin = 0, unsigned copy = 0) {
  return DLIS_Types::OBNAME{origin, uint8_t(copy), id};
}


std::vector<DLIS_Types::OBNAME> channels_of(std::vector<ChannelSpec> const& channels) {
  std::vector<DLIS_Types::OBNAME> names;
  for (ChannelSpec const& c : channels) names.push_back(N(c.id, c.origin, c.copy));
  return names;
}

// B has representation code 2 and one dimension of 3, so it fills three columns; A and C are
// single values.
const std::vector<ChannelSpec> kABC = {{"A"}, {"B", 2, {3}}, {"C"}};

TEST_F(DlisFileWriter, ColumnLayoutAndSelection) {
  auto file = Open({E(0, FileHeaderSet()), E(3, ChannelSet(kABC)), E(4, FrameSet("F", kABC)),
                    F(FrameData("F", 1, Fsingls({1, 2, 3, 4, 5}))), F(FrameData("F", 2, Fsingls({2, 6, 7, 8, 9})))});
  // A multi-valued channel gets one name per element, indexed from 0 after its identifier.
  EXPECT_EQ(file->GenerateChannelNames("F"), (Strings{"A", "B[0]", "B[1]", "B[2]", "C"}));
  // The selection lists C before B and leaves A out.
  EFLR_Array::ChannelSelection selection{{"F", {N("C"), N("B")}}};
  {
    // Reads only the header records of a separate file so the EFLR_Array can be queried directly;
    // the braces end its lifetime before the data pass.
    LogicalRecords records(Write({E(3, ChannelSet(kABC)), E(4, FrameSet("F", kABC)), E(4, FrameSet("G", kABC))}));
    records.ReadHeader();
    EFLR_Array const& eflrs = records.GetEFLRs();
    // Column positions count every element of every channel in frame order: A is 0, B takes 1 to 3
    // and C is 4. The result keeps the order of the selection.
    EXPECT_EQ(eflrs.GenerateChannelIndices(selection).at("F"), (std::vector<uint64_t>{4, 1, 2, 3}));
    // A frame selected with no channels maps to an empty list instead of being dropped.
    EXPECT_EQ(eflrs.GenerateChannelIndices({{"F", {N("C")}}, {"G", {}}}),
              (EFLR_Array::ColumnIndexMap{{"F", {4}}, {"G", {}}}));
    // The codes are given per column, not per channel, so the three channels yield five entries.
    EXPECT_EQ(eflrs.GenerateRepresentationCodeSequence("F"), (std::vector<uint8_t>{2, 2, 2, 2, 2}));
  }
  // The positions follow the selection (4, 1, 2, 3); the data pass fills every listed column.
  file->ReadData(selection);
  auto const& columns = file->GetLogData().at("F");
  // Column 0 (A) was not selected, so it stays empty even though the frame data held 1 and 2
  // there.
  EXPECT_TRUE(columns[0].empty());
  // The rows were 1,2,3,4,5 and 2,6,7,8,9, so B[0] collects 2 and 6, B[2] collects 4 and 8, and C
  // collects 5 and 9.
  EXPECT_EQ(columns[1], (std::vector<double>{2, 6}));
  EXPECT_EQ(columns[3], (std::vector<double>{4, 8}));
  EXPECT_EQ(columns[4], (std::vector<double>{5, 9}));

  auto again = Open({E(3, ChannelSet(kABC)), E(4, FrameSet("F", kABC))});
  EXPECT_EQ(Try([&] {
              // N("A", 1) differs from the declared A only in its origin, and that is enough for
              // the lookup to fail.
              again->ReadData({{"F", {N("A", 1)}}});
              return std::string();
            }),
            "!GenerateChannelIndices: Cannot find channel in DLIS file");
  EXPECT_EQ(Try([&] {
              // An unknown frame name fails in the map lookup before any channel is looked at.
              again->ReadData({{"G", {}}});
              return std::string();
            }),
            "!Unknown key-identifier used in map.at(). Identifier: G");
}

TEST_F(DlisFileWriter, IndexChannelAndUnfiledRecords) {
  const std::vector<ChannelSpec> channels = {{"T60"}, {"T1000"}, {"X"}};
  // The channel sets placed in records of types 2, 7, 11 and 200 are read, but their objects are
  // not filed as channels.
  auto file = Open({E(3, ChannelSet(channels)), E(4, FrameSet("60B", {channels[0], channels[2]})),
                    E(4, FrameSet("1000B", {channels[1], channels[2]})),
                    E(2, ChannelSet({{"AXIS-TYPE"}})), E(7, ChannelSet({{"SEVEN"}})), E(11, ChannelSet({{"ELEVEN"}})),
                    E(200, ChannelSet({{"PRIVATE"}}))});
  // The expected index channel is T1000, the first channel of the second frame 1000B, not T60 of
  // the first frame.
  EXPECT_EQ(file->GetActualIndexChannel().name.identifier, "T1000");
  for (const char* id : {"AXIS-TYPE", "SEVEN", "ELEVEN", "PRIVATE"})
    EXPECT_THROW(file->GetChannel(N(id)), std::invalid_argument) << id;
  // All seven explicitly formatted records are kept as text, including the four whose channels
  // were not filed.
  EXPECT_EQ(file->GetAllLogicalRecords_Text().size(), 7u);
}

TEST_F(DlisFileWriter, ChannelColumnNames) {
  struct Row {
    std::vector<uint32_t> dimension;
    Strings names;
  };
  // Each row pairs a dimension list with the column names it should produce. Any zero dimension
  // yields no columns, and dimensions of 1 add nothing. The first dimension becomes a bracketed
  // index and the second an underscore suffix, so {3, 2} gives six names, AB_0[0] to AB_1[2].
  const std::vector<Row> rows = {
      {{}, {"AB"}}, {{0}, {}}, {{0, 3}, {}}, {{2, 0}, {}}, {{1}, {"AB"}}, {{1, 1}, {"AB"}},
      {{3}, {"AB[0]", "AB[1]", "AB[2]"}}, {{3, 1}, {"AB[0]", "AB[1]", "AB[2]"}}, {{1, 3}, {"AB_0", "AB_1", "AB_2"}},
      {{3, 2}, {"AB_0[0]", "AB_0[1]", "AB_0[2]", "AB_1[0]", "AB_1[1]", "AB_1[2]"}},
  };
  for (Row const& row : rows) {
    auto file = Open({E(3, ChannelSet({{"AB", 2, row.dimension}}))});
    ChannelObject const& channel = file->GetChannel(N("AB"));
    EXPECT_EQ(channel.GenerateChannelNames(), row.names);
    // The count of separate values always equals the number of names, the product of the non-empty
    // dimensions.
    EXPECT_EQ(channel.CalculateNumberOfSeparateValues(), int64_t(row.names.size()));
  }
  // Dimensions whose rows no file could hold fail when the frame is laid out, allocating nothing large.
  for (std::vector<uint32_t> dims : {std::vector<uint32_t>{40000, 40000}, std::vector<uint32_t>{65536, 65536}}) {
    // 40000 × 40000 is 1.6 billion values per row. 65536 × 65536 is 2^32, which wraps to 0 in
    // 32-bit arithmetic, yet it must give the same error instead of an empty row.
    const std::vector<ChannelSpec> big = {{"I"}, {"BIG", 2, dims}};
    const std::string error = OpenError({E(3, ChannelSet(big)), E(4, FrameSet("F", big))});
    // The message quotes the size of the file just written. OpenError incremented count_, so
    // rebuilding the name from count_ finds that file.
    EXPECT_EQ(error, "!Frame F has more values per row than the DLIS file has bytes (" +
                         std::to_string(std::filesystem::file_size(dir_.filePath(QString("f%1.dlis").arg(count_)).toStdString())) + ")");
  }
}

TEST_F(DlisFileWriter, ObjectAttributes) {
  // A REPRESENTATION-CODE written as 258 is read back as 2, which is 258 modulo 256. Of the two
  // PROPERTIES values, only the first, P1, is kept.
  const std::string code258 =
      ObjectSet("CHANNEL", "R", {{"REPRESENTATION-CODE", 18, Bytes().uvari(258)}, {"AXIS", 19, Bytes().ident("x")},
                                 {"PROPERTIES", 19, Bytes().ident("P1").ident("P2"), 2}});
  const std::string spacing = AttributeComponent(std::string("SPACING"), std::nullopt, 2u, std::string("m"),
                                                 Bytes().fsingl(-0.5).str());
  // STATUS is written as the 16-bit value 257, and the test below expects ToolObject to hold 1.
  const std::string tool = ObjectSet("TOOL", "TL", {{"STATUS", 16, Bytes().u16(257)}});
  // In a type 128 record, the 440-CHANNEL offset of 1.5 with units m becomes the text "1.500000
  // m", and the unknown private attribute is accepted.
  const std::string slb = ObjectSet("440-CHANNEL", "S", {{"TOOL_STRING_MEASURE_POINT_OFFSET", 2, Bytes().fsingl(1.5), 1, "m"},
                                                         {"PRIVATE-THING", 19, Bytes().ident("x")}});
  const std::string zone = ObjectSet("ZONE", "Z", {{"TOP", 2, Bytes().fsingl(1)}});
  const std::vector<ChannelSpec> r = {{"R"}};
  // The FRAME template declares SPACING and ENCRYPTED. The object gives SPACING as −0.5 m, and
  // GetFrameSpacing returns 0.5, its magnitude.
  const std::string frame = FrameSet("F", r, AttributeComponent(std::string("SPACING")) + AttributeComponent(std::string("ENCRYPTED")),
      AttributeComponent(std::nullopt, std::nullopt, 2u, std::string("m"), Bytes().fsingl(-0.5).str()) +
          AttributeComponent(std::nullopt, std::nullopt, 15u, std::nullopt, Bytes().u8(0).str()));
  auto file = Open({E(3, code258), E(4, frame), E(5, tool), E(5, zone), E(128, slb)});
  EXPECT_EQ(file->GetChannel(N("R")).REPRESENTATION_CODE, 2);
  EXPECT_EQ(file->GetChannel(N("R")).PROPERTIES, "P1");
  EXPECT_EQ(*file->GetFrameSpacing("F"), 0.5);
  EXPECT_EQ(file->GetFrame("F").SPACING_units, "m");
  EXPECT_EQ(file->Get_SLB_440_Channel("S").TOOL_STRING_MEASURE_POINT_OFFSET, "1.500000 m");
  // Asking for a 440-CHANNEL object that was never defined throws from the map lookup.
  EXPECT_EQ(Try([&] { return file->Get_SLB_440_Channel("DEPTH").DISPLAY_UNITS; }), "!map::at");
  {
    // Parses the TOOL set bytes directly through EFLR::ParseEFLR. Attribute bit 0x80 marks the
    // record as explicitly formatted, and record.data points into bytes, which lives until the
    // block ends.
    std::vector<char> bytes(tool.begin(), tool.end());
    LogicalRecordData record;
    record.data = bytes.data();
    record.length = uint32_t(bytes.size());
    record.segment_header.segment_attributes = 0x80;
    EFLR eflr;
    eflr.ParseEFLR(record);
    ToolObject parsed;
    parsed.ParseObjectComponentData(eflr.GetComponentVector().at(0));
    EXPECT_EQ(parsed.STATUS, 1);
  }

  struct Row {
    const char* name;
    unsigned type;
    std::string body;
    std::string error;
  };
  // BAD is a label that none of these object types accepts.
  const AttributeSpec bad{"BAD", 19, Bytes().ident("x")};
  // Each row is a one-record file that must fail with the given text. Labels are matched by exact
  // case, so "Units" is refused, and a set type that does not fit its record type is refused too.
  // The last frame names channel 0&1&MISSING, which no CHANNEL set defines.
  const std::vector<Row> rows = {
      {"channel", 3, ObjectSet("CHANNEL", "C", {bad}),
       "!Unsupported LABEL in CHANNL Logical Record OBJECT: BAD"},
      {"channel case", 3, ObjectSet("CHANNEL", "C", {{"Units", 19, Bytes().ident("m")}}),
       "!Unsupported LABEL in CHANNL Logical Record OBJECT: Units"},
      {"frame", 4, ObjectSet("FRAME", "F", {bad}), "!Incorrect LABEL in FRAME Logical Record OBJECT"},
      {"origin", 1, ObjectSet("ORIGIN", "O", {bad}), "!Incorrect LABEL in Origin Logical Record OBJECT"},
      {"tool", 5, ObjectSet("TOOL", "T", {bad}), "!Incorrect LABEL in TOOLS Logical Record OBJECT: BAD"},
      {"well", 1, ObjectSet("WELL-REFERENCE", "W", {bad}),
       "!Incorrect LABEL in Well Reference Logical Record OBJECT"},
      {"header", 0, ObjectSet("FILE-HEADER", "H", {bad}),
       "!Incorrect LABEL in FILE-HEADER Logical Record OBJECT"},
      {"header set", 0, OriginSet(1), "!Incorrect SetType in FLHR Logical Record"},
      {"origin set", 1, ChannelSet({{"X"}}), "!Incorrect SetType in ORIGIN Logical Record"},
      {"channel set", 3, OriginSet(1), "!Incorrect SetType in CHANNL Logical Record"},
      {"frame set", 4, ChannelSet({{"X"}}), "!Incorrect SetType in FRAME Logical Record"},
      {"frame before missing channel", 4, FrameSet("F", {{"MISSING", 2, {1}, "", 0, 1}}),
       "!Unknown key-identifier used in map.at(). Identifier: 0&1&MISSING"},
  };
  for (Row const& row : rows) EXPECT_EQ(OpenError({E(row.type, row.body)}), row.error) << row.name;
  // PATH sets in frame records and encrypted records of every kind change nothing.
  Record encrypted = E(3, "");
  // The 0x10 bit marks this empty type 3 record as encrypted, so its contents are ignored.
  encrypted.extra_attributes = 0x10;
  // A PATH set in a type 4 record defines no frame, and the encrypted record adds no channel, so
  // opening succeeds with no frames.
  auto quiet = Open({E(4, SetComponent("PATH") + ObjectComponent(0, 0, "P")), encrypted});
  EXPECT_TRUE(quiet->GetFrameNames().empty());
}

TEST_F(DlisFileWriter, OriginsAndRepeatedFrames) {
  // The first ORIGIN set, with origin 5, becomes the defining origin. The later origin 2 and a
  // WELL-REFERENCE object in another type 1 record leave it unchanged.
  auto file = Open({E(1, OriginSet(5)), E(1, OriginSet(2)), E(1, ObjectSet("WELL-REFERENCE", "W", {{"VERTICAL-ZERO", 19, Bytes().ident("KB")}}))});
  EXPECT_EQ(file->GetDefiningOrigin().name.origin, 5u);
  // A redundant copy of the defining origin keeps that role.
  auto redundant = Open({E(1, OriginSet(5)), E(1, OriginSet(2)), E(1, OriginSet(5))});
  EXPECT_EQ(redundant->GetDefiningOrigin().name.origin, 5u);

  // ARR has representation code 7 and dimensions 3 by 4, which is 12 values, so frame W has 2 + 12
  // = 14 columns.
  const std::vector<ChannelSpec> channels = {{"DEPT"}, {"GR"}, {"ARR", 7, {3, 4}}};
  auto wide = Open({E(3, ChannelSet(channels)), E(4, FrameSet("W", channels))});
  std::vector<unsigned> codes = {2, 2};
  codes.insert(codes.end(), 12, 7);
  EXPECT_EQ(std::vector<unsigned>(wide->GetFrame("W").representation_codes.begin(),
                                  wide->GetFrame("W").representation_codes.end()), codes);
  // Opening alone creates the 14 empty columns of each frame before any ReadData.
  EXPECT_EQ(wide->GetLogData().at("W").size(), 14u);

  // The same frame twice keeps one set of columns; a different one under the same identifier is refused.
  auto twice = Open({E(3, ChannelSet(channels)), E(4, FrameSet("W", channels)), E(4, FrameSet("W", channels))});
  // Defining W a second time with the same content keeps 14 columns rather than 28.
  EXPECT_EQ(twice->GetLogData().at("W").size(), 14u);
  EXPECT_EQ(OpenError({E(3, ChannelSet(channels)), E(4, FrameSet("W", channels)), E(4, FrameSet("W", {channels[0]}))}),
            "!Frame W is defined twice with different names or channels");
  // The extra argument 3 changes the second definition of W, and that alone is enough for it to be
  // refused.
  EXPECT_EQ(OpenError({E(3, ChannelSet(channels)), E(4, FrameSet("W", channels)), E(4, FrameSet("W", channels, "", "", 3))}),
            "!Frame W is defined twice with different names or channels");
}

TEST_F(DlisFileWriter, FrameData) {
  const std::vector<ChannelSpec> channels = {{"I"}, {"V"}};
  const std::string sets = "";
  // Frame A gets rows 1 and 3 around the record under test; frame B is defined but has no data.
  auto records = [&](std::string const& body) {
    return std::vector<Record>{E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), E(4, FrameSet("B", channels)),
                               F(FrameData("A", 1, Fsingls({1, 10}))), F(body), F(FrameData("A", 3, Fsingls({3, 30})))};
  };
  // A well-formed row of frame A with sequence 2 and values 2 and 20.
  const std::string good = FrameData("A", 2, Fsingls({2, 20}));
  struct Row {
    const char* name;
    std::string body;
    std::string question;  // empty: no question
    std::size_t rows_on_yes;
  };
  const std::string long_body = good + "XXXX";
  // Each row names a damaged frame data record, the details the asker should receive, and the
  // number of rows in A after a Yes. With four extra bytes the row is kept, giving 3 rows. A cut
  // last value loses row 2, and a record ending inside its frame number also drops its row.
  const std::vector<Row> rows = {
      {"four bytes too long", long_body,
       " Frame Sequence: 2 Expected length: " + std::to_string(long_body.size()) +
           ", Actual Length: " + std::to_string(long_body.size() - 4) + ", 4 bytes left over", 3},
      {"last value cut", good.substr(0, good.size() - 1),
       " Frame Sequence: 2 Expected length: " + std::to_string(good.size() - 1) + ", Actual Length: 4, " +
           std::to_string(good.size() - 5) + " bytes left over", 2},
      {"ends inside the frame number", Bytes().obname(0, 0, "A").u8(0x80).str(),
       " Frame Sequence: 0 Expected length: 5, Actual Length: 4, 1 bytes left over", 2},
  };
  using Answer = DlisLengthQuestion::Answer;
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    // Every answer is tried on a fresh file, because No aborts the read.
    for (Answer answer : {Answer::Yes, Answer::YesToAll, Answer::No}) {
      auto file = Open(records(row.body));
      Strings asked;
      file->SetAsker([&](std::string const& text) {
        asked.push_back(text);
        return answer;
      });
      const std::string result = Try([&] {
        file->ReadData({{"A", channels_of(channels)}, {"B", {}}});
        return std::string("done");
      });
      // The question is asked exactly once for the one damaged record.
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0], "IFLR FDATA length differs from logical record length. Proceed? (" + row.question + ")");
      if (answer == Answer::No) {
        // No turns into an error whose text repeats the details without the question wrapper.
        EXPECT_EQ(result, "!ERROR: IFLR FDATA length differs from logical record length. " + row.question);
      } else {
        EXPECT_EQ(result, "done");
        auto const& columns = file->GetLogData().at("A");
        EXPECT_EQ(columns[0].size(), row.rows_on_yes);
        EXPECT_EQ(columns[1].size(), row.rows_on_yes);
      }
    }
  }
  // Yes asks again at the next such record, Yes to All never again; no asker answers No.
  for (Answer answer : {Answer::Yes, Answer::YesToAll}) {
    // Two damaged records in a row: Yes must be asked again at the second one, while YesToAll must
    // not.
    auto file = Open({E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), F(long_body), F(long_body)});
    int asked = 0;
    file->SetAsker([&](std::string const&) {
      ++asked;
      return answer;
    });
    file->ReadData({{"A", channels_of(channels)}});
    EXPECT_EQ(asked, answer == Answer::Yes ? 2 : 1);
  }
  // Frame data naming the undefined frame 3&1&X fails, and the message lists the known frame
  // names.
  auto unknown = Open({E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), E(4, FrameSet("B", channels)),
                       F(Bytes().obname(3, 1, "X").uvari(1).str())});
  const std::string unknown_error = Try([&] {
    unknown->ReadData({{"A", {}}, {"B", {}}});
    return std::string();
  });
  // The check uses find because the message begins with text that is not checked here.
  EXPECT_NE(unknown_error.find(": Unknown frame name in LRSH : 3&1&X\nValid OBNAMES are: A B "), std::string::npos)
      << unknown_error;
}

TEST_F(DlisFileWriter, FrameDataRecordKinds) {
  const std::vector<ChannelSpec> channels = {{"I"}, {"V"}};
  // Builds a selection of every channel of the given frame.
  const auto all = [&](std::string const& frame) { return EFLR_Array::ChannelSelection{{frame, channels_of(channels)}}; };
  // Encrypted frame data, NOFORMAT and EOD records, and other indirect types are passed over.
  Record encrypted = F(FrameData("A", 2, Fsingls({2, 20})));
  encrypted.extra_attributes = 0x10;
  // Besides two readable rows of A, this file has an encrypted row and records of types 1, 127, 5
  // and 200. Only the two plain type 0 rows reach the columns, so V holds 10 and 30.
  auto kinds = Open({E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), F(FrameData("A", 1, Fsingls({1, 10}))),
                     encrypted, F(Bytes().obname(0, 0, "NOFMT").uvari(1).raw("raw").str(), 1),
                     F(Bytes().obname(0, 0, "A").str(), 127), F("anything", 5), F("anything", 200),
                     F(FrameData("A", 3, Fsingls({3, 30})))});
  kinds->ReadData(all("A"));
  EXPECT_EQ(kinds->GetLogData().at("A")[1], (std::vector<double>{10, 30}));

  // A decreasing index is turned round; equal first and last values are not.
  std::vector<Record> records = {E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), E(4, FrameSet("B", channels))};
  // Adds 201 rows of A with index 1000 − 0.5 i, falling from 1000 to 900, and V equal to i.
  for (int i = 0; i <= 200; ++i) records.push_back(F(FrameData("A", uint32_t(i + 1), Fsingls({1000.0f - 0.5f * float(i), float(i)}))));
  records.push_back(F(FrameData("B", 1, Fsingls({5, 1}))));
  records.push_back(F(FrameData("B", 2, Fsingls({5, 2}))));
  auto reversed = Open(records);
  reversed->ReadData({{"A", channels_of(channels)}, {"B", channels_of(channels)}});
  auto const& a = reversed->GetLogData().at("A");
  // After the read, the index rises from 900 to 1000 and V is reversed with it, so V starts at
  // 200.
  EXPECT_EQ(a[0].front(), 900);
  EXPECT_EQ(a[0].back(), 1000);
  EXPECT_EQ(a[1].front(), 200);
  // B's index is 5 in both rows. With equal first and last values the rows keep their order, so V
  // stays 1, 2.
  EXPECT_EQ(reversed->GetLogData().at("B")[1], (std::vector<double>{1, 2}));

  // A FRAME set after the first frame data gets its columns, and its rows are not asked for.
  auto late = Open({E(3, ChannelSet(channels)), E(4, FrameSet("A", channels)), F(FrameData("A", 1, Fsingls({1, 10}))),
                    E(4, FrameSet("L", channels)), F(FrameData("L", 1, Fsingls({1, 10}))),
                    F(FrameData("A", 2, Fsingls({2, 20})))});
  late->ReadData(all("A"));
  EXPECT_EQ(late->GetLogData().at("A")[0].size(), 2u);
  // L was defined after frame data began but still gets its two columns; it was not selected, so
  // they stay empty.
  EXPECT_EQ(late->GetLogData().at("L").size(), 2u);
  EXPECT_TRUE(late->GetLogData().at("L")[0].empty());
  // The count of 3 includes the FRAME set for L, which was read after frame data.
  EXPECT_EQ(late->GetAllLogicalRecords_Text().size(), 3u);
}

TEST_F(DlisFileWriter, OnlyTheFirstLogicalFileIsRead) {
  const std::vector<ChannelSpec> channels = {{"I"}, {"V"}};
  // The first logical file holds a header, an origin, channels and frame A, followed by three
  // rows.
  std::vector<Record> first = {E(0, FileHeaderSet("1")), E(1, OriginSet(1)), E(3, ChannelSet(channels)),
                               E(4, FrameSet("A", channels))};
  std::vector<Record> rows = {F(FrameData("A", 1, Fsingls({1, 10}))), F(FrameData("A", 2, Fsingls({2, 20}))),
                              F(FrameData("A", 3, Fsingls({3, 30})))};
  // A second FILE-HEADER starts another logical file with its own frame A and a row of 7 and 70.
  std::vector<Record> second = {E(0, FileHeaderSet("2")), E(1, OriginSet(1)), E(3, ChannelSet(channels)),
                                E(4, FrameSet("A", channels)), F(FrameData("A", 1, Fsingls({7, 70})))};
  std::vector<Record> all = first;
  all.insert(all.end(), rows.begin(), rows.end());
  all.insert(all.end(), second.begin(), second.end());
  auto file = Open(all);
  // Only the four explicitly formatted records of the first logical file are kept.
  EXPECT_EQ(file->GetAllLogicalRecords_Text().size(), 4u);
  file->ReadData({{"A", channels_of(channels)}});
  // The row 7, 70 of the second file is never read, so A holds only the three rows of the first.
  EXPECT_EQ(file->GetLogData().at("A")[1], (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(file->GetFileHeader().SEQUENCE_NUMBER, "1");
  EXPECT_TRUE(file->HasFurtherLogicalFiles());

  // The same two logical files with no frame data between them.
  std::vector<Record> without_data = first;
  without_data.insert(without_data.end(), second.begin(), second.end());
  auto headers = Open(without_data);
  EXPECT_TRUE(headers->HasFurtherLogicalFiles());
  EXPECT_EQ(headers->GetAllLogicalRecords_Text().size(), 4u);
  EXPECT_EQ(headers->GetFileHeader().SEQUENCE_NUMBER, "1");
  headers->ReadData({{"A", channels_of(channels)}});
  // The read stops at the second file header, so A stays empty.
  EXPECT_TRUE(headers->GetLogData().at("A")[0].empty());
}

}  // namespace
