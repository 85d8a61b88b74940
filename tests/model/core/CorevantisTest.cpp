/*
 * Exercises Corevantis number text and helpers against the process-wide settings. It covers
 * formatting and parsing under each Separator_Selection, the agreement of NumberValidator,
 * NumberSpinBox and WholeNumberSpinBox with StringToDouble and StringToWholeNumber, number fields
 * that keep an exact value behind their text, reformatting on a change of format, and depth unit
 * conversion. NumberText tests start from cleared settings and call UseUnitAndFormat before
 * converting, because the conversions take the unit and separators from SettingsSingleton. The
 * plain TEST cases cover global start values, percentile selection and window sizing; the window
 * test restores the screen-size global it sets.
 */
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/NumberSpinBox.h"
#include "model/core/NumberValidator.h"

#include "CoreTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using NumberText = cxtest::DefaultSettingsTest;

// Built from its code point so the expected alternative-format text holds this group separator
// without an invisible character in the source.
const QString NNBSP(QChar(0x202F));

TEST_F(NumberText, EachSeparatorSelectionFormatsWithGroups)
{
  struct Case
  {
    Separator_Selection selection;
    QString grouped;
    QString ascii;
    QString tenth;
  };
  // grouped is the display text; ascii is the DoubleToAscii text, which matches grouped except
  // that under ALTERNATIVE_INTERNATIONAL the NNBSP groups are left out; tenth is the shortest text
  // of 0.1.
  const Case cases[] = {
      {US, "1,234,567.89", "1,234,567.89", "0.1"},
      {INTERNATIONAL, "1.234.567,89", "1.234.567,89", "0,1"},
      {ALTERNATIVE_INTERNATIONAL, "1" + NNBSP + "234" + NNBSP + "567,89", "1234567,89", "0,1"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(int(c.selection));
    UseUnitAndFormat(false, c.selection);
    EXPECT_EQ(Corevantis::DoubleToString(1234567.89, 2, false), c.grouped);
    // 1234567.89f is stored as 1234567.875, whose two-decimal text need not end in 89, so only the
    // length, fixed by grouping and two decimals, is compared.
    EXPECT_EQ(Corevantis::FloatTypeToString(1234567.89f, 2, false).size(), c.grouped.size());
    EXPECT_EQ(Corevantis::DoubleToAscii(1234567.89, 2, false), c.ascii);
    // A negative precision gives the shortest text that reads back exactly.
    EXPECT_EQ(Corevantis::DoubleToString(0.1, -1, false), c.tenth);
    bool ok = false;
    // A precision of -1 on 1/3 must give text that StringToDouble reads back to the identical
    // double, in every format.
    EXPECT_EQ(Corevantis::StringToDouble(Corevantis::DoubleToString(1.0 / 3.0, -1, false), &ok),
              1.0 / 3.0);
    EXPECT_TRUE(ok);
  }
  UseUnitAndFormat(false, US);
  // With the scientific flag, precision counts mantissa digits after the point: 1234.5 becomes
  // "1.23e+03", with a signed two-digit exponent.
  EXPECT_EQ(Corevantis::DoubleToString(1234.5, 2, true), "1.23e+03");
  // A fixed precision pads with zeros: 4.5f at precision 3 gives "4.500".
  EXPECT_EQ(Corevantis::FloatTypeToString(4.5f, 3, false), "4.500");
}

TEST_F(NumberText, ParsingFollowsTheSettingsLocale)
{
  struct Case
  {
    Separator_Selection selection;
    const char* text;
    bool ok;
    double value;
  };
  // Under US a lone comma is refused ("1,5") while a comma grouping three digits is read
  // ("1,234.5"); empty and letter text fail with 0.0 as the value.
  const Case cases[] = {
      {US, "1.5", true, 1.5},
      {US, "1,5", false, 0.0},
      {US, "1,234.5", true, 1234.5},
      {INTERNATIONAL, "1,5", true, 1.5},
      {INTERNATIONAL, "1.234,5", true, 1234.5},
      {ALTERNATIVE_INTERNATIONAL, "1,5", true, 1.5},
      {US, "", false, 0.0},
      {US, "abc", false, 0.0},
      {INTERNATIONAL, "1e3", true, 1000.0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::string(c.text) + " under " + std::to_string(int(c.selection)));
    UseUnitAndFormat(false, c.selection);
    // ok starts at the opposite of the expected result, so the check below proves StringToDouble
    // wrote it instead of leaving it alone.
    bool ok = !c.ok;
    EXPECT_EQ(Corevantis::StringToDouble(QString::fromUtf8(c.text), &ok), c.value);
    EXPECT_EQ(ok, c.ok);
    // A null ok pointer must be allowed and must not change the returned value.
    EXPECT_EQ(Corevantis::StringToDouble(QString::fromUtf8(c.text), nullptr), c.value);
  }

  UseUnitAndFormat(false, US);
  bool ok = false;
  EXPECT_EQ(Corevantis::StringToFloatType("0.1", &ok), 0.1f);
  EXPECT_TRUE(ok);
  // Failed float parsing returns 0.0f and clears ok, like StringToDouble.
  EXPECT_EQ(Corevantis::StringToFloatType("x", &ok), 0.0f);
  EXPECT_FALSE(ok);

  // The C library's numeric locale plays no part.
  UseUnitAndFormat(false, INTERNATIONAL);
  EXPECT_EQ(Corevantis::StringToDouble("2,25", nullptr), 2.25);
}

TEST_F(NumberText, ATypedNumberIsReadInTheSettingsFormatOrRefused)
{
  // Each text under each format is either read as the number it is in that
  // format or refused, never taken as another number; the line edits'
  // validators (in the settings locale, as the fields build them) and the
  // number spin box decide exactly as the one reading function does, and
  // never repair refused text into a number.
  struct Case
  {
    const char* text;
    std::optional<double> us;
    std::optional<double> international;
    std::optional<double> alternative;
  };
  // An empty optional marks a refusal: StringToDouble must then clear ok and return 0.0, and both
  // widgets must judge the text not Acceptable.
  const std::optional<double> refused;
  const Case cases[] = {
      {"2.25", 2.25, refused, refused},
      {"2,25", refused, 2.25, 2.25},
      {"1,500.25", 1500.25, refused, refused},
      {"1.500,25", refused, 1500.25, refused},
      {"1 500,25", refused, refused, 1500.25},
      {"1\u202F500,25", refused, refused, 1500.25},
      {"1.500", 1.5, 1500.0, refused},
      {"1,500", 1500.0, 1.5, 1.5},
      {"1.50", 1.5, refused, refused},
      {"1,50", refused, 1.5, 1.5},
      {".5", 0.5, refused, refused},
      {"-0,2", refused, -0.2, -0.2},
      {"-0.2", -0.2, refused, refused},
      {"12,34,567", refused, refused, refused},
      {"", refused, refused, refused},
      {"abc", refused, refused, refused},
  };
  for (Case const& c : cases)
  {
    for (auto const& [selection, expected] : {std::pair{US, c.us}, std::pair{INTERNATIONAL, c.international},
                                               std::pair{ALTERNATIVE_INTERNATIONAL, c.alternative}})
    {
      SCOPED_TRACE(std::string(c.text) + " under " + std::to_string(int(selection)));
      UseUnitAndFormat(false, selection);
      const QString text = QString::fromUtf8(c.text);
      bool ok = !expected;
      const double value = Corevantis::StringToDouble(text, &ok);
      EXPECT_EQ(ok, expected.has_value());
      EXPECT_EQ(value, expected.value_or(0.0));

      NumberValidator validator;
      // validate takes the text by reference; the copy lets the test see that neither validate nor
      // fixup rewrites what was typed.
      QString copy = text;
      int position = 0;
      EXPECT_EQ(validator.validate(copy, position) == QValidator::Acceptable, expected.has_value());
      validator.fixup(copy);
      EXPECT_EQ(copy, text);

      NumberSpinBox box;
      // A range of plus or minus 1e6 holds every accepted case, so acceptance depends on the text
      // alone.
      box.setRange(-1.0e6, 1.0e6);
      copy = text;
      EXPECT_EQ(box.validate(copy, position) == QValidator::Acceptable, expected.has_value());
      EXPECT_EQ(copy, text);  // never repaired into a number by dropping characters
      box.fixup(copy);
      EXPECT_EQ(copy, text);
      if (expected)
      {
        // For accepted text the spin box must produce the same number as StringToDouble.
        EXPECT_EQ(box.valueFromText(text), *expected);
      }
    }
  }
}

TEST_F(NumberText, ATypedWholeNumberIsReadInTheSettingsFormatOrRefused)
{
  // Whole-number fields read by the rules of the other number fields: group
  // separators only where the format writes them, and a decimal, an exponent
  // or a sign outside the range refused, never dropped ("2,25" is not 225).
  struct Case
  {
    const char* text;
    std::optional<qint64> us;
    std::optional<qint64> international;
    std::optional<qint64> alternative;
  };
  const std::optional<qint64> refused;
  const Case cases[] = {
      {"200", 200, 200, 200},
      {"1,000", 1000, refused, refused},
      {"1.000", refused, 1000, refused},
      {"1 000", refused, refused, 1000},
      {"1\u202F000", refused, refused, 1000},
      {"2,25", refused, refused, refused},
      {"2.25", refused, refused, refused},
      {"2.0", refused, refused, refused},
      {"2,0", refused, refused, refused},
      {"1,00", refused, refused, refused},
      {"1e3", refused, refused, refused},
      {"-5", -5, -5, -5},
      {"", refused, refused, refused},
      {"x5", refused, refused, refused},
  };
  for (Case const& c : cases)
  {
    for (auto const& [selection, expected] : {std::pair{US, c.us}, std::pair{INTERNATIONAL, c.international},
                                               std::pair{ALTERNATIVE_INTERNATIONAL, c.alternative}})
    {
      SCOPED_TRACE(std::string(c.text) + " under " + std::to_string(int(selection)));
      UseUnitAndFormat(false, selection);
      const QString text = QString::fromUtf8(c.text);
      bool ok = !expected;
      // Refused text gives 0 as the value, and ok is seeded opposite to the expectation so the
      // write is proved.
      EXPECT_EQ(Corevantis::StringToWholeNumber(text, &ok), expected.value_or(0));
      EXPECT_EQ(ok, expected.has_value());

      // The validator and the spin box judge by the same reader; the range
      // refuses the sign.
      for (qint64 bottom : {qint64(-10000), qint64(1)})
      {
        // With bottom 1, "-5" reads as a number but lies below the range, so the widgets refuse it
        // while StringToWholeNumber accepts it.
        const bool acceptable = expected && *expected >= bottom;
        std::unique_ptr<NumberValidator> validator(NumberValidator::WholeNumbers(bottom, 10000, nullptr));
        // The factory puts the validator in whole-number mode, which it reports back.
        EXPECT_TRUE(validator->TakesWholeNumbersOnly());
        QString copy = text;
        int position = 0;
        const QValidator::State state = validator->validate(copy, position);
        EXPECT_EQ(state == QValidator::Acceptable, acceptable);
        // Refused number text stays visible as typed.
        EXPECT_EQ(state == QValidator::Invalid, c.text[0] == 'x');
        validator->fixup(copy);
        EXPECT_EQ(copy, text);

        WholeNumberSpinBox box;
        // setRange takes int; both bottoms and 10000 fit.
        box.setRange(static_cast<int>(bottom), 10000);
        copy = text;
        EXPECT_EQ(box.validate(copy, position) == QValidator::Acceptable, acceptable);
        box.fixup(copy);
        EXPECT_EQ(copy, text);
        if (acceptable)
        {
          EXPECT_EQ(box.valueFromText(text), *expected);
        }
      }
    }
  }
}

TEST_F(NumberText, AWholeNumberSpinBoxMarksRefusedTextAndKeepsItsValue)
{
  UseUnitAndFormat(false, US);
  QWidget window;
  // The window owns the box and deletes it; showing the window and focusing the box lets the key
  // clicks reach its line edit.
  auto* box = new WholeNumberSpinBox(&window);
  box->setRange(0, 9999);
  box->setValue(3);
  // The value changes only when the text is finished.
  box->setKeyboardTracking(false);
  QSignalSpy marked(box, &WholeNumberSpinBox::MarkedInvalidChanged_Signal);
  window.show();
  box->setFocus();
  auto* edit = box->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  // The selection makes the keys replace the "3"; "2" reads, "2." does not, and "2.5" stays
  // refused.
  QTest::keyClicks(box, "2.5");
  // Every key stays: the text shows what was typed, marked as refused.
  EXPECT_EQ(edit->text(), "2.5");
  EXPECT_TRUE(box->IsMarkedInvalid());
  EXPECT_EQ(box->value(), 3);
  // One signal for the whole sequence, carrying true: the mark is raised once when the text first
  // becomes refused and not sent again while it stays so.
  ASSERT_EQ(marked.count(), 1);
  EXPECT_TRUE(marked.at(0).at(0).toBool());
  // Enter keeps the previous value and goes no further (no default button).
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  // An accepted event shows the box consumed Return, so it does not reach the parent window.
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(box->value(), 3);
  // The text is put back to the kept value and the mark is cleared.
  EXPECT_EQ(edit->text(), "3");
  EXPECT_FALSE(box->IsMarkedInvalid());
  edit->selectAll();
  QTest::keyClicks(box, "1,000");
  QTest::keyClick(box, Qt::Key_Return);
  // A grouped "1,000" under US is read and committed on Return, within 0..9999.
  EXPECT_EQ(box->value(), 1000);
  EXPECT_FALSE(box->IsMarkedInvalid());
}

TEST_F(NumberText, AFieldShowsTheShortestTextThatReadsBackAsItsValue)
{
  // Values chosen to need many digits, an exponent, or the limits of each type.
  const double doubles[] = {1234567.0, 0.1234567, 0.1, 1e-7, 3.4e38, -2.5, 1.0 / 3.0, 123456789.123, 0.0};
  // 16777217.0f is stored as 16777216, the float spacing being 2 there; max and denorm_min test
  // both ends of the float range.
  const float floats[] = {1234567.0f, 0.1234567f, 0.1f, 1e-7f, 3.4e38f, 16777217.0f, 1.0f / 3.0f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  for (Separator_Selection selection : {US, INTERNATIONAL, ALTERNATIVE_INTERNATIONAL})
  {
    UseUnitAndFormat(false, selection);
    for (double value : doubles)
    {
      const QString text = Corevantis::ShortestNumberText(value);
      SCOPED_TRACE(text.toStdString());
      bool ok = false;
      EXPECT_EQ(Corevantis::StringToDouble(text, &ok), value);
      EXPECT_TRUE(ok);
      NumberValidator validator;
      QString copy = text;
      int position = 0;
      // The shortest text must also pass the default validator in every format, so a field can
      // show it and accept it unedited.
      EXPECT_EQ(validator.validate(copy, position), QValidator::Acceptable);
    }
    for (float value : floats)
    {
      const QString text = Corevantis::ShortestNumberText(value);
      SCOPED_TRACE(text.toStdString());
      bool ok = false;
      EXPECT_EQ(Corevantis::StringToFloatType(text, &ok), value);
      EXPECT_TRUE(ok);
      // FloatTypeToString with precision -1 must round-trip a float as well.
      const QString fixed = Corevantis::FloatTypeToString(value, -1, false);
      EXPECT_EQ(Corevantis::StringToFloatType(fixed, &ok), value) << fixed.toStdString();
    }
  }
  UseUnitAndFormat(false, US);
  // Shortest text is grouped like other display text and switches to exponent form for very small
  // and large values: 1e-7f gives "1e-07".
  EXPECT_EQ(Corevantis::ShortestNumberText(1234567.0), "1,234,567");
  EXPECT_EQ(Corevantis::ShortestNumberText(0.1f), "0.1");
  EXPECT_EQ(Corevantis::ShortestNumberText(1e-7f), "1e-07");
  EXPECT_EQ(Corevantis::ShortestNumberText(3.4e38f), "3.4e+38");
  EXPECT_EQ(Corevantis::FloatTypeToString(0.1f, -1, false), "0.1");
  UseUnitAndFormat(false, INTERNATIONAL);
  // Under INTERNATIONAL the decimal becomes a comma and the groups become dots.
  EXPECT_EQ(Corevantis::ShortestNumberText(0.1234567), "0,1234567");
  EXPECT_EQ(Corevantis::ShortestNumberText(1234567.0f), "1.234.567");
}

TEST_F(NumberText, AFieldKeepsTheValueBehindItsTextUntilEdited)
{
  UseUnitAndFormat(false, US);
  QLineEdit edit;
  Corevantis::SetUpNumberField(&edit);
  // A depth shown at two decimals stays exact while its text is not edited,
  // also through a change of format.
  Corevantis::ShowNumber(&edit, "1,524.00", 1524.0000188);
  bool ok = false;
  // While the text is as shown, NumberFieldValue returns the stored 1524.0000188 instead of
  // reading "1,524.00" as 1524.
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok), 1524.0000188);
  EXPECT_TRUE(ok);
  // The current locale is taken before the switch, because ReformatNumberField needs the locale
  // the text was written in.
  const QLocale english = SettingsSingleton::Instance()->GetLocale();
  UseUnitAndFormat(false, INTERNATIONAL);
  Corevantis::ReformatNumberField(&edit, english);
  EXPECT_EQ(edit.text(), "1.524,00");
  // Reformatting keeps the link between text and stored value, so the exact value survives the
  // format change.
  EXPECT_TRUE(Corevantis::ShowsItsNumber(&edit));
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok), 1524.0000188);
  // An edit is read as typed, in single precision where asked.
  edit.setText("0,1");
  // Any setText breaks the link; the text is then parsed in the current format.
  EXPECT_FALSE(Corevantis::ShowsItsNumber(&edit));
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok), 0.1);
  // The third argument reads in single precision: 0.1 is rounded to float and widened back, which
  // differs from 0.1.
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok, true), static_cast<double>(0.1f));
  edit.setText("x");
  // Unreadable text gives 0.0 and clears ok.
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok), 0.0);
  EXPECT_FALSE(ok);
  // A float shows its own shortest text.
  Corevantis::ShowSinglePrecisionNumber(&edit, static_cast<double>(0.1f));
  // A float value widened to double is shown as the float's shortest text.
  EXPECT_EQ(edit.text(), "0,1");
  Corevantis::ShowSinglePrecisionNumber(&edit, 0.1);
  EXPECT_EQ(edit.text(), "0,1");
  // Though shown as single precision, the field returns the exact 0.1 it was given, even when read
  // in single precision, since its text is unchanged.
  EXPECT_EQ(Corevantis::NumberFieldValue(&edit, &ok, true), 0.1);
  UseUnitAndFormat(false, US);
}

TEST_F(NumberText, ReformatsANumberFieldIntoTheNewFormat)
{
  // A field's text follows a change of format with its decimals; text that is
  // no number in the old format stays as it is.
  const QLocale english = SettingsSingleton::ConvertSeparatorSelectionToLocale(US);
  const QLocale german = SettingsSingleton::ConvertSeparatorSelectionToLocale(INTERNATIONAL);
  struct Case
  {
    QLocale from;
    Separator_Selection to;
    QString text;
    QString expected;
  };
  // Decimals are kept as written ("2.250" keeps three digits) and ungrouped input stays ungrouped
  // ("2000", "1234.5"), so only the separators change; an exponent is rewritten in signed
  // two-digit form.
  const Case cases[] = {
      {english, INTERNATIONAL, "0.83", "0,83"},
      {english, INTERNATIONAL, "2.250", "2,250"},
      {english, INTERNATIONAL, "1,234.5", "1.234,5"},
      {english, INTERNATIONAL, "12", "12"},
      {english, INTERNATIONAL, "2000", "2000"},
      {english, ALTERNATIVE_INTERNATIONAL, "1234.5", "1234,5"},
      {german, US, "0,046", "0.046"},
      {german, ALTERNATIVE_INTERNATIONAL, "-7,97", "-7,97"},
      {german, US, "1,5e3", "1.5e+03"},
      {english, INTERNATIONAL, "Data not available", "Data not available"},
      {english, INTERNATIONAL, "", ""},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.text.toStdString());
    UseUnitAndFormat(false, c.to);
    // c.from is the old locale, while the new format comes from the settings just set.
    EXPECT_EQ(Corevantis::ReformatNumberText(c.text, c.from), c.expected);
  }
  UseUnitAndFormat(false, US);
}

TEST_F(NumberText, PastedTextLosesItsNoBreakSpaces)
{
  // Both NNBSP and QChar(0x00A0) become plain spaces; the tab and all other characters are kept.
  const QString pasted = "1" + NNBSP + "234,5\t7" + QChar(0x00A0) + "000";
  EXPECT_EQ(Corevantis::ParseCopiedText(pasted), "1 234,5\t7 000");
  EXPECT_EQ(Corevantis::ParseCopiedText("plain 1.5"), "plain 1.5");
}

TEST_F(NumberText, DepthAndDoglegFollowTheDepthUnit)
{
  UseUnitAndFormat(false, US);
  // With metric false the depth unit is feet; the expectations are exact doubles, so any change to
  // the conversion factor or the precision it is computed in fails these checks.
  EXPECT_EQ(Corevantis::SettingsDepthToMetricDepth(10), 3.0480000376701355);
  EXPECT_EQ(Corevantis::MetricsDepthToSettingsDepth(1), 3.2808398544653277);
  EXPECT_EQ(Corevantis::ConvertDoglegSeverityToSettingsUnit(2), 2.032);

  UseUnitAndFormat(true, US);
  // With metric true all three conversions return their input unchanged.
  EXPECT_EQ(Corevantis::SettingsDepthToMetricDepth(10), 10.0);
  EXPECT_EQ(Corevantis::MetricsDepthToSettingsDepth(1), 1.0);
  EXPECT_EQ(Corevantis::ConvertDoglegSeverityToSettingsUnit(2), 2.0);
}

TEST(Globals, StartValues)
{
  EXPECT_EQ(Corevantis::METRIC_UNIT_NAME, "m");
  EXPECT_EQ(Corevantis::IMPERIAL_UNIT_NAME, "ft");
  EXPECT_EQ(Corevantis::VALID_INPUT_COLOR, QColor(143, 188, 143));
  EXPECT_EQ(Corevantis::INVALID_INPUT_COLOR, QColor(240, 128, 128));
  EXPECT_EQ(Corevantis::CALCULATED_DEPTHS_BACKGROUND_COLOR, QColor(152, 251, 152));
  // QSize(-1, -1) is Qt's invalid size, which SetWindowSize below treats as no recorded screen.
  EXPECT_EQ(Corevantis::available_screen_size_pixels, QSize(-1, -1));
  EXPECT_EQ(Corevantis::DPI_X, 0.0);
  EXPECT_FALSE(Corevantis::TRACKING_MODE);
  EXPECT_FALSE(Corevantis::MFC_MODE_SHARED_TRACKS);
  EXPECT_TRUE(Corevantis::MFC_COLOR_MAP);
}

TEST(Percentiles, PositionsOfTheSortedSamples)
{
  using T = std::tuple<float, float, float>;
  // The index is the fraction times the sample count, rounded down, into the sorted samples: for
  // 1,2,3,4, 0.25 gives index 1 (value 2), 0.5 index 2 (3), 0.75 index 3 (4).
  EXPECT_EQ(Corevantis::GetPercentiles({3, 1, 2, 4}, 0.25f, 0.5f, 0.75f), T(2, 3, 4));

  std::vector<float> hundred;
  for (int i = 100; i >= 1; --i)
    hundred.push_back(float(i));
  // Sorted 1..100: 0.02 gives index 2 (value 3), 0.5 index 50 (51), 0.98 index 98 (99); the input
  // is descending so the sort is exercised.
  EXPECT_EQ(Corevantis::GetPercentiles(hundred, 0.02f, 0.5f, 0.98f), T(3, 51, 99));
  // With one sample every fraction below 1 gives index 0.
  EXPECT_EQ(Corevantis::GetPercentiles({7}, 0.0f, 0.5f, 0.99f), T(7, 7, 7));
}

TEST(Percentiles, FractionsOutsideTheSamplesThrow)
{
  const std::vector<float> samples{3, 1, 2, 4};
  const float nanF = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(Corevantis::GetPercentiles({}, 0.25f, 0.5f, 0.75f), std::out_of_range);
  // A fraction of 1 gives index 4 of four samples, past the end, so it throws.
  EXPECT_THROW(Corevantis::GetPercentiles(samples, 1.0f, 0.5f, 0.75f), std::out_of_range);
  EXPECT_THROW(Corevantis::GetPercentiles(samples, 0.25f, 1.0f, 0.75f), std::out_of_range);
  EXPECT_THROW(Corevantis::GetPercentiles(samples, 0.25f, 0.5f, 1.0f), std::out_of_range);
  EXPECT_THROW(Corevantis::GetPercentiles(samples, -0.1f, 0.5f, 0.75f), std::out_of_range);
  // NaN, negative and huge fractions all throw instead of giving an index, as does an empty sample
  // list.
  EXPECT_THROW(Corevantis::GetPercentiles(samples, nanF, 0.5f, 0.75f), std::out_of_range);
  EXPECT_THROW(Corevantis::GetPercentiles(samples, 0.25f, 0.5f, 1e30f), std::out_of_range);
  EXPECT_THROW(Corevantis::GetPercentiles({nanF}, 0.25f, 0.5f, 1.0f), std::out_of_range);
}

TEST(Percentiles, SamplesThatAreNotNumbersAreLeftOut)
{
  const float nanF = std::numeric_limits<float>::quiet_NaN();
  const float infF = std::numeric_limits<float>::infinity();
  using T = std::tuple<float, float, float>;
  EXPECT_EQ(Corevantis::GetPercentiles({nanF, 3, nanF, 1, 2, nanF, 4, nanF}, 0.25f, 0.5f, 0.75f),
            T(2, 3, 4));
  // Infinities are left out too: of six samples only 1, 2, 3, 4 count, so the fractions pick the
  // same values as above.
  EXPECT_EQ(Corevantis::GetPercentiles({infF, 3, 1, -infF, 2, 4}, 0.25f, 0.5f, 0.75f),
            T(2, 3, 4));

  // Many NaNs among many values: the sort must stay within the vector.
  std::vector<float> mixed;
  // Every third value from 0 is NaN, so the smallest kept sample is 1.
  for (int i = 0; i < 1000; ++i)
    mixed.push_back(i % 3 == 0 ? nanF : float(i));
  const auto [low, mid, high] = Corevantis::GetPercentiles(mixed, 0.0f, 0.5f, 0.99f);
  EXPECT_EQ(low, 1.0f);
  EXPECT_LT(mid, high);

  // When every sample is NaN and the fractions are below 1, three NaNs come back instead of an
  // exception.
  const auto [a, b, c] = Corevantis::GetPercentiles({nanF, nanF}, 0.25f, 0.5f, 0.75f);
  EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c));
}

TEST(SetWindowSize, FractionsOfTheAvailableScreen)
{
  const QSize saved = Corevantis::available_screen_size_pixels;
  QWidget widget;

  Corevantis::SetWindowSize(&widget, 0.25f, 0.25f);  // no screen recorded yet: (0, 0)
  // With no screen the requested size is (0, 0), which resizing raises to the widget's minimum
  // size.
  EXPECT_EQ(widget.size(), widget.minimumSize().expandedTo(QSize(0, 0)));

  Corevantis::available_screen_size_pixels = QSize(1001, 801);
  Corevantis::SetWindowSize(&widget, 0.4f, 0.6f);
  // 1001 times 0.4 is 400.4 and 801 times 0.6 is 480.6, giving 400 and 480: fractional pixels are
  // dropped, not rounded.
  EXPECT_EQ(widget.size(), QSize(400, 480));

  widget.setMinimumSize(500, 500);
  Corevantis::SetWindowSize(&widget, 0.1f, 0.1f);
  // The requested 100 by 80 is below the new minimum, so the minimum wins.
  EXPECT_EQ(widget.size(), QSize(500, 500));

  // This plain TEST writes the global itself and restores it for later tests.
  Corevantis::available_screen_size_pixels = saved;
}

}  // namespace
