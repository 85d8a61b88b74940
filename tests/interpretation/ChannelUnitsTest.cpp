/*
 * Tests the unit and mnemonic rules for channel searches without any frame data. Parse functions
 * normalise unit spellings; FindChannels keeps channels whose mnemonic matches a kind's patterns
 * and pairs each with the unit's index, ordered by pattern. ConvertionFactorToFeetPerMinute and
 * ConvertToFeetPerMinute scale speeds, and ChooseCaliper and AverageCaliperPair select and combine
 * caliper channels. Rejected units throw std::invalid_argument with the offending text.
 */
#include "interpretation/ChannelUnits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace interpretation;

namespace
{
// One FindChannels expectation: the kind searched, the channel's unit, and the index expected
// back.
struct UnitCase
{
  ChannelKind kind;
  QString unit;
  int index;
};

// Builds a channel list from (mnemonic, unit) pairs in the order given.
std::vector<ChannelEntry> UnitChannels(std::vector<std::pair<QString, QString>> const& list)
{
  std::vector<ChannelEntry> channels;
  for (auto const& [mnemonic, unit] : list)
    channels.push_back({mnemonic, unit});
  return channels;
}
} // namespace

TEST(ChannelUnitsTest, NormalisesUnitsAndFindsTheirIndices)
{
  // Spaces are dropped and aliases mapped to one canonical lowercase form; an unknown unit comes
  // back unchanged.
  EXPECT_EQ(ParseLinespeedUnit("f/mn"), "ft/min");
  EXPECT_EQ(ParseLinespeedUnit("m / h"), "m/hr");
  EXPECT_EQ(ParseLinespeedUnit("ft/min"), "ft/min");
  EXPECT_EQ(ParseLinespeedUnit("fpm"), "ft/min");
  EXPECT_EQ(ParseLinespeedUnit("mpm"), "m/min");
  EXPECT_EQ(ParseLinespeedUnit("furlong/fortnight"), "furlong/fortnight");
  EXPECT_EQ(ParseSpinnerUnit("rps"), "rps");
  EXPECT_EQ(ParseSpinnerUnit("c / s"), "c/s");
  EXPECT_EQ(ParseSpinnerUnit("hz"), "hz");
  EXPECT_EQ(ParseCaliperUnit("in"), "in");

  // Line speed: F/HR is 0, FT/MIN and FPM are 1, M/MN and MPM are 3, and ft/s or no unit is −1 but
  // the channel is still listed. Spinner: RPS is 0, C/S is 1, and hz is −1. Caliper: IN is 0.
  std::vector<UnitCase> const cases{
      {ChannelKind::LineSpeed, "F/HR", 0}, {ChannelKind::LineSpeed, "M/MN", 3}, {ChannelKind::LineSpeed, "ft/s", -1},
      {ChannelKind::LineSpeed, "FT/MIN", 1}, {ChannelKind::LineSpeed, "FPM", 1}, {ChannelKind::LineSpeed, "MPM", 3},
      {ChannelKind::LineSpeed, "", -1}, {ChannelKind::Spinner, "RPS", 0}, {ChannelKind::Spinner, "C/S", 1},
      {ChannelKind::Spinner, "hz", -1}, {ChannelKind::Caliper, "IN", 0},
  };
  for (UnitCase const& c : cases)
  {
    // The mnemonic is chosen to match the kind's pattern, so only the unit decides the index.
    QString const mnemonic =
        c.kind == ChannelKind::LineSpeed ? "LSPD" : c.kind == ChannelKind::Spinner ? "SPIN" : "CALA";
    auto const found = FindChannels(UnitChannels({{mnemonic, c.unit}}), c.kind);
    ASSERT_EQ(found.size(), 1u) << c.unit.toStdString();
    EXPECT_EQ(found[0].first, mnemonic);
    EXPECT_EQ(found[0].second, c.index) << c.unit.toStdString();
  }
}

TEST(ChannelUnitsTest, RejectedUnitsThrowWithTheirText)
{
  struct Case
  {
    std::function<void()> call;
    std::string message;
  };
  // Spinner units are split at the slash, so the message names whichever half is unknown; the
  // factor lookup accepts only the canonical lowercase forms and rejects "FT/MIN".
  std::vector<Case> const cases{
      {[] { ParseSpinnerUnit("rev/s"); }, "Unknown spinner unit numerator: rev"},
      {[] { ParseSpinnerUnit("c/min"); }, "Unknown spinner unit denominator: min"},
      {[] { ParseCaliperUnit("mm"); }, "Unknown caliper unit: mm"},
      {[] { ConvertionFactorToFeetPerMinute("FT/MIN"); },
       "ConvertionFactorToFeetPerMinute(QString source_unit): Unknown source_unit argument: FT/MIN"},
  };
  for (Case const& c : cases)
  {
    try
    {
      c.call();
      ADD_FAILURE() << "no exception for " << c.message;
    }
    catch (std::invalid_argument const& error)
    {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ChannelUnitsTest, FactorsToFeetPerMinute)
{
  EXPECT_EQ(ConvertionFactorToFeetPerMinute("ft/min"), 1.0f);
  // Hours divide by 60: 1/60 and 3.28084/60 as floats.
  EXPECT_EQ(ConvertionFactorToFeetPerMinute("ft/hr"), 0.016666668f);
  EXPECT_EQ(ConvertionFactorToFeetPerMinute("m/min"), 3.28084f);
  EXPECT_EQ(ConvertionFactorToFeetPerMinute("m/hr"), 0.054680664f);

  std::vector<float> speeds{18.288f, -9.144f};
  // 18.288 m/min × 3.28084 is 60 ft/min, and the sign is kept.
  ConvertToFeetPerMinute(speeds, "M/MIN");
  EXPECT_NEAR(speeds[0], 60.0f, 1e-4);
  EXPECT_NEAR(speeds[1], -30.0f, 1e-4);

  // Every spelling of a known speed unit converts; any other unit, or none,
  // leaves the samples as read.
  struct Case
  {
    QString unit;
    float factor;
  };
  std::vector<Case> const cases{{"FPM", 1.0f},         {"F/MN", 1.0f},       {"FT/MIN", 1.0f},
                                {"F/HR", 1.0f / 60},   {"M/MN", 3.28084f},   {"M/MIN", 3.28084f},
                                {"MPM", 3.28084f},     {"M/HR", 3.28084f / 60}, {"ft/s", 60.0f},
                                {"", 1.0f},            {"furlong/fortnight", 1.0f}, {"API", 1.0f}};
  for (Case const& c : cases)
  {
    std::vector<float> samples{12.0f, -3.0f};
    ConvertToFeetPerMinute(samples, c.unit);
    EXPECT_NEAR(samples[0], 12.0f * c.factor, 1e-4) << c.unit.toStdString();
    EXPECT_NEAR(samples[1], -3.0f * c.factor, 1e-4) << c.unit.toStdString();
    // Only the three units that fall back to a factor of 1 are unknown; ft/s is known and scales
    // by 60.
    EXPECT_EQ(IsKnownLinespeedUnit(c.unit), c.unit != "" && c.unit != "furlong/fortnight" && c.unit != "API")
        << c.unit.toStdString();
  }
  // A known unit is captioned as written; no unit or an unknown one is marked as read in ft/min.
  EXPECT_EQ(LinespeedUnitCaption("F/MN"), "F/MN");
  EXPECT_EQ(LinespeedUnitCaption(""), "no unit (used as ft/min)");
  EXPECT_EQ(LinespeedUnitCaption("furlong/fortnight"), "furlong/fortnight (used as ft/min)");
}

TEST(ChannelUnitsTest, MatchesWholeMnemonicsInPatternOrder)
{
  // Matching ignores case, needs the whole mnemonic, and supports * and [XY] patterns, so SPIN1
  // does not match SPIN.
  EXPECT_TRUE(Filter("spif2", "SPIF*"));
  EXPECT_FALSE(Filter("SPIN1", "SPIN"));
  EXPECT_TRUE(Filter("xcal", "[XY]CAL"));

  auto const lineSpeeds =
      FindChannels(UnitChannels({{"LSPD", "ft/min"}, {"GR", "API"}, {"CVEL", "ft/min"}}), ChannelKind::LineSpeed);
  ASSERT_EQ(lineSpeeds.size(), 2u);
  EXPECT_EQ(lineSpeeds[0].first, "CVEL");
  EXPECT_EQ(lineSpeeds[1].first, "LSPD");

  // SPIN1 is left out, and SPIN comes before spif2 whatever the input order.
  auto const spinners = FindChannels(UnitChannels({{"SPIN1", "rps"}, {"spif2", "rps"}, {"SPIN", "rps"}}),
                                     ChannelKind::Spinner);
  ASSERT_EQ(spinners.size(), 2u);
  EXPECT_EQ(spinners[0].first, "SPIN");
  EXPECT_EQ(spinners[1].first, "spif2");
}

TEST(ChannelUnitsTest, ACaliperInAnotherUnitFailsEveryCaliperSearch)
{
  // Millimetres are never taken for inches: listing and choosing both fail.
  auto const millimetres = UnitChannels({{"CALA", "mm"}, {"XCAL", "in"}, {"YCAL", "in"}});
  // Both the listing and the choice throw, even though the X and Y channels are in inches.
  for (std::function<void()> const& search : std::vector<std::function<void()>>{
           [&] { FindChannels(millimetres, ChannelKind::Caliper); }, [&] { ChooseCaliper(millimetres); }})
  {
    try
    {
      search();
      ADD_FAILURE() << "no exception";
    }
    catch (std::invalid_argument const& error)
    {
      EXPECT_EQ(std::string(error.what()), "Unknown caliper unit: mm");
    }
  }
  auto const inches = UnitChannels({{"CALA", "IN"}, {"XCAL", "in"}, {"YCAL", "in"}});
  auto const calipers = FindChannels(inches, ChannelKind::Caliper);
  ASSERT_EQ(calipers.size(), 3u);
  EXPECT_EQ(calipers[0], (std::pair<QString, int>("CALA", 0)));
  // With all units in inches, CALA is chosen on its own at index 0.
  EXPECT_EQ(ChooseCaliper(inches).channels, std::vector<std::size_t>{0});

  // A spinner in an unknown unit keeps only itself out of the list.

  auto const spinners = FindChannels(UnitChannels({{"SPIN", "rev/s"}, {"SPI1", "rps"}}), ChannelKind::Spinner);
  ASSERT_EQ(spinners.size(), 1u);
  EXPECT_EQ(spinners[0].first, "SPI1");
}

TEST(ChannelUnitsTest, ChoosesTheCaliperByPreference)
{
  struct Case
  {
    std::vector<std::pair<QString, QString>> channels;
    QString label;
    std::vector<std::size_t> chosen;
  };
  // PFC12 alone is chosen under the label CALA; the X and Y pair gives XYCAL_Avg with indices in
  // list order; the PFC pair wins over XCAL as PFCS12; a lone XCAL labels itself; with no caliper
  // the label is empty and nothing is chosen.
  std::vector<Case> const cases{
      {{{"PFC1", "in"}, {"PFC2", "in"}, {"PFC12", "in"}}, "CALA", {2}},
      {{{"YCAL", "in"}, {"GR", "API"}, {"XCAL", "in"}}, "XYCAL_Avg", {0, 2}},
      {{{"PFC2", "in"}, {"PFC1", "in"}, {"XCAL", "in"}}, "PFCS12", {0, 1}},
      {{{"XCAL", "in"}}, "XCAL", {0}},
      {{{"GR", "API"}}, "", {}},
  };
  for (Case const& c : cases)
  {
    CaliperChoice const choice = ChooseCaliper(UnitChannels(c.channels));
    EXPECT_EQ(choice.label, c.label);
    EXPECT_EQ(choice.channels, c.chosen) << c.label.toStdString();
  }
}

TEST(ChannelUnitsTest, AveragesACaliperPair)
{
  // Averages element by element: (8 + 8.5)/2 and (6 + 7)/2. Arrays of different lengths throw
  // std::out_of_range.
  EXPECT_EQ(AverageCaliperPair({8.0f, 6.0f}, {8.5f, 7.0f}), (std::vector<float>{8.25f, 6.5f}));
  EXPECT_THROW(AverageCaliperPair({8.0f, 6.0f}, {8.5f}), std::out_of_range);
}
