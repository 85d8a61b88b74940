/*
 * Checks the MfcFunctions helpers that find multi-finger caliper channels in a depth log pass.
 * GetMFCIndex reads the finger number after a prefix. ContainsMFCData names the prefixes that have
 * inch-unit finger channels. GetMFCMnemList gives (mnemonic, channel) pairs ordered by finger
 * number. Each test writes a LAS file into a QTemporaryDir and loads it, so the directory must
 * outlive the load. Channels count the log curves from zero, and the depth index takes none.
 */
#include "CaliperTestSupport.h"

#include "caliper/MfcFunctions.h"
#include "common/TestData.h"
#include "model/DepthLogPass.h"

#include <gtest/gtest.h>

using calitest::FingerCurves;
using calitest::FixtureCurve;
using calitest::LoadCaliperPass;
using calitest::Range;
using calitest::ScopedMfcMnems;
using calitest::WriteCaliperLas;

// One table row; an expected value of -1 means no match.
struct MfcIndexCase
{
  char const* mnemonic;
  char const* prefix;
  int expected;
};

void PrintTo(MfcIndexCase const& c, std::ostream* out)
{
  *out << c.mnemonic << " / " << c.prefix;
}

class MfcIndexTest : public ::testing::TestWithParam<MfcIndexCase>
{
};

namespace {

// Takes the first list by value, so the caller's copy is untouched; the joined order becomes the
// channel order in the written file.
std::vector<FixtureCurve> Concat(std::vector<FixtureCurve> a, std::vector<FixtureCurve> const& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

QStringList MnemonicsOf(std::vector<std::pair<QString, int>> const& fingers)
{
  QStringList names;
  for (auto const& entry : fingers)
    names << entry.first;
  return names;
}

}  // namespace

TEST_P(MfcIndexTest, ReadsTheFingerNumber)
{
  MfcIndexCase const& c = GetParam();
  EXPECT_EQ(MfcFunctions::GetMFCIndex(c.mnemonic, c.prefix), c.expected) << c.mnemonic << " / " << c.prefix;
}

// "RADI[12]" gives 12, so the closing bracket is not read. "fing07" matches FING regardless of
// case. "XRADI[3]" gives 3, so the prefix need not start the mnemonic. No bracket or no digits
// gives -1, a number too large for an int gives 0, and "R(", which is no valid pattern, gives -1.
INSTANTIATE_TEST_SUITE_P(Table, MfcIndexTest,
                         ::testing::Values(MfcIndexCase{"RADI[12]", "RADI[", 12}, MfcIndexCase{"fing07", "FING", 7},
                                           MfcIndexCase{"XRADI[3]", "RADI[", 3},
                                           MfcIndexCase{"RADI12", "RADI[", -1}, MfcIndexCase{"FING", "FING", -1},
                                           MfcIndexCase{"FING99999999999", "FING", 0},
                                           MfcIndexCase{"R(1", "R(", -1}),
                         [](::testing::TestParamInfo<MfcIndexCase> const& info) {
                           // Named by index, as mnemonics like "RADI[12]" hold characters that
                           // test names cannot.
                           return "Case" + std::to_string(info.index);
                         });

TEST(MfcFunctionsTest, FortyFingersInInchesMakeOneSetInFingerOrder)
{
  QTemporaryDir dir;
  auto const pass = LoadCaliperPass(WriteCaliperLas(dir, "fing40.las", FingerCurves("FING", Range(1, 40), "in", 2.0), 5));
  ScopedMfcMnems const mnems({"RADI[", "CRAD[", "FING", "R"});

  // With no prefix list the call uses the one set just above; of its four prefixes only FING has
  // channels here.
  EXPECT_EQ(MfcFunctions::ContainsMFCData(*pass), QList<QString>{"FING"});
  auto const fingers = MfcFunctions::GetMFCMnemList(pass.get(), "FING");
  ASSERT_EQ(fingers.size(), 40u);
  for (int i = 0; i < 40; ++i)
  {
    // The depth index is no channel: FING01 is channel 0.
    EXPECT_EQ(fingers[i].second, i);
    // Two-digit padding: i = 0 expects FING01 and i = 39 expects FING40.
    EXPECT_EQ(fingers[i].first, QStringLiteral("FING%1").arg(i + 1, 2, 10, QLatin1Char('0')));
  }
  EXPECT_TRUE(MfcFunctions::GetMFCMnemList(pass.get(), "RADI[").empty());
  EXPECT_TRUE(MfcFunctions::GetMFCMnemList(nullptr, "FING").empty());
}

TEST(MfcFunctionsTest, OnlyInchUnitsMakeASet)
{
  struct UnitCase
  {
    char const* unit;
    bool counts;
  };
  // Unit matching ignores case and accepts "Inches"; metric units give no set.
  for (UnitCase const c : {UnitCase{"in", true}, UnitCase{"IN", true}, UnitCase{"Inches", true},
                           UnitCase{"mm", false}, UnitCase{"cm", false}})
  {
    QTemporaryDir dir;
    auto const pass = LoadCaliperPass(WriteCaliperLas(dir, "unit.las", FingerCurves("FING", Range(1, 4), c.unit, 2.0), 3));
    EXPECT_EQ(MfcFunctions::ContainsMFCData(*pass, {"FING"}), c.counts ? QList<QString>{"FING"} : QList<QString>{})
        << c.unit;
  }
  // Blanks around the unit are not trimmed.
  EXPECT_FALSE(MfcFunctions::IsInchUnit(" in"));
  EXPECT_FALSE(MfcFunctions::IsInchUnit("in "));
}

TEST(MfcFunctionsTest, PrefixesComeInChannelOrder)
{
  QTemporaryDir dir;
  auto const fingFirst = LoadCaliperPass(WriteCaliperLas(
      dir, "fr.las", Concat(FingerCurves("FING", Range(1, 3), "in", 2.0), FingerCurves("RADI[", Range(1, 3), "in", 2.0)), 3));
  auto const radiFirst = LoadCaliperPass(WriteCaliperLas(
      dir, "rf.las", Concat(FingerCurves("RADI[", Range(1, 3), "in", 2.0), FingerCurves("FING", Range(1, 3), "in", 2.0)), 3));
  QList<QString> const prefixes{"RADI[", "CRAD[", "FING"};
  // Results follow channel order, not list order: RADI[ leads the prefix list, yet the FING-first
  // file reports FING first.
  EXPECT_EQ(MfcFunctions::ContainsMFCData(*fingFirst, prefixes), (QList<QString>{"FING", "RADI["}));
  EXPECT_EQ(MfcFunctions::ContainsMFCData(*radiFirst, prefixes), (QList<QString>{"RADI[", "FING"}));

  // No matching channel, and a prefix that is no valid pattern, give nothing.
  EXPECT_TRUE(MfcFunctions::ContainsMFCData(*fingFirst, {"CRAD["}).isEmpty());
  EXPECT_TRUE(MfcFunctions::ContainsMFCData(*fingFirst, {"R("}).isEmpty());
  EXPECT_TRUE(MfcFunctions::GetMFCMnemList(fingFirst.get(), "R(").empty());
}

TEST(MfcFunctionsTest, FieldFileHasNoDefaultSetButItsCalipersMatchAPrefix)
{
  auto const pass = LoadCaliperPass(cxtest::DataPath("las/1001178549.las"));
  // No default prefix gives a set for this file, while ACCL finds the curves ACCL1 and ACCL2 at
  // channels 14 and 15.
  EXPECT_TRUE(MfcFunctions::ContainsMFCData(*pass, {"RADI[", "CRAD[", "FING", "R"}).isEmpty());
  EXPECT_EQ(MfcFunctions::ContainsMFCData(*pass, {"ACCL"}), QList<QString>{"ACCL"});
  auto const fingers = MfcFunctions::GetMFCMnemList(pass.get(), "ACCL");
  ASSERT_EQ(fingers.size(), 2u);
  EXPECT_EQ(fingers[0], (std::pair<QString, int>("ACCL1", 14)));
  EXPECT_EQ(fingers[1], (std::pair<QString, int>("ACCL2", 15)));
}

// Finger numbers with a gap, repeated numbers and stray matches: one entry per
// number in ascending order, never written outside the list.
TEST(MfcFunctionsTest, FingerListMendsGapsRepeatsAndStrayMatches)
{
  QTemporaryDir dir;
  {
    auto numbers = Range(1, 23);
    numbers.push_back(25);
    auto const pass = LoadCaliperPass(WriteCaliperLas(dir, "gap.las", FingerCurves("FING", numbers, "in", 2.0), 3));
    auto const fingers = MfcFunctions::GetMFCMnemList(pass.get(), "FING");
    ASSERT_EQ(fingers.size(), 24u);
    EXPECT_EQ(fingers.front().first, "FING01");
    EXPECT_EQ(fingers.back().first, "FING25");
    // Fingers 1 to 23 plus 25 make 24 curves; FING25 is the 24th, so its channel is 23.
    EXPECT_EQ(fingers.back().second, 23);
  }
  {
    // GR1 at channel 0 and BFR1 after the R curves both end in "R1", so by the suffix match of the
    // index table they read as finger 1 beside R01.
    std::vector<FixtureCurve> curves{{"GR1", "API", [](int) { return 50.0; }}};
    for (auto const& c : FingerCurves("R", Range(1, 24), "in", 2.0))
      curves.push_back(c);
    curves.push_back({"BFR1", "OHMM", [](int) { return 3.0; }});
    auto const pass = LoadCaliperPass(WriteCaliperLas(dir, "r.las", curves, 3));
    auto const fingers = MfcFunctions::GetMFCMnemList(pass.get(), "R");
    ASSERT_EQ(fingers.size(), 24u);
    // Of the three candidates for finger 1, the list keeps R01 at channel 1.
    EXPECT_EQ(fingers.front(), (std::pair<QString, int>("R01", 1)));
    EXPECT_EQ(fingers.back().first, "R24");
    EXPECT_FALSE(MnemonicsOf(fingers).contains("GR1"));
    EXPECT_FALSE(MnemonicsOf(fingers).contains("BFR1"));
  }
  {
    auto curves = FingerCurves("FING", Range(1, 40), "in", 2.0);
    // curves[6] is FING07; in millimetres it still keeps its place, so this list does not filter
    // on unit as ContainsMFCData does.
    curves[6].unit = "mm";
    auto const pass = LoadCaliperPass(WriteCaliperLas(dir, "mm.las", curves, 3));
    auto const fingers = MfcFunctions::GetMFCMnemList(pass.get(), "FING");
    ASSERT_EQ(fingers.size(), 40u);
    EXPECT_EQ(fingers[6].first, "FING07");
  }
}
