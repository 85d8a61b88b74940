/*
 * Opens one recorded DLIS file from the test data and checks what DLIS_File reports after its
 * header pass and after a data pass. Constructing DLIS_File is enough for the frame, channel,
 * origin and index unit queries. ReadData fills GetLogData, and ResampleDlisFile and
 * TrimDLIS_NominelDepth then work on that data. The second test relies on this order: the trim is
 * checked on the columns the read produced.
 */
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/DLIS_File.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dlistest;

namespace {

// Path to the recorded file that both tests open.
std::string Real() { return cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS").toStdString(); }

// Maps each frame name to all of its channel names, so ReadData fills every column of every frame.
DLIS_File::ChannelSelection SelectAll(DLIS_File const& file) {
  DLIS_File::ChannelSelection selection;
  for (std::string const& frame : file.GetFrameNames()) selection[frame] = file.GetChannelOBNAMEs(frame);
  return selection;
}

TEST(DlisFileReal, HeaderPass) {
  DLIS_File file(Real());
  EXPECT_EQ(file.GetFrameNames(), (std::vector<std::string>{"2000T", "800T"}));
  EXPECT_EQ(file.GetChannelOBNAMEs("2000T").size(), 4u);
  EXPECT_EQ(file.GetChannelOBNAMEs("800T").size(), 43u);
  OriginObject const& origin = file.GetDefiningOrigin();
  EXPECT_EQ(DLIS_Types::ToString(origin.name), "2&0&DLIS_DEFINING_ORIGIN");
  EXPECT_EQ(origin.FILE_SET_NUMBER, 41);
  EXPECT_EQ(origin.FILE_NUMBER, 167);
  EXPECT_EQ(origin.PRODUCER_CODE, 440);
  EXPECT_EQ(DLIS_Types::ToString(origin.CREATION_TIME), "2011-08-20 22:48:50.000 +1");
  // The 11 visible characters plus 54 blanks make 65; the header ID keeps its padding instead of
  // being trimmed.
  EXPECT_EQ(file.GetFileHeader().ID, "MSCT_197LTP" + std::string(54, ' '));
  EXPECT_FALSE(file.HasFurtherLogicalFiles());

  ChannelObject const& index = file.GetActualIndexChannel();
  EXPECT_EQ(DLIS_Types::ToString(index.name), "2&4&TIME");
  EXPECT_EQ(index.UNITS, "ms");
  EXPECT_EQ(index.LONG_NAME, "1 second River Time");
  EXPECT_EQ(file.GetActualIndexUnit().ToString(), "ms");
  EXPECT_EQ(file.GetNominalIndexUnit().ToString(), "s");
  EXPECT_EQ(file.GetPreferredIndexUnit().ToString(), "s");
  // The actual index unit is ms and the preferred one is s, so index values are multiplied by
  // 0.001 to reach the preferred unit.
  EXPECT_DOUBLE_EQ(file.GetIndexConversionFactor(), 0.001);
  EXPECT_FALSE(file.IsDepthIndex("2000T"));
  EXPECT_FALSE(file.IsDepthIndex("800T"));

  // SPACING, INDEX-MIN and INDEX-MAX are stored in "0.5 ms": converted into ms.
  EXPECT_DOUBLE_EQ(*file.GetFrameSpacing("2000T"), 1000);
  // With the stored values in 0.5 ms, 1000 ms and 400 ms come from stored values of 2000 and 800.
  EXPECT_DOUBLE_EQ(*file.GetFrameSpacing("800T"), 400);
  const auto range = file.GetFrameMinMax("2000T");
  ASSERT_TRUE(range);
  EXPECT_DOUBLE_EQ(range->first, 16677259);
  EXPECT_DOUBLE_EQ(range->second, 17597260);
  // The minimum index of 16677259 ms times the factor 0.001 gives 16677.259 s.
  EXPECT_DOUBLE_EQ(file.GetMinIndex_PreferredUnit(), 16677.259);
}

TEST(DlisFileReal, DataPassCutAndResample) {
  DLIS_File file(Real());
  file.ReadData(SelectAll(file));
  auto& data = file.GetLogData();
  auto const& fast = data.at("2000T");
  auto const& slow = data.at("800T");
  ASSERT_EQ(fast.size(), 4u);
  // Both frames span 17597260 − 16677259 = 920001 ms. That is 920 steps of about 1000 ms, giving
  // 921 rows, or 2300 steps of about 400 ms, giving 2301 rows.
  EXPECT_EQ(fast[0].size(), 921u);
  EXPECT_EQ(slow[0].size(), 2301u);
  for (auto const& column : fast) EXPECT_EQ(column.size(), 921u);
  for (auto const& column : slow) EXPECT_EQ(column.size(), 2301u);
  EXPECT_EQ(fast[0].front(), 16677259);
  EXPECT_EQ(fast[0].back(), 17597260);
  EXPECT_TRUE(std::is_sorted(fast[0].begin(), fast[0].end()));
  // Column 0 of each frame is its index; the other columns follow in channel order.
  EXPECT_EQ((std::vector<double>{fast[0][0], fast[1][0], fast[2][0], fast[3][0]}),
            (std::vector<double>{16677259, 852606, 2233, 852606}));
  EXPECT_EQ((std::vector<double>{fast[0][1], fast[1][1], fast[2][1], fast[3][1]}),
            (std::vector<double>{16678259, 852606, 2237, 852606}));
  EXPECT_EQ((std::vector<double>{fast[0][920], fast[1][920], fast[2][920], fast[3][920]}),
            (std::vector<double>{17597260, 891961, 2363, 891961}));
  EXPECT_EQ(slow[2].front(), 0);
  EXPECT_EQ(slow[2].back(), 920.0009765625);
  EXPECT_EQ(slow[6].front(), 6789.0498046875);
  EXPECT_EQ(slow[6].back(), 7433.00830078125);
  EXPECT_EQ(slow[39].front(), 192);
  // The actual spacing is the span divided by the row count minus one: 920001 / 920 =
  // 1000.0010869565217 and 920001 / 2300 = 400.00043478260867.
  EXPECT_DOUBLE_EQ(file.GetActualSpacing("2000T"), 1000.0010869565217);
  EXPECT_DOUBLE_EQ(file.GetActualSpacing("800T"), 400.00043478260867);
  EXPECT_EQ(file.GetMinIndex(), 16677259);
  EXPECT_EQ(file.GetMaxIndex(), 17597260);

  // Resampling 2000T onto the index of 800T.
  std::vector<std::vector<double>> resampled = fast;
  // ResampleDlisFile rewrites its second argument in place, growing column 2 to the 2301 rows of
  // slow[0]. Working on a copy leaves the 921-row columns in data unchanged for the trim below.
  file.ResampleDlisFile(slow[0], resampled);
  ASSERT_EQ(resampled[2].size(), 2301u);
  // Finds the row of an exact 800T index value and returns resampled column 2 at that row; the
  // value must occur in slow[0].
  const auto at = [&](double t) {
    return resampled[2][std::size_t(std::find(slow[0].begin(), slow[0].end(), t) - slow[0].begin())];
  };
  // 16677659 lies 400 ms after the first 2000T row (2233), on the way to the next row (2237).
  // Linear interpolation gives 2233 + 4 × 400 / 1000 = 2234.6.
  EXPECT_DOUBLE_EQ(at(16677659), 2234.6);
  EXPECT_DOUBLE_EQ(at(17597260), 2363);

  // The interval is given in the preferred unit, seconds, so rows with index between 16700000 and
  // 16800000 ms are kept. For 2000T the first kept row is 16677259 + 23 × 1000 = 16700259, and 100
  // rows remain.
  file.TrimDLIS_NominelDepth(IntervalSelection_Struct{16700, 16800, true, true});
  EXPECT_EQ(data.at("2000T")[0].size(), 100u);
  EXPECT_EQ(data.at("2000T")[0].front(), 16700259);
  EXPECT_EQ(data.at("2000T")[0].back(), 16799260);
  // The trim applies to every frame and to each of its columns, not only to the index column.
  EXPECT_EQ(data.at("800T")[0].size(), 250u);
  EXPECT_EQ(data.at("800T")[0].front(), 16700059);
  EXPECT_EQ(data.at("800T")[0].back(), 16799660);
  EXPECT_EQ(data.at("800T")[5].size(), 250u);
}

}  // namespace
