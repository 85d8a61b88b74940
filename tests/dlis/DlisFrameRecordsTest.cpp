// Frame-data records as other writers make them (several frames per record,
// padding-only records, channels without DIMENSION) and damaged or wrapped
// files that must say what is wrong.
#include "DlisFileMaker.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace dlistest;

namespace {

using Columns = std::vector<std::vector<double>>;
using Strings = std::vector<std::string>;

// Origin and copy are 0, which matches only channel specs left at their default origin and copy.
DLIS_Types::OBNAME N(std::string const& id) { return DLIS_Types::OBNAME{0, 0, id}; }

std::vector<DLIS_Types::OBNAME> NamesOf(std::vector<ChannelSpec> const& channels) {
  std::vector<DLIS_Types::OBNAME> names;
  for (ChannelSpec const& c : channels) names.push_back(N(c.id));
  return names;
}

std::string Uvaris(std::vector<uint32_t> const& values) {
  Bytes b;
  for (uint32_t v : values) b.uvari(v);
  return b.str();
}

// Each Path call gives a new name (f1, f2, …) in one temporary folder, so files written by the
// same test never overwrite each other.
class DlisFrameRecords : public ::testing::Test {
 protected:
  std::string Path() { return dir_.filePath(QString("f%1.dlis").arg(++count_)).toStdString(); }
  // Channel and frame sets, then one frame-data record per body.
  std::string Write(std::vector<ChannelSpec> const& channels, Strings const& bodies, std::string const& tail = "") {
    // Header, CHANNEL set and a FRAME "A" listing the channels in order, each as an explicit
    // record. Each body then becomes a frame-data record, and tail is appended unchanged after the
    // finished file.
    FileBuilder builder;
    builder.AddRecord(true, 0, FileHeaderSet()).AddRecord(true, 3, ChannelSet(channels));
    builder.AddRecord(true, 4, FrameSet("A", channels));
    for (std::string const& body : bodies) builder.AddRecord(false, 0, body);
    return WriteFile(Path(), builder.Finish() + tail);
  }
  QTemporaryDir dir_;
  int count_ = 0;
};

// kIV has two scalar channels whose values the tests write with Fsingls. In kIU, the second
// channel has code 18 and dimension 2, so each frame carries two UVARI elements and yields two
// columns.
const std::vector<ChannelSpec> kIV = {{"I"}, {"V"}};
const std::vector<ChannelSpec> kIU = {{"I"}, {"U", 18, {2}}};

TEST_F(DlisFrameRecords, EveryFrameOfARecordIsARow) {
  struct Row {
    const char* name;
    std::vector<ChannelSpec> channels;
    Strings bodies;
    std::string tail;  // raw bytes after the built records
    Columns columns;
    Strings questions;  // text after "( " of each question asked
  };
  // Both frames sit in one record, and the second is written as number plus values only.
  const std::string two = FrameData("A", 1, Fsingls({1, 10})) + Bytes().uvari(2).raw(Fsingls({2, 20})).str();
  const std::string three = two + Bytes().uvari(3).raw(Fsingls({3, 30})).str();
  // 5 and 127 take one byte, 300 and 128 take two, and 70000 takes four. Frames therefore differ
  // in length inside the record.
  const std::string uvari = FrameData("A", 1, Fsingls({1}) + Uvaris({5, 300})) +
                            Bytes().uvari(2).raw(Fsingls({2}) + Uvaris({70000, 6})).str() +
                            Bytes().uvari(3).raw(Fsingls({3}) + Uvaris({127, 128})).str();
  // The three spare bytes cannot form a frame. The asker reports the record length against the
  // consumed length, and answering Yes lets reading go on to frame 2 in the next record.
  const std::string over = FrameData("A", 1, Fsingls({1, 10})) + "\x01\x02\x03";
  // A record built from SegmentBytes and appended raw; it must add no row.
  const std::string padding = VisibleRecordBytes(SegmentBytes(0x01, 0, "", 2));
  const std::vector<Row> rows = {
      {"two frames", kIV, {two}, "", {{1, 2}, {10, 20}}, {}},
      {"three frames then one", kIV, {three, FrameData("A", 4, Fsingls({4, 40}))}, "", {{1, 2, 3, 4}, {10, 20, 30, 40}}, {}},
      {"uvari array", kIU, {uvari}, "", {{1, 2, 3}, {5, 70000, 127}, {300, 6, 128}}, {}},
      {"three bytes over", kIV, {over, FrameData("A", 2, Fsingls({2, 20}))}, "", {{1, 2}, {10, 20}},
       {"Frame Sequence: 1 Expected length: " + std::to_string(over.size()) + ", Actual Length: " +
        std::to_string(over.size() - 3) + ", 3 bytes left over)"}},
      {"padding only", kIV, {FrameData("A", 1, Fsingls({1, 10}))}, padding, {{1}, {10}}, {}},
      {"empty body", kIV, {FrameData("A", 1, Fsingls({1, 10})), "", FrameData("A", 2, Fsingls({2, 20}))}, "",
       {{1, 2}, {10, 20}}, {}},
  };
  // The asker keeps only the text after "( " and always answers Yes.
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    DLIS_File file(Write(row.channels, row.bodies, row.tail));
    Strings asked;
    file.SetAsker([&](std::string const& text) {
      asked.push_back(text.substr(text.find("( ") + 2));
      return DlisLengthQuestion::Answer::Yes;
    });
    file.ReadData({{"A", NamesOf(row.channels)}});
    EXPECT_EQ(file.GetLogData().at("A"), row.columns);
    EXPECT_EQ(asked, row.questions);
  }
}

// A channel without DIMENSION is a scalar: it has its own column, name and values.
TEST_F(DlisFrameRecords, ChannelWithoutDimensionIsAScalar) {
  const std::vector<ChannelSpec> channels = {{"I"}, {"X", 2, {}}, {"Y"}};
  DLIS_File file(Write(channels, {FrameData("A", 1, Fsingls({1, 10, 100})), FrameData("A", 2, Fsingls({2, 20, 200}))}));
  // The channel without DIMENSION is named once, like the scalars around it.
  EXPECT_EQ(file.GenerateChannelNames("A"), (Strings{"I", "X", "Y"}));
  int asked = 0;
  file.SetAsker([&](std::string const&) {
    ++asked;
    return DlisLengthQuestion::Answer::No;
  });
  // Only X and Y are requested, yet three columns come back, with X at 1 and Y at 2. Since the
  // frames fit their records, no question is asked.
  file.ReadData({{"A", {N("X"), N("Y")}}});
  Columns const& columns = file.GetLogData().at("A");
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1], (std::vector<double>{10, 20}));
  EXPECT_EQ(columns[2], (std::vector<double>{100, 200}));
  EXPECT_EQ(asked, 0);
}

TEST_F(DlisFrameRecords, DamagedAndWrappedFilesSayWhatIsWrong) {
  const std::string good = Write(kIV, {FrameData("A", 1, Fsingls({1, 10}))});
  const std::string bytes = ReadFileBytes(good);
  // Both damaged files are expected to fail at offset 80.
  const std::string no_record =
      "!No DLIS visible record at offset 80: the file may be wrapped in tape-image records or lack its storage unit label";
  struct Row {
    const char* name;
    std::string path;
    std::string error;
  };
  const std::string folder = dir_.path().toStdString();
  // Twelve zero bytes shift the records, and dropping the first 80 bytes removes the label. A
  // folder path is refused by name.
  const std::vector<Row> rows = {
      {"tape-image prefix", WriteFile(Path(), std::string(12, '\0') + bytes), no_record},
      {"no storage unit label", WriteFile(Path(), bytes.substr(80)), no_record},
      {"folder", folder, "!Unable to open DLIS file: " + folder + " is a folder"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Try([&] {
                DLIS_File file(row.path);
                return std::string("opened");
              }),
              row.error);
  }

  // A frame name that runs past the record end is named as such, without a question.
  const std::string cut_name = Write(kIV, {FrameData("A", 1, Fsingls({1, 10})), Bytes().obname(0, 0, "A").str().substr(0, 3)});
  // The second record holds only the first 3 bytes of a frame name. The error must give the record
  // offset and call the name unreadable, without calling the asker.
  DLIS_File file(cut_name);
  int asked = 0;
  file.SetAsker([&](std::string const&) {
    ++asked;
    return DlisLengthQuestion::Answer::YesToAll;
  });
  const std::string error = Try([&] {
    file.ReadData({{"A", NamesOf(kIV)}});
    return std::string("read");
  });
  EXPECT_EQ(error.rfind("!FDATA record at offset ", 0), 0u) << error;
  EXPECT_NE(error.find(": unreadable frame name"), std::string::npos) << error;
  EXPECT_EQ(asked, 0);
}

// Further logical files are known as soon as the file is open, also when frame data comes first.
TEST_F(DlisFrameRecords, FurtherLogicalFilesKnownAtOpening) {
  // The first logical file: header, sets and one frame-data record.
  FileBuilder builder;
  builder.AddRecord(true, 0, FileHeaderSet("1")).AddRecord(true, 3, ChannelSet(kIV)).AddRecord(true, 4, FrameSet("A", kIV));
  builder.AddRecord(false, 0, FrameData("A", 1, Fsingls({1, 10})));
  // Finishes a copy so that builder stays open for the second logical file.
  const std::string single = WriteFile(Path(), FileBuilder(builder).Finish());
  builder.AddRecord(true, 0, FileHeaderSet("2")).AddRecord(true, 3, ChannelSet(kIV)).AddRecord(true, 4, FrameSet("A", kIV));
  builder.AddRecord(false, 0, FrameData("A", 1, Fsingls({7, 70})));
  DLIS_File two(WriteFile(Path(), builder.Finish()));
  // Further logical files are known right after opening, before ReadData, and still afterwards.
  // The data comes only from the first logical file, so column 1 holds {10} and not 70.
  EXPECT_TRUE(two.HasFurtherLogicalFiles());
  two.ReadData({{"A", NamesOf(kIV)}});
  EXPECT_EQ(two.GetLogData().at("A")[1], (std::vector<double>{10}));
  EXPECT_TRUE(two.HasFurtherLogicalFiles());
  DLIS_File one(single);
  EXPECT_FALSE(one.HasFurtherLogicalFiles());
}

}  // namespace
