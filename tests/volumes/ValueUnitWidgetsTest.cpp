// The value label, its unit combo and the three-row result panel.
#include "model/core/CoreTestSupport.h"
#include "volumes/ValueUnitWidgets.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each factor is how many of that unit make one base unit. The stored value is in bar or m3 and is
// multiplied by the selected factor for display, so 10 bar shows as 10 × 14.5 = 145.00 psi.
UnitMap const kVuPressure = {{"bar", 1.0}, {"psi", 14.5}};
UnitMap const kVuVolume = {{"bbls", 6.2898107704}, {"gal", 264.17205236}, {"liter", 1000.0}, {"m3", 1.0}};

class ValueUnitWidgetsTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    // Metric units in the US number format: a comma groups thousands and a point marks decimals,
    // as in "1,000.00", which the expected texts below depend on.
    UseUnitAndFormat(true, US);
  }
};

}  // namespace

TEST_F(ValueUnitWidgetsTest, UnitsConvertTheStoredValueForDisplay)
{
  Value value(0.0);
  // The combo is bound to the value when it is built and starts in "bbls". Changing its current
  // text rescales the value's label.
  Unit unit(&value, kVuVolume, "bbls");
  value.SetValue(1.0);
  struct Row { char const* unit; char const* text; };
  // Each row is 1 m3 times the unit's factor, shown with two decimals: 1 × 6.2898107704 gives
  // "6.29", and 1 × 1000 gives "1,000.00" with the thousands separator.
  for (Row const row : {Row{"bbls", "6.29"}, Row{"liter", "1,000.00"}, Row{"gal", "264.17"}, Row{"m3", "1.00"}}) {
    SCOPED_TRACE(row.unit);
    unit.setCurrentText(row.unit);
    EXPECT_EQ(value.text(), row.text);
    // The conversion changes only the display: the stored value stays exactly 1.0 whatever unit is
    // selected.
    EXPECT_EQ(value.GetValue(), 1.0);
  }
  QStringList items;
  for (int i = 0; i < unit.count(); ++i)
    items << unit.itemText(i);
  // The combo holds exactly the four keys of kVuVolume, in this order.
  EXPECT_EQ(items, QStringList({"bbls", "gal", "liter", "m3"}));
}

TEST_F(ValueUnitWidgetsTest, ResultPanelStartsAtZeroInItsInitialUnits)
{
  // The panel picks its own starting unit for each row, as asserted below. The test-volume label
  // reads "0.00" before any result is set.
  ResultWidget panel("Tubing", kVuPressure, kVuVolume);
  EXPECT_EQ(panel.GetTestVolumeUnit()->currentText(), "bbls");
  EXPECT_EQ(panel.GetDeltaPressureUnit()->currentText(), "psi");
  EXPECT_EQ(panel.GetDeltaVolumeUnit()->currentText(), "liter");
  EXPECT_EQ(panel.GetTestVolumeValue()->text(), "0.00");

  // The arguments are in base units: 1 m3 shows as 6.29 bbls, 10 bar as 145.00 psi and 0.05 m3 as
  // 50.00 liter.
  panel.SetResult(1.0, 10.0, 0.05);
  EXPECT_EQ(panel.GetTestVolumeValue()->text(), "6.29");
  EXPECT_EQ(panel.GetDeltaPressureValue()->text(), "145.00");
  EXPECT_EQ(panel.GetDeltaVolumeValue()->text(), "50.00");
  panel.GetDeltaPressureUnit()->setCurrentText("bar");
  EXPECT_EQ(panel.GetDeltaPressureValue()->text(), "10.00");

  // Going to m3 and back to liter must give the same text, so each unit switch converts from the
  // stored value and not from the previous display.
  QString const before = panel.GetDeltaVolumeValue()->text();
  panel.GetDeltaVolumeUnit()->setCurrentText("m3");
  EXPECT_EQ(panel.GetDeltaVolumeValue()->text(), "0.05");
  panel.GetDeltaVolumeUnit()->setCurrentText("liter");
  EXPECT_EQ(panel.GetDeltaVolumeValue()->text(), before);
}

TEST_F(ValueUnitWidgetsTest, NegativeValuesKeepTheirSignAndNoValueIsShownAsANumber)
{
  Value value(-2.5);
  EXPECT_EQ(value.text(), "-2.50");
  for (double const none : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
    value.SetValue(none);
    EXPECT_EQ(value.text(), "N/A");
  }
  // A value too large for its unit is no number either.
  value.SetValue(1e308);
  // The factor 1000 takes 1e308 past the largest double to infinity, so the label shows "N/A" just
  // as it does for NaN.
  value.OnUnitChanged(1000.0);
  EXPECT_EQ(value.text(), "N/A");

  // A cleared value stays empty in every unit until it is set again.
  value.Clear();
  EXPECT_EQ(value.text(), "");
  // A unit change does not bring back a number after Clear. Only SetValue does, and it then shows
  // 1 m3 as 6.29 with the factor passed here.
  value.OnUnitChanged(6.2898107704);
  EXPECT_EQ(value.text(), "");
  value.SetValue(1.0);
  EXPECT_EQ(value.text(), "6.29");
}
