// The caliper panel of the well volumes dialog, offscreen.
#include "WellVolumesTestSupport.h"
#include "caliper/CaliperTestSupport.h"

#include "model/DepthLogPass.h"
#include "volumes/MfcVolumeCalculationWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace calitest;

namespace {

// Each test runs in metric units with US number format, writes its LAS files into a fresh
// temporary directory, and makes FING the finger mnemonic.
class MfcVolumeCalculationWidgetTest : public ::testing::Test
{
protected:
  voltest::ScopedUnits units_{true, US};
  QTemporaryDir dir_;
  ScopedMfcMnems mnems_{{QStringLiteral("FING")}};

  // Writes a pass of the given number of rows, starting at 1000 m with samples 0.1524 m apart, and
  // loads it.
  std::shared_ptr<DepthLogPass> Pass(QString const& name, std::vector<FixtureCurve> const& curves, int rows)
  {
    return LoadCaliperPass(WriteCaliperLas(dir_, name, curves, rows, 1000.0, 0.1524));
  }
  // 24 fingers of 3 in over 101 rows, from 1000 to 1015.24 m.
  std::shared_ptr<DepthLogPass> StandardPass(QString const& name = QStringLiteral("cal.las"))
  {
    return Pass(name, FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0), 101);
  }

  // The label is found by object name, so renaming it in the widget makes this return null.
  static QString VolumeText(MfcVolumeCalculationWidget const& widget)
  {
    return widget.findChild<QLabel*>(QStringLiteral("mfc_calculated_volume_label"))->text();
  }
  static QString IntervalText(MfcVolumeCalculationWidget const& widget)
  {
    return widget.findChild<QLabel*>(QStringLiteral("mfc_depth_interval_label"))->text();
  }
};

TEST_F(MfcVolumeCalculationWidgetTest, ShowsVolumesToADepthAndOverAnInterval)
{
  auto const pass = StandardPass();
  // The interval label shows the ends of the selected pass; no volume is shown before a
  // calculation.
  MfcVolumeCalculationWidget widget({pass});
  EXPECT_EQ(IntervalText(widget), QStringLiteral("Caliper Log Depth Interval: [1,000.00 - 1,015.24] m MD"));
  EXPECT_EQ(VolumeText(widget), QStringLiteral("N/A"));

  struct Case
  {
    double top;  // NaN: to depth only
    double bottom;
    char const* text;
  };
  double const none = std::nan("");
  // The volume to the bottom covers all 101 samples (1.77 bbls), and to 1000 m only the first. An
  // interval is the volume to its bottom less the volume to its top: to 1007.7 m takes samples 0
  // to 50, and removing the one at 1000 m leaves 50 samples, 0.87 bbls. Swapped ends give the
  // negative, and any end outside the pass gives N/A.
  for (Case const c : {Case{none, pass->GetMaxDepth().GetValue_metric(), "1.77 bbls"}, Case{none, 1000.0, "0.02 bbls"},
                       Case{none, 1015.3, "N/A"}, Case{1000.0, 1007.7, "0.87 bbls"}, Case{999.0, 1010.0, "N/A"},
                       Case{1007.7, 1000.0, "-0.87 bbls"}})
  {
    SCOPED_TRACE(c.text);
    if (std::isnan(c.top))
      widget.CalculateMfcVolume_bbls(Depth(c.bottom));
    else
      widget.CalculateMfcVolume_bbls(Depth(c.top), Depth(c.bottom));
    EXPECT_EQ(VolumeText(widget), QString::fromUtf8(c.text));
  }
}

TEST_F(MfcVolumeCalculationWidgetTest, TheEndsOfThePassAsShownAreInside)
{
  // 999.996 - 1015.236 m, shown as 1,000.00 - 1,015.24.
  auto const pass = LoadCaliperPass(WriteCaliperLas(
      dir_, QStringLiteral("odd.las"), FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0),
      101, 999.996, 0.1524));
  // The pass starts at 999.996 m and ends at 1015.236 m, yet both ends display rounded to two
  // decimals.
  MfcVolumeCalculationWidget widget({pass});
  EXPECT_EQ(IntervalText(widget), QStringLiteral("Caliper Log Depth Interval: [1,000.00 - 1,015.24] m MD"));
  // GetMaxDepth is the true end, so this covers the whole pass.
  widget.CalculateMfcVolume_bbls(pass->GetMaxDepth());
  QString const whole = VolumeText(widget);
  EXPECT_EQ(whole, QStringLiteral("1.77 bbls"));

  struct Case
  {
    double top;  // NaN: to depth only
    double bottom;
    QString text;
  };
  double const none = std::nan("");
  // 1015.24 is the end as displayed and is taken as the end, giving the whole volume. From
  // 1000.00, the shown start, the result is one sample less, 1.75 bbls. 1015.25 and 999.99 lie
  // beyond what is shown and give N/A.
  for (Case const& c : {Case{none, 1015.24, whole}, Case{1000.0, 1015.24, QStringLiteral("1.75 bbls")},
                        Case{none, 1015.25, QStringLiteral("N/A")}, Case{999.99, 1015.24, QStringLiteral("N/A")}})
  {
    SCOPED_TRACE(c.bottom);
    if (std::isnan(c.top))
      widget.CalculateMfcVolume_bbls(Depth(c.bottom));
    else
      widget.CalculateMfcVolume_bbls(Depth(c.top), Depth(c.bottom));
    EXPECT_EQ(VolumeText(widget), c.text);
  }
}

TEST_F(MfcVolumeCalculationWidgetTest, ListsPassesByFileNameAndFollowsTheSelection)
{
  auto const first = StandardPass(QStringLiteral("first.las"));
  // 11 rows run from 1000 to 1001.524 m, which is 3,280.84 to 3,285.84 ft.
  auto const second = Pass(QStringLiteral("second.las"),
                           FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0), 11);
  // Feet from here on, set before the widget is built, so its labels are in feet.
  voltest::ScopedUnits const feet(false, US);
  MfcVolumeCalculationWidget widget({first, second});
  // The combo lists the passes in the order given, with the file name as both text and tooltip.
  auto* combo = widget.findChild<QComboBox*>(QStringLiteral("mfc_logpass_cb"));
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), second->GetFileName());
  EXPECT_EQ(combo->itemData(1, Qt::ToolTipRole).toString(), second->GetFileName());
  widget.CalculateMfcVolume_bbls(first->GetMaxDepth());
  QString const volume = VolumeText(widget);
  // Selecting the second pass rewrites the interval label from that pass.
  combo->setCurrentIndex(1);
  EXPECT_EQ(IntervalText(widget), QStringLiteral("Caliper Log Depth Interval: [3,280.84 - 3,285.84] ft MD"));
  EXPECT_EQ(VolumeText(widget), volume);  // a new selection leaves the volume alone
}

TEST_F(MfcVolumeCalculationWidgetTest, WithoutPassesThePanelIsDisabled)
{
  MfcVolumeCalculationWidget widget({});
  // With no passes the widget is disabled, and a calculation still leaves N/A rather than failing.
  EXPECT_FALSE(widget.isEnabled());
  widget.CalculateMfcVolume_bbls(Depth(1000.0));
  EXPECT_EQ(VolumeText(widget), QStringLiteral("N/A"));
}

TEST_F(MfcVolumeCalculationWidgetTest, ARemovedPassIsNeverRead)
{
  auto pass = StandardPass();
  MfcVolumeCalculationWidget widget({pass});
  // Releases the test's only pointer to the pass; the widget then has no pass to read and shows
  // N/A.
  pass.reset();
  widget.CalculateMfcVolume_bbls(Depth(1000.0));
  EXPECT_EQ(VolumeText(widget), QStringLiteral("N/A"));
}

TEST_F(MfcVolumeCalculationWidgetTest, AOneSamplePassThrowsTheDepthStepError)
{
  auto const single = Pass(QStringLiteral("one.las"),
                           FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0), 1);
  MfcVolumeCalculationWidget widget({single});
  // With one sample no depth step exists, and the calculator's invalid_argument comes out through
  // the widget uncaught.
  EXPECT_THROW(widget.CalculateMfcVolume_bbls(Depth(1000.0)), std::invalid_argument);
}

TEST_F(MfcVolumeCalculationWidgetTest, AMissingSampleLeavesNoVolume)
{
  std::vector<FixtureCurve> curves = FingerCurves(QStringLiteral("FING"), Range(1, 4), QStringLiteral("in"), 3.0);
  // -999.25 in the first row of the first finger reads as a missing sample, so the volume down to
  // 1000.5 m (rows 0 to 3) is not a number and is shown as N/A.
  curves[0].value = [](int row) { return row == 0 ? -999.25 : 3.0; };
  auto const pass = Pass(QStringLiteral("nan.las"), curves, 11);
  MfcVolumeCalculationWidget widget({pass});
  widget.CalculateMfcVolume_bbls(Depth(1000.5));
  EXPECT_EQ(VolumeText(widget), QStringLiteral("N/A"));
}

}  // namespace
