// The depth field of the well volumes dialog, typed into with key clicks.
#include "WellVolumesTestSupport.h"

#include "volumes/DepthInput.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// These are the exact style sheets DepthInput sets for an accepted and a refused text; any change
// to those strings, even in spacing, fails these tests.
QString const GREEN = QStringLiteral("QLineEdit { background-color: lightgreen; }");
QString const PINK = QStringLiteral("QLineEdit { background-color: pink; }");

// Clears the field with key events rather than setText, so the field reacts as it would to a user
// edit, then types the text and optionally presses Return.
void Type(DepthInput& input, QString const& text, bool enter)
{
  input.selectAll();
  QTest::keyClick(&input, Qt::Key_Backspace);
  QTest::keyClicks(&input, text);
  if (enter)
    QTest::keyClick(&input, Qt::Key_Return);
}

TEST(DepthInputTest, TakesOnlyDepthsInsideItsRange)
{
  // Metric depth units with US number format hold for the scope of this test; the 900.00 text
  // below shows metres.
  voltest::ScopedUnits const units(true, US);
  DepthInput input;
  input.SetValidator(GenericInterval<Depth>(Depth(0.0), Depth(900.0)));
  // Typed text is not taken before the first depth is set.
  Type(input, QStringLiteral("100"), true);
  EXPECT_FALSE(input.GetDepth().has_value());

  input.SetDepth(Depth(900.0));
  EXPECT_EQ(input.text(), QStringLiteral("900.00"));
  EXPECT_EQ(input.styleSheet(), GREEN);

  // A refused text leaves the field without a depth, not with the last one.
  Type(input, QStringLiteral("950"), true);
  EXPECT_EQ(input.styleSheet(), PINK);
  EXPECT_FALSE(input.GetDepth().has_value());

  // 800 is inside [0, 900], so the field turns green and holds a depth again.
  Type(input, QStringLiteral("800"), true);
  EXPECT_EQ(input.styleSheet(), GREEN);
  EXPECT_DOUBLE_EQ(input.GetDepth()->GetValue_metric(), 800.0);
}

TEST(DepthInputTest, WorksInTheUsersDepthUnit)
{
  // Feet this time: the range and depths are still given in metres, while the text is in feet.
  voltest::ScopedUnits const units(false, US);
  DepthInput input;
  input.SetValidator(GenericInterval<Depth>(Depth(0.0), Depth(900.0)));  // 0 - 2,952.76 ft
  input.SetDepth(Depth(600.0));
  EXPECT_EQ(input.text(), QStringLiteral("1,968.50"));
  EXPECT_EQ(input.styleSheet(), GREEN);
  // 2952 ft is 899.77 m, inside the 900 m end; 2953 ft is 900.07 m, beyond it.
  Type(input, QStringLiteral("2952"), true);
  EXPECT_NEAR(input.GetDepth()->GetValue_metric(), 2952.0 * 0.3048, 1e-4);
  Type(input, QStringLiteral("2953"), true);
  EXPECT_EQ(input.styleSheet(), PINK);
  EXPECT_FALSE(input.GetDepth().has_value());
}

TEST(DepthInputTest, AnEndTypedAsItIsShownIsThatEnd)
{
  // A well of 5000 ft held as 1524 m: shown as 4,999.99994 ft rounds to 5,000.00.
  voltest::ScopedUnits const units(false, US);
  DepthInput input;
  Depth const bottom(5000 * 0.3048);
  input.SetValidator(GenericInterval<Depth>(Depth(0.0), bottom));
  input.SetDepth(bottom);
  EXPECT_EQ(input.text(), QStringLiteral("5,000.00"));
  EXPECT_EQ(input.styleSheet(), GREEN);
  // Each way of typing the displayed end, grouped or with more decimals, must give the stored
  // bottom exactly rather than its conversion from feet, hence EXPECT_EQ.
  for (char const* typed : {"5000", "5,000.00", "5000.000"})
  {
    SCOPED_TRACE(typed);
    Type(input, QString::fromUtf8(typed), true);
    EXPECT_EQ(input.styleSheet(), GREEN);
    ASSERT_TRUE(input.GetDepth().has_value());
    EXPECT_EQ(input.GetDepth()->GetValue_metric(), bottom.GetValue_metric());
  }
  // 0.01 ft past the shown end is refused.
  Type(input, QStringLiteral("5000.01"), true);
  EXPECT_EQ(input.styleSheet(), PINK);
  EXPECT_FALSE(input.GetDepth().has_value());
}

TEST(DepthInputTest, ReadsAndValidatesInTheSettingsNumberFormat)
{
  struct Case
  {
    Separator_Selection separator;
    char const* typed;
    std::optional<double> expected;  // metres; nothing when refused
  };
  // INTERNATIONAL takes a decimal comma and US a decimal point, and the other mark is refused.
  // Under INTERNATIONAL, "1.500" is refused whether it is read as 1,500 m (beyond 900) or not read
  // at all.
  for (Case const c : {Case{INTERNATIONAL, "800,5", 800.5}, Case{US, "800.5", 800.5}, Case{US, "800,5", {}},
                       Case{INTERNATIONAL, "800.5", {}}, Case{INTERNATIONAL, "1.500", {}}})
  {
    SCOPED_TRACE(c.typed);
    // Each case builds its own field under its own number format.
    voltest::ScopedUnits const units(true, c.separator);
    DepthInput input;
    input.SetValidator(GenericInterval<Depth>(Depth(0.0), Depth(900.0)));
    // A good depth is set first, so a refused text must clear it rather than leave 850.
    input.SetDepth(Depth(850.0));
    EXPECT_EQ(input.styleSheet(), GREEN);
    // Taken as typed, and again when finished.
    for (bool const enter : {false, true})
    {
      Type(input, QString::fromUtf8(c.typed), enter);
      EXPECT_EQ(input.styleSheet(), c.expected ? GREEN : PINK);
      ASSERT_EQ(input.GetDepth().has_value(), c.expected.has_value());
      if (c.expected)
      {
        EXPECT_DOUBLE_EQ(input.GetDepth()->GetValue_metric(), *c.expected);
      }
    }
  }
}

TEST(DepthInputTest, AcceptsItsOwnGroupedText)
{
  voltest::ScopedUnits const units(true, US);
  DepthInput input;
  input.SetValidator(GenericInterval<Depth>(Depth(0.0), Depth(2500.0)));
  input.SetDepth(Depth(1950.0));
  // The shown text carries a group separator, and pressing Return must read it back as 1950 rather
  // than refuse it.
  EXPECT_EQ(input.text(), QStringLiteral("1,950.00"));
  EXPECT_EQ(input.styleSheet(), GREEN);
  QTest::keyClick(&input, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(input.GetDepth()->GetValue_metric(), 1950.0);
}

}  // namespace
