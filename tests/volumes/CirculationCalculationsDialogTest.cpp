// The circulation calculator over the reference well: its form, the report on
// the clipboard, the chart, and every refusal that leaves the dialog open.
#include "VolumesModalBoxes.h"
#include "VolumesTestWell.h"
#include "model/core/CoreTestSupport.h"
#include "volumes/CirculationCalculationsDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// SetUp puts a known text on the clipboard. The refusal tests then prove that nothing was copied.
class CirculationCalculationsDialogTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    QGuiApplication::clipboard()->setText("untouched");
  }

  static QLineEdit* Edit(QDialog& dialog, char const* name) { return dialog.findChild<QLineEdit*>(name); }
  static QString Label(QDialog& dialog, char const* name) { return dialog.findChild<QLabel*>(name)->text(); }

  // Direction, depth, BHP, tubing, annulus and circulation weights, step.
  static void Fill(QDialog& dialog, QString const& direction, QStringList const& values)
  {
    // Sets the direction by its visible text.
    dialog.findChild<QComboBox*>("direction_cb")->setCurrentText(direction);
    // The names follow the form's order, and only the first values.size() fields are overwritten.
    // PrefilledWeightsAreReadAsWritten relies on this, passing only depth and BHP so the three
    // weights keep their prefilled text.
    char const* const names[] = {"circ_depth_le", "bhp_le", "initial_tubing_fluid_weight_le",
                                 "initial_annulus_fluid_weight_le", "displacement_fluid_weight_le",
                                 "volume_resolution_le"};
    for (int i = 0; i < values.size(); ++i)
      Edit(dialog, names[i])->setText(values[i]);
  }

  // Runs OK and returns what the modal windows said (title: text).
  std::vector<volumestest::ModalAnswerer::Seen> RunOk(QDialog& dialog, QSize* chartMinimum = nullptr)
  {
    // The callback receives the chart dialog and, when a pointer is given, records its minimum
    // size before the answerer dismisses it.
    volumestest::ModalAnswerer answerer([chartMinimum](QDialog* chart) {
      if (chartMinimum)
        *chartMinimum = chart->minimumSize();
    });
    dialog.accept();
    return answerer.GetSeen();
  }

  // Splitting on line breaks leaves an empty last entry when the text ends with a break.
  static QStringList ClipboardLines() { return QGuiApplication::clipboard()->text().split('\n'); }

  // Supplies the survey, tubing and annulus profiles that every dialog here is built from.
  volumestest::ReferenceWell well_;
};

}  // namespace

TEST_F(CirculationCalculationsDialogTest, FreshSettingsShowFeetAndRefuseTheDefaultDepth)
{
  CirculationCalculationsDialog dialog(nullptr, well_.survey, well_.tubing, well_.annulus);
  EXPECT_EQ(dialog.windowTitle(), "Circulation Calculations");
  EXPECT_EQ(dialog.findChild<QComboBox*>("direction_cb")->currentText(), "Reverse");
  QStringList texts;
  for (char const* name : {"circ_depth_le", "bhp_le", "initial_tubing_fluid_weight_le",
                           "initial_annulus_fluid_weight_le", "displacement_fluid_weight_le", "volume_resolution_le"})
    texts << Edit(dialog, name)->text();
  EXPECT_EQ(texts, QStringList({"7559", "6900", "5.7", "8.5", "11.5", "5"}));
  EXPECT_EQ(Label(dialog, "circ_depth_label"), "Circulation_depth[ft MD]");
  EXPECT_EQ(Label(dialog, "bhp_label"), "BHP@circulation depth [psi]");
  EXPECT_EQ(Label(dialog, "initial_tubing_fluid_weight_label"), "Initial Tubing Fluid Weight [ppg]");
  EXPECT_EQ(Label(dialog, "initial_annulus_fluid_weight_label"), "Initial A-annulus Fluid Weight [ppg]");
  EXPECT_EQ(Label(dialog, "displacement_fluid_weight_label"), "Circulation Fluid Weight [ppg]");
  EXPECT_EQ(Label(dialog, "volume_resolution_label"), "Pumped-Volume Iteration Increment [bbls]");

  QStringList const expected = {"direction_cb", "circ_depth_le", "bhp_le", "initial_tubing_fluid_weight_le",
                                "initial_annulus_fluid_weight_le", "displacement_fluid_weight_le",
                                "volume_resolution_le"};
  QStringList order;
  QWidget* widget = dialog.findChild<QWidget*>("direction_cb");
  // The loop walks the focus chain from direction_cb and records each expected name the first time
  // it is met. The guard of 200 steps ends the walk if the chain cycles before it reaches all of
  // them.
  for (int guard = 0; guard < 200 && order.size() < expected.size(); ++guard, widget = widget->nextInFocusChain())
    if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
      order << widget->objectName();
  EXPECT_EQ(order, expected);

  dialog.show();
  auto const seen = RunOk(dialog);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Invalid Circulation Depth");
  // The well is 1,950 m deep, which is 6,397.64 ft. A depth of 7,559 ft is therefore refused, and
  // the dialog stays open with the clipboard untouched.
  EXPECT_EQ(seen[0].text, "Circulation depth (7,559.00 ft) is outside valid interval: [0.00 - 6,397.64]");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
}

TEST_F(CirculationCalculationsDialogTest, ForwardRunCopiesTheReportAndShowsTheChart)
{
  // After this call depths are in metres, as the report's "[m MD]" label shows, with US number
  // formatting.
  UseUnitAndFormat(true, US);
  CirculationCalculationsDialog dialog(nullptr, well_.survey, well_.tubing, well_.annulus);
  Fill(dialog, "Forward", {"1950", "3500", "8.5", "9", "10", "5"});
  dialog.show();
  QSize chartMinimum;
  auto const seen = RunOk(dialog, &chartMinimum);
  // A successful run shows two modal windows in order: the completion notice, then the chart.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "Calculations Completed");
  EXPECT_EQ(seen[0].text, "Result copied to the Clipboard as a Tab-separated table. Paste it into a spreadsheet "
                          "for further processing");
  EXPECT_EQ(seen[1].title, "Circulation Calculations");
  EXPECT_GE(chartMinimum.width(), 1000);
  EXPECT_GE(chartMinimum.height(), 800);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());

  QStringList const lines = ClipboardLines();
  ASSERT_GE(lines.size(), 11);
  EXPECT_EQ(lines.mid(0, 11), QStringList({"Circulation_depth[m MD]\t1950", "BHP@circulation depth [psi]\t3500",
                                           "Initial Tubing Fluid Weight [ppg]\t8.5",
                                           "Initial A-annulus Fluid Weight [ppg]\t9",
                                           "Circulation Fluid Weight [ppg]\t10",
                                           "Tubing volume to circulation point[bbls]\t55.64",
                                           "Annulus volume to circulation point[bbls]\t168.66", "", "", "",
                                           "Pumped Volume\tPump-side MD\tPump-side TVD\tPump-side Hydrostatic@Head\t"
                                           "Pump-side WHP\tReturn-side MD\tReturn-side TVD\t"
                                           "Return-side Hydrostatic@Head-of-initial-pump-side-fluids\t"
                                           "Return-side Hydrostatic@Head-of-circulation-fluids\tReturn-side WHP"}));
  QStringList const rows = lines.mid(11);
  // Pumped volumes run from 0 to 225 in steps of 5, which gives 46 rows.
  ASSERT_EQ(rows.size(), 47);  // 46 rows and the empty text after the last line break
  EXPECT_EQ(rows.last(), "");
  // In forward direction the first row has a pump-side WHP of 674.85 and a return-side WHP of
  // 508.66.
  EXPECT_EQ(rows[0], "0.00\t0.00\t0.00\t0.00\t674.85\t1,950.00\t1,950.00\t2,991.34\t2,991.34\t508.66");
  EXPECT_TRUE(rows[45].startsWith("225.00\t1,950.00")) << rows[45].toStdString();
}

TEST_F(CirculationCalculationsDialogTest, OnlyForwardWrittenExactlyIsForward)
{
  UseUnitAndFormat(true, US);
  CirculationCalculationsDialog dialog(nullptr, well_.survey, well_.tubing, well_.annulus);
  auto* direction = dialog.findChild<QComboBox*>("direction_cb");
  // The added item "forward" differs from "Forward" only in case.
  direction->addItem("forward");
  Fill(dialog, "forward", {"1950", "3500", "8.5", "9", "10", "5"});
  RunOk(dialog);
  QStringList const lines = ClipboardLines();
  ASSERT_GE(lines.size(), 12);
  // Reverse: the A-annulus is pumped into, the tubing returns.
  EXPECT_EQ(lines[11], "0.00\t0.00\t0.00\t0.00\t508.66\t1,950.00\t1,950.00\t2,825.15\t2,825.15\t674.85");
  EXPECT_EQ(lines[5], "Tubing volume to circulation point[bbls]\t55.64");
}

TEST_F(CirculationCalculationsDialogTest, PrefilledWeightsAreReadAsWritten)
{
  UseUnitAndFormat(true, US);
  {
    CirculationCalculationsDialog dialog(nullptr, well_.survey, well_.tubing, well_.annulus);
    Fill(dialog, "Forward", {"1950", "3500"});
    RunOk(dialog);
    QStringList const lines = ClipboardLines();
    ASSERT_GE(lines.size(), 12);
    // The run uses the prefilled weights 5.7, 8.5 and 11.5, which give a pump-side WHP of 1,605.49
    // in the first row.
    EXPECT_EQ(lines[11].section('\t', 4, 4), "1,605.49");
  }
  UseUnitAndFormat(true, INTERNATIONAL);
  CirculationCalculationsDialog german(nullptr, well_.survey, well_.tubing, well_.annulus);
  // Under the international format the same prefilled weights appear with decimal commas.
  EXPECT_EQ(Edit(german, "initial_tubing_fluid_weight_le")->text(), "5,7");
  EXPECT_EQ(Edit(german, "initial_annulus_fluid_weight_le")->text(), "8,5");
  EXPECT_EQ(Edit(german, "displacement_fluid_weight_le")->text(), "11,5");
}

TEST_F(CirculationCalculationsDialogTest, RefusalsKeepTheDialogOpenAndTheClipboard)
{
  UseUnitAndFormat(true, US);
  struct Row
  {
    QStringList values;
    char const* title;
    char const* text;
  };
  // Each refusal shows one box, keeps the dialog visible and leaves the clipboard untouched. The
  // refusals are a zero or negative step, a step so fine it needs over 100000 iterations,
  // non-numeric, empty or "inf" text, a depth beyond 1,950 m by as little as 0.01, and a weight of
  // 1e307 whose pressures are not finite.
  std::vector<Row> const rows = {
    {{"1950", "3500", "8.5", "9", "10", "0"}, "Invalid Input",
     "Pumped-Volume Iteration Increment must be a positive number"},
    {{"1950", "3500", "8.5", "9", "10", "-5"}, "Invalid Input",
     "Pumped-Volume Iteration Increment must be a positive number"},
    {{"1950", "3500", "8.5", "9", "10", "0.00001"}, "Invalid Input",
     "Pumped-Volume Iteration Increment too small: more than 100000 iterations"},
    {{"1950", "3500", "abc", "9", "10", "5"}, "Invalid Input",
     "Not a number: Initial Tubing Fluid Weight [ppg] \"abc\""},
    {{"", "3500", "8.5", "9", "10", "5"}, "Invalid Input", "Not a number: Circulation_depth[m MD] \"\""},
    {{"1950", "3500", "8.5", "9", "10", "inf"}, "Invalid Input",
     "Not a number: Pumped-Volume Iteration Increment [bbls] \"inf\""},
    {{"2100", "3500", "8.5", "9", "10", "5"}, "Invalid Circulation Depth",
     "Circulation depth (2,100.00 m) is outside valid interval: [0.00 - 1,950.00]"},
    {{"1950.01", "3500", "8.5", "9", "10", "5"}, "Invalid Circulation Depth",
     "Circulation depth (1,950.01 m) is outside valid interval: [0.00 - 1,950.00]"},
    // Pressures beyond any number: no report of them.
    {{"1950", "3500", "1e307", "9", "10", "5"}, "Invalid Input",
     "The inputs give no finite result: check the BHP and the fluid weights"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.values.join(' ').toStdString());
    CirculationCalculationsDialog dialog(nullptr, well_.survey, well_.tubing, well_.annulus);
    Fill(dialog, "Forward", row.values);
    dialog.show();
    auto const seen = RunOk(dialog);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, row.title);
    EXPECT_EQ(seen[0].text, row.text);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
  }
}

TEST_F(CirculationCalculationsDialogTest, EmptyProfilesAndModelFailuresAreReported)
{
  UseUnitAndFormat(true, US);
  VolumeVector const empty;
  // An empty tubing profile and an empty annulus profile each give the same depth refusal.
  for (bool emptyTubing : {true, false}) {
    SCOPED_TRACE(emptyTubing);
    CirculationCalculationsDialog dialog(nullptr, well_.survey, emptyTubing ? empty : well_.tubing,
                                         emptyTubing ? well_.annulus : empty);
    Fill(dialog, "Forward", {"1950", "3500", "8.5", "9", "10", "5"});
    auto const seen = RunOk(dialog);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Invalid Circulation Depth");
    EXPECT_EQ(seen[0].text, "No tubing or A-annulus volume available");
  }

  // With a vertical survey built from 500 and 3000, the calculation throws. The dialog reports the
  // exception's message under its own title and copies nothing.
  DirectionalSurveyData const fromFiveHundred = volumestest::VerticalSurvey({500, 3000});
  CirculationCalculationsDialog dialog(nullptr, fromFiveHundred, well_.tubing, well_.annulus);
  Fill(dialog, "Forward", {"1950", "3500", "8.5", "9", "10", "5"});
  auto const seen = RunOk(dialog);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Exception cought while performing circulation calculations");
  EXPECT_EQ(seen[0].text, "DisplacementCalculations: Unable to calculate TVD during displacement-calculations");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
}
