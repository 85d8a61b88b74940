/*
 * Tests the displayed-interval dialog through child widgets found by their object names. It checks
 * that depths are shown in the settings unit and number format. OK must be enabled only for a
 * readable interval with top above bottom while overriding, and must be enabled always when the
 * automatic interval is kept. Ends the user left alone must come back exactly as given. Each test
 * sets the unit and format itself; some reset them to metric with US format at the end.
 */
#include "app/DisplayedIntervalDialog.h"

#include "model/core/CoreTestSupport.h"
#include "model/core/Corevantis.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DisplayedIntervalDialogTest : public cxtest::DefaultSettingsTest
{
protected:
  struct Form
  {
    QCheckBox* override_;
    QGroupBox* group;
    QLineEdit* top;
    QLineEdit* bottom;
    QPushButton* ok;
  };

  // A missing child fails the expectation instead of stopping the test.
  static Form FormOf(DisplayedIntervalDialog& dialog)
  {
    Form form{dialog.findChild<QCheckBox*>("cb_override_interval"),
              dialog.findChild<QGroupBox*>("gb_interval"),
              dialog.findChild<QLineEdit*>("le_top_interval"),
              dialog.findChild<QLineEdit*>("le_bottom_interval"),
              dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)};
    EXPECT_TRUE(form.override_ && form.group && form.top && form.bottom && form.ok);
    return form;
  }

  // Switches only the unit and keeps the US number format.
  static void SetMetric(bool metric) { UseUnitAndFormat(metric, US); }
};

TEST_F(DisplayedIntervalDialogTest, DepthsFollowAChangeOfNumberFormat)
{
  SetMetric(true);
  DisplayedIntervalDialog dialog(true, {1234.5, 1300.25});
  Form const form = FormOf(dialog);
  form.bottom->setText("1400.5");
  UseUnitAndFormat(true, INTERNATIONAL);
  // Called directly after the format change. The untouched top is rewritten as "1.234,50", the
  // edited bottom "1400.5" becomes "1400,5", and both still read as 1234.5 and 1400.5 metres.
  dialog.OnSeparatorChanged();
  EXPECT_EQ(form.top->text(), "1.234,50");
  EXPECT_EQ(form.bottom->text(), "1400,5");
  EXPECT_TRUE(form.ok->isEnabled());
  GenericInterval<Depth> const interval = dialog.GetTotalDisplayedInterval();
  EXPECT_NEAR(interval.top.GetValue_metric(), 1234.5, 1e-9);
  EXPECT_NEAR(interval.bottom.GetValue_metric(), 1400.5, 1e-9);
  UseUnitAndFormat(true, US);
}

// An end whose text is still the one shown keeps its given depth exactly, in
// either unit and across a change of number format: two decimals of the
// settings unit would otherwise move it, and OK would change an interval that
// the user left alone. An edited end is read from its text.
TEST_F(DisplayedIntervalDialogTest, UntouchedEndsKeepTheirGivenDepths)
{
  // Six decimals are more than the two that are shown, so reading either end back from its text
  // would change it.
  GenericInterval<Depth> const given(1010.123456, 1090.987654);
  for (bool const metric : {true, false})
  {
    SCOPED_TRACE(metric ? "m" : "ft");
    SetMetric(metric);
    DisplayedIntervalDialog dialog(true, given);
    Form const form = FormOf(dialog);
    EXPECT_TRUE(dialog.GetTotalDisplayedInterval() == given);
    UseUnitAndFormat(metric, INTERNATIONAL);
    dialog.OnSeparatorChanged();
    EXPECT_TRUE(dialog.GetTotalDisplayedInterval() == given);
    // In feet, 3600 × 0.3048 gives the 1097.28 metres expected below.
    form.bottom->setText(metric ? "1100" : "3600");
    EXPECT_TRUE(dialog.GetTotalDisplayedInterval().top == given.top);
    EXPECT_NEAR(dialog.GetTotalDisplayedInterval().bottom.GetValue_metric(), metric ? 1100.0 : 1097.28, 1e-4);
  }
  UseUnitAndFormat(true, US);
}

TEST_F(DisplayedIntervalDialogTest, OpensWithTheIntervalItIsGivenInTheSettingsUnit)
{
  struct Case
  {
    bool metric;
    bool override_;
    GenericInterval<Depth> interval;
    const char* top;
    const char* bottom;
    const char* title;
  };
  // In feet, 304.8 and 609.6 metres are shown grouped with two decimals as 1,000.00 and 2,000.00.
  const Case cases[] = {
      {true, false, {1234.5, 1300.25}, "1,234.50", "1,300.25", "Total Displayed Interval [m]"},
      {false, true, {304.8, 609.6}, "1,000.00", "2,000.00", "Total Displayed Interval [ft]"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.title);
    SetMetric(c.metric);
    DisplayedIntervalDialog dialog(c.override_, c.interval);
    const Form form = FormOf(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Display Interval");
    EXPECT_EQ(form.group->title(), c.title);
    EXPECT_EQ(form.top->text(), c.top);
    EXPECT_EQ(form.bottom->text(), c.bottom);
    EXPECT_EQ(form.override_->isChecked(), c.override_);
    EXPECT_EQ(form.group->isEnabled(), c.override_);
    EXPECT_EQ(dialog.GetOverrideAutomaticInterval(), c.override_);
    EXPECT_TRUE(form.ok->isEnabled());

    // The group follows the check box in both directions, and so does the override flag.
    form.override_->setChecked(!c.override_);
    EXPECT_EQ(form.group->isEnabled(), !c.override_);
    EXPECT_EQ(dialog.GetOverrideAutomaticInterval(), !c.override_);
    form.override_->setChecked(c.override_);
    EXPECT_EQ(form.group->isEnabled(), c.override_);
  }
}

TEST_F(DisplayedIntervalDialogTest, AcceptsOnlyAnIntervalWithASpanWhileOverriding)
{
  struct Case
  {
    const char* name;
    bool metric;
    bool override_;
    const char* top;
    const char* bottom;
    bool accepted;
    double topMetres;
    double bottomMetres;
  };
  // The expected metres are compared with EXPECT_DOUBLE_EQ, so the feet case carries the exact
  // result of reading 1000 and 2000 ft. Where a field is refused, its end reads back as 0.0.
  const Case cases[] = {
      {"metric", true, true, "1000", "2000", true, 1000.0, 2000.0},
      {"feet", false, true, "1000", "2000", true, 304.80000376701355, 609.6000075340271},
      {"grouped text", true, true, "1,000.5", "2,000", true, 1000.5, 2000.0},
      {"a non-number is refused", true, true, "top", "500", false, 0.0, 500.0},
      {"the other number format is refused", true, true, "1000,5", "2000", false, 0.0, 2000.0},
      {"inverted", true, true, "2000", "1000", false, 2000.0, 1000.0},
      {"no span", true, true, "1500", "1500", false, 1500.0, 1500.0},
      {"two non-numbers", true, true, "a", "b", false, 0.0, 0.0},
      {"automatic, whatever the fields hold", true, false, "2000", "1000", true, 2000.0, 1000.0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetMetric(c.metric);
    // Every case opens with the override off over 0 to 10 metres, then sets the check box and both
    // texts.
    DisplayedIntervalDialog dialog(false, GenericInterval<Depth>(0.0, 10.0));
    const Form form = FormOf(dialog);
    form.override_->setChecked(c.override_);
    form.top->setText(c.top);
    form.bottom->setText(c.bottom);
    EXPECT_EQ(form.ok->isEnabled(), c.accepted);

    // A disabled OK ignores the click, so a refused case keeps the Rejected result.
    dialog.show();
    form.ok->click();
    EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
    // The check box state is returned even when the interval is refused.
    EXPECT_EQ(dialog.GetOverrideAutomaticInterval(), c.override_);
    const GenericInterval<Depth> interval = dialog.GetTotalDisplayedInterval();
    EXPECT_DOUBLE_EQ(interval.top.GetValue_metric(), c.topMetres);
    EXPECT_DOUBLE_EQ(interval.bottom.GetValue_metric(), c.bottomMetres);
  }
}

TEST_F(DisplayedIntervalDialogTest, OkFollowsEveryEditAndTheCheckBox)
{
  SetMetric(true);
  DisplayedIntervalDialog dialog(true, GenericInterval<Depth>(1000.0, 2000.0));
  const Form form = FormOf(dialog);
  EXPECT_TRUE(form.ok->isEnabled());
  // With a top of 3000 above a bottom of 2000 the interval is inverted; a bottom of 4000 gives it
  // a span again, and 2000 inverts it again.
  form.top->setText("3000");
  EXPECT_FALSE(form.ok->isEnabled());
  form.bottom->setText("4000");
  EXPECT_TRUE(form.ok->isEnabled());
  form.bottom->setText("2000");
  EXPECT_FALSE(form.ok->isEnabled());
  form.override_->setChecked(false);
  // Without the override, OK does not depend on what the fields hold.
  EXPECT_TRUE(form.ok->isEnabled());
  form.override_->setChecked(true);
  EXPECT_FALSE(form.ok->isEnabled());

  // An inverted interval given at opening is caught at once.
  DisplayedIntervalDialog inverted(true, GenericInterval<Depth>(2000.0, 1000.0));
  EXPECT_FALSE(FormOf(inverted).ok->isEnabled());
}

TEST_F(DisplayedIntervalDialogTest, ADepthTypedInTheOtherNumberFormatIsShownRefused)
{
  // Typed key by key with decimal commas: every key shows, the field is marked
  // and OK waits, instead of a dropped "." turning 2500.5 into 25005.
  UseUnitAndFormat(true, INTERNATIONAL);
  DisplayedIntervalDialog dialog(true, GenericInterval<Depth>(1000.0, 2000.0));
  const Form form = FormOf(dialog);
  EXPECT_TRUE(form.bottom->styleSheet().isEmpty());
  form.bottom->selectAll();
  QTest::keyClicks(form.bottom, "2500.5");
  // The field keeps exactly what was typed, even though it is in the wrong format.
  EXPECT_EQ(form.bottom->text(), "2500.5");
  EXPECT_TRUE(form.bottom->styleSheet().contains(Corevantis::INVALID_INPUT_COLOR.name()));
  EXPECT_FALSE(form.ok->isEnabled());

  form.bottom->selectAll();
  // With decimal commas this reads as 2500.5 metres, which clears the mark.
  QTest::keyClicks(form.bottom, "2500,5");
  EXPECT_TRUE(form.bottom->styleSheet().isEmpty());
  EXPECT_TRUE(form.ok->isEnabled());
  EXPECT_DOUBLE_EQ(dialog.GetTotalDisplayedInterval().bottom.GetValue_metric(), 2500.5);
  UseUnitAndFormat(true, US);
}

}  // namespace
