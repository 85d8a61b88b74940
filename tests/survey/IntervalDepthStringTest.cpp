// The depth text of an interval: measured depths in the user's unit and number
// format, and no true vertical depths where the stations do not reach.
#include "model/core/CoreTestSupport.h"
#include "survey/DirectionalSurveyData.h"

#include <gtest/gtest.h>

namespace {

class IntervalDepthStringTest : public cxtest::DefaultSettingsTest
{
};

// Both ends go through the same Depth(double) constructor that the stations use, so the interval
// and the stations share one unit.
GenericInterval<Depth> Range(double top, double bottom)
{
  return GenericInterval<Depth>(Depth(top), Depth(bottom));
}

}  // namespace

TEST_F(IntervalDepthStringTest, MeasuredDepthsInTheSettingsUnit)
{
  // The stations reach from 0 to 1500, so only an interval inside 0–1500 gets a TVD part. The
  // ranges 1000–2000 and -1–1000 each pass one end and print MD alone. In the expected 1000–1500
  // case, TVD (998–1492) is below MD because the hole is inclined 10 degrees.
  DirectionalSurveyData const stations(
    {DirectionalSurveyItem(Depth(0), 0.f, 0.f), DirectionalSurveyItem(Depth(1500), 10.f, 45.f)},
    DirectionalSurveyTieInData{});
  struct Row
  {
    bool metric;
    Separator_Selection format;
    DirectionalSurveyData const* survey;
    GenericInterval<Depth> interval;
    char const* text;
  };
  // A survey with no stations never reaches any depth, so its rows expect MD only.
  DirectionalSurveyData const none;
  // The second row shows that depths are rounded to whole units: 999.6 and 1000.4 both print 1000.
  // In feet, 1000 m is about 3280.8 ft, which prints 3281, and 2000 m prints 6562. No format adds
  // a group separator.
  for (Row const& row : {Row{true, US, &none, Range(1000, 2000), "     MD[1000 - 2000]m"},
                         Row{true, US, &none, Range(999.6, 1000.4), "     MD[1000 - 1000]m"},
                         Row{false, US, &none, Range(1000, 2000), "     MD[3281 - 6562]ft"},
                         Row{true, INTERNATIONAL, &none, Range(1000, 2000), "     MD[1000 - 2000]m"},
                         Row{true, US, &stations, Range(1000, 2000), "     MD[1000 - 2000]m"},
                         Row{true, ALTERNATIVE_INTERNATIONAL, &none, Range(1000, 2000), "     MD[1000 - 2000]m"},
                         Row{true, US, &stations, Range(-1, 1000), "     MD[-1 - 1000]m"},
                         Row{true, INTERNATIONAL, &stations, Range(1000, 1500),
                             "     MD[1000 - 1500]m  /  TVD[998 - 1492]m"}})
  {
    SCOPED_TRACE(row.text);
    UseUnitAndFormat(row.metric, row.format);
    EXPECT_EQ(row.survey->GenerateIntervalDepthString(row.interval), QString::fromUtf8(row.text));
  }
}
