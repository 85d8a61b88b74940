// Public LAS files written by other programs.
#include "LasTestSupport.h"

#include "common/TestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace lastest;

namespace {

// Resolves a name inside the las subfolder of the shared test data folder into the std::string
// path that LASFile takes.
std::string DataFile(const char* name)
{
  return cxtest::DataPath(QStringLiteral("las/") + QString::fromLatin1(name)).toStdString();
}

// Expected for every file whose DLM is not SPACE; three of the cases below share it.
const char* const DLM_ERROR =
    "\"DLM\" is not equal to \"SPACE\". Only LAS Files with \"SPACE\" delimiter are supported";

}  // namespace

TEST(LasRealFiles, WrappedFieldFileWithLeadingCommentsLoads)
{
  const LASFile file(DataFile("1001178549.las"));
  EXPECT_THAT(file.GetDepthVector(),
              ::testing::ElementsAre(1783.5, 1783.75, 1784.0, 1784.25, 1784.5));
  EXPECT_FALSE(file.IsMetric());
  EXPECT_EQ(file.indexCurveInfo.unit, "FT");
  EXPECT_EQ(file.GetLASCurveInfo().size(), 26u);
  EXPECT_EQ(file.dataColumns.size(), 26u);
  // ACCL is the only mnemonic this file is expected to report as an array prefix.
  EXPECT_EQ(file.arrayMnems, (std::set<std::string>{"ACCL"}));
  EXPECT_EQ(file.GetLASCurveInfo().at(0).mnemonic, "GSGR");
  // The first curve's first sample is expected to be NaN, while curve 13 carries a real value in
  // the same row.
  EXPECT_TRUE(std::isnan(Column(file, 0).at(0)));
  EXPECT_EQ(file.GetLASCurveInfo().at(13).mnemonic, "IDGR");
  EXPECT_EQ(Column(file, 13).at(0), 50.6465f);
  EXPECT_EQ(file.parameterInfoHeader.GetData("BHT"), "125.0000");
}

TEST(LasRealFiles, UnsupportedOrBrokenFilesFailWithTheirReason)
{
  struct Case
  {
    const char* name;
    std::string error;
  };
  // Each file must fail with exactly this what() text. The row-count messages set the rows the
  // header announces against the rows actually read, as in the LAS 2.0 tests where STRT 1000, STOP
  // 1002 and STEP 0.5 announce 5.
  const Case cases[] = {
      {"sample_2.0.las", "Expected number of data-rows: 81   Actual rows read: 3"},
      {"sample_2.0_wrapped.las", "Expected number of data-rows: 5   Actual rows read: 2"},
      {"sample_2.0_tab_dlm.las", DLM_ERROR},
      {"sample_3.0.las", DLM_ERROR},
      {"las-30a-revised-2010.las", DLM_ERROR},
      {"Good_File_SS_.las", "Unknown Version: 3"},
      {"sample_rev.las", "Unknown Version: 1.2"},
      // Mixed CR and CR LF line ends read as the LF original: its data section is short.
      {"sample_2.0_universal_newline.las", "Expected number of data-rows: 81   Actual rows read: 3"},
      {"header_only.las", "LAS file: no ~A section (the data section) after line 55"},
      {"encodings_utf8wbom.las", "Unknown Version: 1.2"},
  };
  for (Case const& c : cases)
    EXPECT_EQ(LoadError(DataFile(c.name)), c.error) << c.name;
}
