/*
 * Tests cutting a frame to a depth interval and resampling channels onto new index points. The
 * fixture writes one frame of five rows with DEPT 0..4, V at ten times DEPT, and an UNUSED
 * channel. Read loads only DEPT and V, so the third column stays empty, and each call gives a
 * fresh file so every trim starts from untouched data.
 */
#include "DlisFileMaker.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"
#include "dlis/DlisResampling.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dlistest;

namespace {

// Null written where the old log has no reading, and read as a gap when it appears among the input
// values.
constexpr double kNull = -999.25;
using Values = std::vector<double>;

// A file of one frame "F" with index 0..4 (m) and one value column 10 x index.
class DlisTrim : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<ChannelSpec> channels = {{"DEPT", 2, {1}, "m"}, {"V"}, {"UNUSED"}};
    FileBuilder builder;
    builder.AddRecord(true, 3, ChannelSet(channels)).AddRecord(true, 4, FrameSet("F", channels));
    // Row i holds DEPT i, V 10*i and UNUSED 0, with frame numbers starting at 1.
    for (int i = 0; i < 5; ++i) builder.AddRecord(false, 0, FrameData("F", uint32_t(i + 1), Fsingls({float(i), 10.0f * float(i), 0})));
    path_ = WriteFile(dir_.filePath("trim.dlis").toStdString(), builder.Finish());
  }
  std::unique_ptr<DLIS_File> Read() {
    auto file = std::make_unique<DLIS_File>(path_);
    file->ReadData({{"F", {DLIS_Types::OBNAME{0, 0, "DEPT"}, DLIS_Types::OBNAME{0, 0, "V"}}}});
    return file;
  }
  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(DlisTrim, CutsToTheInterval) {
  struct Row {
    IntervalSelection_Struct interval;
    Values kept;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Limits need not fall on samples: 1..3.5 keeps 1, 2 and 3, a gap between samples keeps nothing,
  // both flags false keep all rows, and a NaN top keeps everything down to the bottom.
  const std::vector<Row> rows = {
      {{1, 3, true, true}, {1, 2, 3}},      {{1, 3.5, true, true}, {1, 2, 3}}, {{2.2, 2.8, true, true}, {}},
      {{10, 12, true, true}, {}},           {{0, 0, false, false}, {0, 1, 2, 3, 4}},
      {{-5, 2, true, true}, {0, 1, 2}},     {{nan, 2, true, true}, {0, 1, 2}},
  };
  for (Row const& row : rows) {
    auto file = Read();
    file->TrimDLIS_NominelDepth(row.interval);
    auto const& columns = file->GetLogData().at("F");
    EXPECT_EQ(columns[0], row.kept) << row.interval.top << " " << row.interval.bottom;
    Values tenfold;
    for (double v : row.kept) tenfold.push_back(10 * v);
    EXPECT_EQ(columns[1], tenfold);
    EXPECT_TRUE(columns[2].empty());
  }
  // A frame that is resampled after the cut keeps the sample next to each limit.
  const std::vector<Row> with_neighbours = {
      {{1.5, 2.5, true, true}, {1, 2, 3}},  {{1, 3, true, true}, {0, 1, 2, 3, 4}}, {{2.2, 2.8, true, true}, {2, 3}},
      {{10, 12, true, true}, {4}},          {{-5, 2, true, true}, {0, 1, 2, 3}},   {{nan, 0.5, true, true}, {0, 1}},
  };
  // With neighbours, 2.2..2.8 keeps 2 and 3 on either side of the gap, and 10..12 past the data
  // keeps only the last row, 4.
  for (Row const& row : with_neighbours) {
    auto file = Read();
    file->TrimFrame("F", row.interval.top, row.interval.bottom, true);
    auto const& columns = file->GetLogData().at("F");
    EXPECT_EQ(columns[0], row.kept) << row.interval.top << " " << row.interval.bottom;
    EXPECT_EQ(columns[1].size(), row.kept.size());
    EXPECT_TRUE(columns[2].empty());
  }
  auto file = Read();
  // NaN limits keep all five rows, so the spacing is DEPT's step of 1.0; cutting to depth 4 leaves
  // one row, too few for a spacing.
  file->TrimDLIS_ActualDepth(nan, nan);
  EXPECT_EQ(file->GetLogData().at("F")[0].size(), 5u);
  EXPECT_EQ(file->GetActualSpacing("F"), 1.0);
  file->TrimDLIS_ActualDepth(4, 4);
  EXPECT_EQ(Try([&] { return Num(file->GetActualSpacing("F")); }),
            "!Too few elements to determine depth spacing of vector. Identifier: F");
  // An unknown frame surfaces as the map lookup's exception text.
  EXPECT_EQ(Try([&] { return Num(file->GetActualSpacing("NONE")); }), "!map::at");
}

TEST(DlisResample, ValuesAtNewPoints) {
  struct Row {
    Values new_index, old_index, old_values, expected;
  };
  // In the first row, 0.5 lies between old 0 and 1, so 10 and 20 give 15. At the duplicated old
  // index 1, the exact hit takes the first sample, 10, while 1.5 interpolates from the later
  // sample, 20, toward 30.
  const std::vector<Row> rows = {
      // Outside the old index the log holds no reading: null.
      {{-1, 0, 0.5, 2, 3}, {0, 1, 2}, {10, 20, 30}, {kNull, 10, 15, 30, kNull}},
      {{0.5, 1, 1.5, 2, 3}, {0, 1, 2}, {10, kNull, 30}, {kNull, kNull, kNull, 30, kNull}},
      {{1, 1.5}, {0, 1, 1, 2}, {0, 10, 20, 30}, {10, 25}},
      {{-1, 3, 7}, {3}, {42}, {kNull, 42, kNull}},
      // An end missed by rounding only is the end sample; by more, outside.
      {{1000 - 1e-10, 1002 + 1e-10, 1002 + 1e-5}, {1000, 1001, 1002}, {10, 20, 30}, {10, 30, kNull}},
      {{999.99999, 1000.5}, {1000, 1001, 1002}, {10, 20, 30}, {kNull, 15}},
      {{0, 1}, {0, 1}, {}, {}},
      {{}, {0, 1}, {1, 2}, {}},
  };
  for (Row const& row : rows)
    EXPECT_EQ(DlisResampling::UpSampleChannel(row.new_index, row.old_index, row.old_values), row.expected);
  // Two index points with one value throw, whereas the empty value list above gives an empty
  // result.
  EXPECT_THROW(DlisResampling::UpSampleChannel(Values{1}, Values{0, 1}, Values{1}), std::invalid_argument);

  std::vector<Values> frame = {{0, 1, 2}, {10, 20, 30}, {}};
  // Column 0 is replaced by the new points, the other columns are resampled (10, 20, 30 give 15
  // and 25), and an empty column stays empty.
  DLIS_File::UpSampleDlisFile({0.5, 1.5}, frame);
  EXPECT_EQ(frame, (std::vector<Values>{{0.5, 1.5}, {15, 25}, {}}));
  std::vector<Values> index_only = {{0, 1, 2}};
  DLIS_File::UpSampleDlisFile({7, 8}, index_only);
  EXPECT_EQ(index_only, (std::vector<Values>{{7, 8}}));
  std::vector<Values> none;
  // With no columns, the frame becomes one index column holding the new points.
  DLIS_File::UpSampleDlisFile({7}, none);
  EXPECT_EQ(none, (std::vector<Values>{{7}}));
}

}  // namespace
