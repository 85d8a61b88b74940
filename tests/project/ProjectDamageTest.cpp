/*
 * Saves a sample project once per test, then damages copies of its bytes and loads them with
 * LoadProjectFile into a fresh container. The damage takes the form of cuts, random byte changes,
 * huge counts, a repeated key, wrong survey counts and trailing data. Load turns any thrown
 * std::exception into its message, so each case can check the cause that the failure reports.
 */
#include "ProjectTestSupport.h"

#include "../model/ModelTestSupport.h"

#include "model/DataContainer.h"
#include "project/CX1LoadFile.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

using projecttest::ReadAll;
using projecttest::SampleProject;
using projecttest::Save;
using projecttest::WriteAll;
using ::testing::HasSubstr;

namespace {

class ProjectDamageTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SampleProject project(dir_, false);
    // Saved once per test from the same sample project, good_ is the reference that every case
    // copies before damaging it.
    Save(Path("good.cx1"), project.container.GetReadAccess(), project.currentKey, project.windows);
    good_ = ReadAll(Path("good.cx1"));
  }

  QString Path(QString const& name) const { return dir_.filePath(name); }

  // Loads the bytes; returns the failure text, empty when the load succeeded.
  std::string Load(QByteArray const& bytes)
  {
    WriteAll(Path("damaged.cx1"), bytes);
    DataContainerWrapper container;
    try
    {
      LoadProjectFile(Path("damaged.cx1"), container);
    }
    catch (std::exception const& error)
    {
      return error.what();
    }
    return "";
  }

  QTemporaryDir dir_;
  modeltest::ScopedPrompt prompt_{1500.0};
  modeltest::ScopedDepthUnit metric_{true};
  QByteArray good_;
};

TEST_F(ProjectDamageTest, EveryTruncationFailsAsPrematureEnd)
{
  ASSERT_EQ(Load(good_), "");
  // Cuts start at 29 so the header stays whole; every shorter file must fail with the end-of-file
  // message.
  for (qsizetype length = 29; length < good_.size(); ++length)
  {
    std::string const error = Load(good_.left(length));
    ASSERT_THAT(error, HasSubstr("Reached premature end-of-file")) << "cut at " << length;
  }
}

TEST_F(ProjectDamageTest, FlippedBytesEndInDataOrAMessage)
{
  // A fixed seed makes the 2000 rounds repeatable; rounds alternate between one and two changed
  // bytes, all placed after the header.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<qsizetype> offset(29, good_.size() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  for (int round = 0; round < 2000; ++round)
  {
    QByteArray bytes = good_;
    int const flips = 1 + round % 2;
    for (int i = 0; i < flips; ++i)
      bytes[offset(random)] = static_cast<char>(value(random));
    // Only returning matters here: a load that crashes or throws something other than
    // std::exception fails the test.
    Load(bytes);  // must return, whatever it says
  }
  SUCCEED();
}

// A huge count in any list fails at once instead of reserving memory for it.
TEST_F(ProjectDamageTest, CountsBeyondTheFileFailAtOnce)
{
  for (char const* section :
       {"PERFORATIONS_DATA", "ZONE_TRACK_DATA", "TRAJECTORY_SURVEY_DATA_INCL_TIE_IN", "WELL_COMPONENTS_DATA",
        "DEPTH_MARKER_A_DATA", "PIPE_STRING_DATA", "OUTER_CEMENT", "INTERPRETATION_ZONES_DATA",
        "GENERIC_LOGPASS_MAP_DATA", "LOGFILE_ARRAY_MNEMS", "GENERIC_LOG_BASIC_DATA", "DATASTORAGE_MAP_DATA",
        "SPLITTER_WINDOW_SIZES_DATA", "INTERMEDIATE_DATAVIEW_SCALE_DATA", "SCREENS_DATA"})
  {
    QByteArray bytes = good_;
    qsizetype const at = bytes.indexOf(section);
    ASSERT_GT(at, 0) << section;
    std::int32_t const huge = 0x7FFFFFFF;
    // Overwrites the 4 bytes right after the section's name, which hold its count, with
    // 0x7FFFFFFF.
    std::memcpy(bytes.data() + at + std::strlen(section), &huge, 4);
    EXPECT_THAT(Load(bytes), HasSubstr("Reached premature end-of-file")) << section;
  }
  // The samples of one column, and the rows of a LAS header section.
  QByteArray bytes = good_;
  qsizetype const columns = bytes.indexOf("GENERIC_LOG_BASIC_DATA") + 22;
  std::int32_t const huge = 0x7FFFFFFF;
  // Skips the first int after the name and overwrites the one after it.
  std::memcpy(bytes.data() + columns + 4, &huge, 4);
  EXPECT_THAT(Load(bytes), HasSubstr("Reached premature end-of-file"));
}

TEST_F(ProjectDamageTest, CutInsideTheSecondSurveyReportsCodeOne)
{
  qsizetype const second = good_.indexOf("SURVEY_NAME_AND_KEY_DATA", good_.indexOf("SURVEY_NAME_AND_KEY_DATA") + 1);
  ASSERT_GT(second, 0);
  // Cutting 200 bytes past the second survey's name ends the file inside that survey's record.
  WriteAll(Path("cut.cx1"), good_.left(second + 200));
  DataContainerWrapper container;
  try
  {
    // The load throws partway; the keys {0, 3} checked afterwards show that the second survey was
    // already added when the cut was reached.
    LoadProjectFile(Path("cut.cx1"), container);
    FAIL() << "no failure";
  }
  catch (std::ios_base::failure const& failure)
  {
    EXPECT_EQ(failure.code().value(), 1);
  }
  // What came before the damage stays in the container.
  EXPECT_EQ(container.GetReadAccess().GetAllSurveyKeys(), (QList<int>{0, 3}));
}

TEST_F(ProjectDamageTest, RepeatedSurveyKeyFails)
{
  QByteArray bytes = good_;
  qsizetype const second = bytes.indexOf("SURVEY_NAME_AND_KEY_DATA", bytes.indexOf("SURVEY_NAME_AND_KEY_DATA") + 1);
  std::int32_t const zero = 0;
  // 24 is the length of SURVEY_NAME_AND_KEY_DATA, so this overwrites the second survey's key with
  // 0, which the first survey already uses.
  std::memcpy(bytes.data() + second + 24, &zero, 4);
  EXPECT_EQ(Load(bytes), "Survey key already in use: 0");
}

// A survey count that would open the project empty or short, and data after
// the last record, are refused with the cause; files that end with their last
// record load, a project without surveys among them.
TEST_F(ProjectDamageTest, DamagedSurveyCountsAndDataLeftOverAreRefused)
{
  // 20 is the length of SURVEY_MAP_SIZE_DATA, so countAt points at the survey count itself.
  qsizetype const countAt = good_.indexOf("SURVEY_MAP_SIZE_DATA") + 20;
  ASSERT_GT(countAt, 20);
  auto withSurveyCount = [&](std::uint32_t count) {
    QByteArray bytes = good_;
    std::memcpy(bytes.data() + countAt, &count, 4);
    return bytes;
  };
  // The well details end where the first survey's section header begins.
  qsizetype const surveysAt = good_.indexOf("SURVEY_NAME_AND_KEY_DATA") - 6;
  ASSERT_GT(surveysAt, 0);
  DataContainerWrapper none;
  // A project saved with no surveys serves as a baseline that must load.
  Save(Path("none.cx1"), none.GetReadAccess(), -1, {});
  struct Case
  {
    const char* name;
    QByteArray bytes;
    std::string error;  // empty: loads
  };
  // The count is reported as a signed value, so 0xFFFFFFFF appears as -1. With a count of 0,
  // everything from the first survey record onward is counted as left over.
  Case const cases[] = {
      {"as saved", good_, ""},
      {"no surveys", ReadAll(Path("none.cx1")), ""},
      {"survey count 0xFFFFFFFF", withSurveyCount(0xFFFFFFFFu), "The project file is damaged: its survey count is -1"},
      {"survey count 0x80000000", withSurveyCount(0x80000000u),
       "The project file is damaged: its survey count is -2147483648"},
      {"survey count 0", withSurveyCount(0),
       "The project file is damaged: " + std::to_string(good_.size() - surveysAt) + " bytes follow its last record"},
      {"one byte after the last record", good_ + '\0', "The project file is damaged: 1 bytes follow its last record"},
      {"a second copy after the last record", good_ + good_,
       "The project file is damaged: " + std::to_string(good_.size()) + " bytes follow its last record"},
  };
  for (Case const& c : cases)
    EXPECT_EQ(Load(c.bytes), c.error) << c.name;
}

}  // namespace
