/*
 * Checks the length, depth, diameter, area and volume quantities: exact unit conversions, text in
 * and out in the settings unit and number format, arithmetic, and travel through QVariant. Each
 * test first picks the depth unit and number format with UseUnitAndFormat from the shared
 * default-settings fixture, because conversions to and from the settings unit and all text follow
 * those settings.
 */
#include "model/core/Area.h"
#include "model/core/Depth.h"
#include "model/core/Diameter.h"
#include "model/core/GenericInterval.h"
#include "model/core/Length.h"
#include "model/core/Volume.h"

#include "CoreTestSupport.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

using Quantities = cxtest::DefaultSettingsTest;

// Exact doubles: the conversions use fixed constants, so the results are
// checked bit for bit.
TEST_F(Quantities, UnitConversionsUseTheExactConstants)
{
  // In feet one settings unit is 0.30480000376701355 m, so 10 gives 3.0480000376701355 m and
  // converts back to exactly 10.
  UseUnitAndFormat(false, US);
  const Length tenFeet = Length::FROM_SETTINGS_UNIT(10);
  EXPECT_EQ(tenFeet.GetValue_metric(), 3.0480000376701355);
  EXPECT_EQ(tenFeet.GetValue_settings_unit(), 10.0);

  struct Case
  {
    const char* what;
    double actual;
    double expected;
  };
  // The bbls round trip is pinned at 0.9999981449535847 rather than 1; the one-inch cross-section
  // shows a diameter is held in inches, π × 0.0127² m², and the two products give the same volume
  // in either order.
  const Case cases[] = {
      {"metres to feet", Length(1).GetValue_imperial(), 3.2808398544653277},
      {"bbls round trip", Volume::FROM_BBLS(1).GetVolume_bbls(), 0.9999981449535847},
      {"bbls to m3", Volume::BBLS_TO_M3(2), 2 * 0.158987},
      {"m3 to litres", Volume(0.5).GetVolume_liter(), 500.0},
      {"1 inch cross-section", Diameter(1).GetCrossSection().GetM2(), 0.0005067074790974977},
      {"m2 to in2", Area(1).GetIn2(), 1550.0031000062},
      {"depth times area", (Depth(10) * Area(0.5)).GetVolume_m3(), 5.0},
      {"area times depth", (Area(0.5) * Depth(10)).GetVolume_m3(), 5.0},
  };
  for (Case const& c : cases)
    EXPECT_EQ(c.actual, c.expected) << c.what;

  // With metric depth the settings unit is the metre, so both directions leave the number
  // unchanged.
  UseUnitAndFormat(true, US);
  EXPECT_EQ(Length::FROM_SETTINGS_UNIT(10).GetValue_metric(), 10.0);
  EXPECT_EQ(Length(3).GetValue_settings_unit(), 3.0);
}

TEST_F(Quantities, SettingsUnitFollowsTheDepthUnitSetting)
{
  UseUnitAndFormat(false, US);
  EXPECT_EQ(Length::GetSettingsDepthUnit(), "ft");
  Length length;
  length.SetValue_settings_unit(100.0);
  EXPECT_EQ(length.GetValue_metric(), 100.0 * 0.30480000376701355);
  // The first argument of each text getter is the precision; with true the text comes in
  // scientific form, and US format groups thousands with a comma.
  EXPECT_EQ(Length(1).GetString_settings_unit(4, false), "3.2808");
  EXPECT_EQ(Length(1234.5).GetString_metric(1, false), "1,234.5");
  EXPECT_EQ(Length(1).GetString_imperial(2, true), "3.28e+00");

  UseUnitAndFormat(true, INTERNATIONAL);
  EXPECT_EQ(Length::GetSettingsDepthUnit(), "m");
  // INTERNATIONAL swaps the separators, giving 1.234,5; a precision of -1 still shows the one
  // decimal.
  EXPECT_EQ(Length(1234.5).GetString_settings_unit(-1, false), "1.234,5");
}

TEST_F(Quantities, TextInTheSettingsUnitParsesOrGivesZero)
{
  UseUnitAndFormat(false, INTERNATIONAL);
  Length length(5);
  // Text is read with the format's decimal comma, so "10,5" gives 10.5 ft.
  EXPECT_TRUE(length.SetValue_settings_unit(QStringLiteral("10,5")));
  EXPECT_EQ(length.GetValue_metric(), 10.5 * 0.30480000376701355);
  EXPECT_FALSE(length.SetValue_settings_unit(QStringLiteral("ten")));
  // Unreadable text returns false and sets the length to 0, not back to its earlier 5 m.
  EXPECT_EQ(length.GetValue_metric(), 0.0);

  bool ok = false;
  EXPECT_EQ(Length::FROM_SETTINGS_UNIT_STRING(QStringLiteral("10"), &ok).GetValue_metric(),
            3.0480000376701355);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Length::FROM_SETTINGS_UNIT_STRING(QStringLiteral("1x"), &ok).GetValue_metric(), 0.0);
  EXPECT_FALSE(ok);
  // Without a flag the text is still converted.
  EXPECT_EQ(Length::FROM_SETTINGS_UNIT_STRING(QStringLiteral("10"), nullptr).GetValue_metric(),
            3.0480000376701355);
}

TEST_F(Quantities, ArithmeticAndOrderWorkOnMetres)
{
  Length a(3);
  a += Length(2);
  EXPECT_EQ(a, Length(5));
  a -= Length(1);
  EXPECT_EQ(a.GetValue_metric(), 4.0);
  EXPECT_EQ((a + Length(1)).GetValue_metric(), 5.0);
  EXPECT_EQ((a - Length(1)).GetValue_metric(), 3.0);
  EXPECT_EQ((-a).GetValue_metric(), -4.0);
  // A plain double is taken as metres, and Length divided by Length gives a bare ratio.
  EXPECT_EQ((a + 0.5).GetValue_metric(), 4.5);
  EXPECT_EQ((a * 2.0).GetValue_metric(), 8.0);
  EXPECT_EQ((a / 2.0).GetValue_metric(), 2.0);
  EXPECT_EQ(a / Length(8), 0.5);
  EXPECT_TRUE(Length(1) < Length(2));
  EXPECT_FALSE(Length(2) < Length(2));

  const Depth d(Length(12.5));
  EXPECT_EQ(d.GetValue_metric(), 12.5);
  EXPECT_EQ(Depth(), Depth(0.0));
  EXPECT_TRUE(Depth(1) < Depth(1.5));
  const Depth sum = d + Depth(1);
  EXPECT_EQ(sum.GetValue_metric(), 13.5);

  Volume v(1);
  v += Volume(2);
  EXPECT_EQ(v.GetVolume_m3(), 3.0);
  EXPECT_EQ((v + Volume(1)).GetVolume_m3(), 4.0);
  EXPECT_EQ((v - Volume(1)).GetVolume_m3(), 2.0);
  EXPECT_EQ((v * 2.0).GetVolume_m3(), 6.0);
  EXPECT_EQ(v / Volume(1.5), 2.0);
  EXPECT_EQ(Volume().GetVolume_m3(), 0.0);
}

TEST_F(Quantities, DiameterValidityAndText)
{
  EXPECT_FALSE(Diameter().isValid());
  // A default Diameter holds -999.25 inches; validity compares with that exact value, so a hair
  // below it, and 0, count as valid.
  EXPECT_EQ(Diameter().GetInch(), -999.25);
  EXPECT_FALSE(Diameter(-999.25).isValid());
  EXPECT_TRUE(Diameter(-999.2500001).isValid());
  EXPECT_TRUE(Diameter(0).isValid());

  const Diameter d(7);
  EXPECT_EQ((d / 2.0).GetInch(), 3.5);
  EXPECT_EQ((d * 2.0).GetInch(), 14.0);
  EXPECT_EQ((d + Diameter(1)).GetInch(), 8.0);
  EXPECT_EQ((d - Diameter(1)).GetInch(), 6.0);

  UseUnitAndFormat(false, INTERNATIONAL);
  EXPECT_EQ(Diameter(8.5).GetString_inch(3, false), "8,500");
  // Volume(1) is 1000 litres, shown with a dot for thousands in INTERNATIONAL format; 1 m³ with
  // two decimals shows as 6,29 bbls.
  EXPECT_EQ(Volume(1).GetVolumeString_liter(0, false), "1.000");
  EXPECT_EQ(Volume(1).GetVolumeString_bbls(2, false), "6,29");
}

TEST_F(Quantities, DepthIntervalsAndQuantitiesTravelInVariants)
{
  const GenericInterval<Depth> empty;
  // An empty depth interval has its top at +infinity and its bottom at -infinity.
  EXPECT_EQ(empty.top.GetValue_metric(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(empty.bottom.GetValue_metric(), -std::numeric_limits<double>::infinity());

  const GenericInterval<Depth> a(Depth(10), Depth(5));  // stored as passed
  EXPECT_EQ(a.top, Depth(10));
  EXPECT_EQ(a.bottom, Depth(5));
  // The order compares top first and bottom on a tie: top 1 < 10, then 4 < 5 with equal tops.
  EXPECT_TRUE(GenericInterval<Depth>(Depth(1), Depth(9)) < a);
  EXPECT_TRUE(GenericInterval<Depth>(Depth(10), Depth(4)) < a);
  EXPECT_FALSE(a < a);
  EXPECT_TRUE(a == GenericInterval<Depth>(Depth(10), Depth(5)));

  const QVariant depth = QVariant::fromValue(Depth(3));
  EXPECT_EQ(depth.value<Depth>(), Depth(3));
  EXPECT_TRUE(QVariant::fromValue(Depth(3)) == QVariant::fromValue(Depth(3)));
  const QVariant interval = QVariant::fromValue(a);
  EXPECT_TRUE(interval.value<GenericInterval<Depth>>() == a);
  EXPECT_FALSE(QVariant::fromValue(Diameter()).value<Diameter>().isValid());

  // Each type is registered under these names, so QMetaType finds it from text.
  for (const char* name : {"Depth", "Diameter", "Interval", "GenericInterval<Depth>"})
    EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
}

}  // namespace
