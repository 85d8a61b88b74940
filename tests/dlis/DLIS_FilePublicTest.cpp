/*
 * Exercises the public DLIS_File reader against sample files: frame names, per-slot representation
 * codes, generated channel names and the values that ReadData stores. GetLogData is keyed by frame
 * name and holds one column per frame slot, even before any read; ReadData fills only the slots of
 * the channels passed to it, and every other column stays empty. Failures are checked as text
 * through Try, which returns "!" followed by the exception's message, so an expected error and an
 * expected value are compared the same way.
 */
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/DLIS_File.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dlistest;

namespace {

// Resolves a sample file under the test data's dlis folder.
std::string Data(std::string const& name) { return cxtest::DataPath(QString::fromStdString("dlis/" + name)).toStdString(); }

using Strings = std::vector<std::string>;

// Widens the byte codes to unsigned, so a failed comparison prints numbers rather than characters.
std::vector<unsigned> Codes(std::vector<uint8_t> const& codes) { return {codes.begin(), codes.end()}; }

Strings Names(std::vector<DLIS_Types::OBNAME> const& names) {
  Strings out;
  for (auto const& n : names) out.push_back(DLIS_Types::ToString(n));
  return out;
}

TEST(DlisFilePublic, MultidimensionalChannels) {
  DLIS_File file(Data("multidimensions-ints-various.dlis"));
  ASSERT_EQ(file.GetFrameNames().size(), 1u);
  const std::string frame = file.GetFrameNames()[0];
  const auto codes = file.GetFrame(frame).representation_codes;
  EXPECT_EQ(codes.size(), 45u);
  EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint8_t c) { return c == 15; }));
  // Channels with more than two dimensions are skipped; for the other channels, the names are
  // gathered in frame order.
  Strings names;  // per channel: one channel of three dimensions has no names
  for (auto const& name : file.GetChannelOBNAMEs(frame)) {
    if (file.GetChannel(name).DIMENSION.GetCount() > 2) continue;
    const Strings more = file.GetChannel(name).GenerateChannelNames();
    names.insert(names.end(), more.begin(), more.end());
  }
  // std::search matches a contiguous run, so each expected group must appear in this exact order.
  auto has = [&](Strings const& wanted) { return std::search(names.begin(), names.end(), wanted.begin(), wanted.end()) != names.end(); };
  EXPECT_TRUE(has({"CHD32_0[0]", "CHD32_0[1]", "CHD32_0[2]", "CHD32_1[0]", "CHD32_1[1]", "CHD32_1[2]"}));
  EXPECT_TRUE(has({"CHD12_0", "CHD12_1"}));
  EXPECT_TRUE(has({"CHD21[0]", "CHD21[1]"}));

  DLIS_Types::OBNAME chd4, chd21;
  for (auto const& name : file.GetChannelOBNAMEs(frame)) {
    if (name.identifier == "CHD4") chd4 = name;
    if (name.identifier == "CHD21") chd21 = name;
  }
  file.ReadData({{frame, {chd4, chd21}}});
  auto const& columns = file.GetLogData().at(frame);
  // Column indices are frame slots: CHD4's four values sit in slots 41 to 44 and CHD21's two in
  // slots 36 and 37, while unselected slot 0 stays empty.
  EXPECT_EQ((std::vector<double>{columns[41][0], columns[42][0], columns[43][0], columns[44][0]}),
            (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ((std::vector<double>{columns[36][0], columns[37][0]}), (std::vector<double>{1, 2}));
  EXPECT_TRUE(columns[0].empty());
}

TEST(DlisFilePublic, TwoFramesOneChannel) {
  DLIS_File file(Data("1-channel-2-frames.dlis"));
  EXPECT_EQ(file.GetFrameNames(), (Strings{"DUPLICATED1", "DUPLICATED2"}));
  for (std::string const& frame : file.GetFrameNames()) {
    EXPECT_EQ(file.GenerateChannelNames(frame), Strings{"DUPL"});
    EXPECT_EQ(Codes(file.GetFrame(frame).representation_codes), std::vector<unsigned>{1});
  }
  // The sequence number is kept as the stored text, leading spaces included.
  EXPECT_EQ(file.GetFileHeader().SEQUENCE_NUMBER, "         8");
  EXPECT_EQ(Try([&] { return DLIS_Types::ToString(file.GetDefiningOrigin().name); }), "!Unable to find defining origin");
}

TEST(DlisFilePublic, FrameBeforeChannels) {
  DLIS_File file(Data("mainframe.dlis"));
  EXPECT_EQ(file.GetFrameNames(), Strings{"MAINFRAME"});
  // TIME appears twice and TDEP takes two slots; the object names below show the two TIMEs differ
  // in their leading field.
  EXPECT_EQ(file.GenerateChannelNames("MAINFRAME"), (Strings{"TIME", "TDEP[0]", "TDEP[1]", "TIME"}));
  EXPECT_EQ(Codes(file.GetFrame("MAINFRAME").representation_codes), (std::vector<unsigned>{2, 13, 13, 13}));
  EXPECT_EQ(Names(file.MapFrameChannels("MAINFRAME")), (Strings{"0&0&TIME", "0&0&TDEP", "0&0&TDEP", "1&0&TIME"}));
  // Four columns exist without ReadData, one per slot.
  EXPECT_EQ(file.GetLogData().at("MAINFRAME").size(), 4u);
}

TEST(DlisFilePublic, VariousDimensions) {
  DLIS_File file(Data("various.dlis"));
  EXPECT_EQ(file.GetFrameNames(), Strings{"VARIOUS"});
  // 5 + 4 + 8 + 1 + 6 = 24 slots, matching the 24 log-data columns below.
  std::vector<unsigned> expected(5, 11);
  expected.insert(expected.end(), 4, 3);
  expected.insert(expected.end(), 8, 26);
  expected.push_back(17);
  expected.insert(expected.end(), 6, 12);
  EXPECT_EQ(Codes(file.GetFrame("VARIOUS").representation_codes), expected);
  EXPECT_EQ(file.GetLogData().at("VARIOUS").size(), 24u);
  for (auto const& name : file.GetChannelOBNAMEs("VARIOUS")) {
    if (name.identifier == "chn2") {
      // A two-dimensional channel names its slots by both indices, the first one varying slowest.
      EXPECT_EQ(file.GetChannel(name).GenerateChannelNames(), (Strings{"chn2_0[0]", "chn2_0[1]", "chn2_1[0]", "chn2_1[1]"}));
    }
  }
  // Naming at frame level throws when any channel has more than two dimensions, even though
  // two-dimensional channels name fine on their own.
  EXPECT_EQ(Try([&] {
              file.GenerateChannelNames("VARIOUS");
              return std::string();
            }),
            "!CHANNLs with more than 2 dimensions are not supported");
}

TEST(DlisFilePublic, RecordsWithoutFramesAndEncryptedSets) {
  DLIS_File seven(Data("7K-file.dlis"));
  EXPECT_TRUE(seven.GetFrameNames().empty());
  // Reading with an empty selection from a file with no frames leaves the log data empty.
  seven.ReadData({});
  EXPECT_TRUE(seven.GetLogData().empty());
  // The minimum index needs a frame with channels, so it throws here rather than returning NaN.
  EXPECT_EQ(Try([&] { return std::to_string(seven.GetMinIndex()); }),
            "!The DLIS file has no frame with channels; there is nothing to convert");

  DLIS_File encrypted(Data("padbytes-encrypted.dlis"));
  const auto texts = encrypted.GetAllLogicalRecords_Text();
  ASSERT_EQ(texts.size(), 1u);
  // An encrypted set is still listed as a record, with set type "Encrypted", but yields no frames.
  EXPECT_EQ(texts[0].set_type, "Encrypted");
  EXPECT_TRUE(encrypted.GetFrameNames().empty());
}

TEST(DlisFilePublic, AllCodesInOneFrame) {
  DLIS_File file(Data("all-reprcodes.dlis"));
  const std::string frame = file.GetFrameNames().at(0);
  std::vector<DLIS_Types::OBNAME> wanted;
  for (auto const& name : file.GetChannelOBNAMEs(frame))
    if (name.identifier == "CH02" || name.identifier == "CH07" || name.identifier == "CH26") wanted.push_back(name);
  ASSERT_EQ(wanted.size(), 3u);
  file.ReadData({{frame, wanted}});
  std::vector<double> values;
  for (auto const& column : file.GetLogData().at(frame))
    if (!column.empty()) values.push_back(column[0]);
  // Values are collected in slot order, skipping the empty columns of unselected channels, so they
  // follow CH02, CH07 and CH26.
  EXPECT_EQ(values, (std::vector<double>{5.5, 900000000000000.5, 1}));
}

TEST(DlisFilePublic, OneCodeFiles) {
  struct Row {
    const char* file;
    // Also covers codes that decode but are not finite, such as ASCII, which gives nan.
    std::string value;  // the decoded value, or "!" + error
  };
  const std::string unsupported = "!ConvertToFloatingPoint(): Unsupported representation code: ";
  const std::vector<Row> rows = {
      {"01-fshort", unsupported + "1"}, {"02-fsingl", "5.5"}, {"03-fsing1", unsupported + "3"},
      {"04-fsing2", unsupported + "4"}, {"05-isingl", unsupported + "5"}, {"06-vsingl", unsupported + "6"},
      {"07-fdoubl", "900000000000000.5"}, {"08-fdoub1", unsupported + "8"}, {"09-fdoub2", unsupported + "9"},
      {"10-csingl", unsupported + "10"}, {"11-cdoubl", unsupported + "11"}, {"12-sshort", "89"},
      {"13-snorm", "-153"}, {"14-slong", "2147483647"}, {"15-ushort", "6"}, {"16-unorm", "32921"},
      {"17-ulong", "1"}, {"18-uvari", "257"},
      {"19-ident", "!ConvertToFloatingPoint(): Cannot convert IDENT to floating point"}, {"20-ascii", "nan"},  // the text is no number
      {"21-dtime", "!ConvertToFloatingPoint(): Cannot convert DTIME to floating point"}, {"22-origin", "16777217"},
      {"23-obname", "!ConvertToFloatingPoint(): Cannot convert OBNAME to floating point"},
      {"24-objref", "!ConvertToFloatingPoint(): Cannot convert OBJREF to floating point"},
      {"25-attref", unsupported + "25"}, {"26-status", "1"},
      {"27-units", "!ConvertToFloatingPoint(): Cannot convert UNITS to floating point"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.file);
    const std::string path = Data(std::string("reprcodes/") + row.file + ".dlis");
    {
      DLIS_File file(path);
      // With no channels selected, even codes that cannot be converted must be skipped without
      // throwing.
      file.ReadData({});  // nothing selected: every value is passed over unconverted
    }
    // A fresh reader is opened so that the full read does not depend on the earlier empty read.
    DLIS_File file(path);
    const std::string frame = file.GetFrameNames().at(0);
    EXPECT_EQ(Try([&] {
                file.ReadData({{frame, file.GetChannelOBNAMEs(frame)}});
                return Num(file.GetLogData().at(frame).at(0).at(0));
              }),
              row.value);
  }
  DLIS_File fsingl(Data("reprcodes/02-fsingl.dlis"));
  // Before ReadData the minimum index is NaN; after reading, it is the first index value, 5.5.
  EXPECT_TRUE(std::isnan(fsingl.GetMinIndex()));
  const std::string frame = fsingl.GetFrameNames().at(0);
  fsingl.ReadData({{frame, fsingl.GetChannelOBNAMEs(frame)}});
  EXPECT_EQ(fsingl.GetMinIndex(), 5.5);
}

}  // namespace
