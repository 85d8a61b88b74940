// The well volumes dialog on the reference well and its variants, offscreen.
#include "WellVolumesTestSupport.h"
#include "caliper/CaliperTestSupport.h"

#include "model/DepthLogPass.h"
#include "model/core/Length.h"

#include "model/widgets/TextEditorDialog.h"
#include "volumes/DepthInput.h"
#include "volumes/MfcVolumeCalculationWidget.h"
#include "volumes/WellVolumesDialog.h"
#include "volumes/WellVolumesSketch.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace voltest;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// Reads the first two columns of every row. Each of those cells must hold an item, because the
// result is dereferenced without a check.
Rows TableRows(WellVolumesDialog const& dialog, char const* name)
{
  auto* table = dialog.findChild<QTableWidget*>(QString::fromUtf8(name));
  Rows rows;
  for (int row = 0; row < table->rowCount(); ++row)
    rows.emplace_back(table->item(row, 0)->text(), table->item(row, 1)->text());
  return rows;
}

// Returns nullptr when no button in the box has that text, and the callers dereference the result
// directly.
QPushButton* Button(WellVolumesDialog const& dialog, QString const& text)
{
  for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons())
    if (button->text() == text)
      return qobject_cast<QPushButton*>(button);
  return nullptr;
}

QString Label(WellVolumesDialog const& dialog, char const* name)
{
  return dialog.findChild<QLabel*>(QString::fromUtf8(name))->text();
}

DepthInput* Field(WellVolumesDialog const& dialog, char const* name)
{
  return dialog.findChild<DepthInput*>(QString::fromUtf8(name));
}

class WellVolumesDialogTest : public ::testing::Test
{
protected:
  // Metric units in the US format for every test, unless a test overrides them with its own
  // ScopedUnits.
  ScopedUnits units_{true, US};

  // Builds the dialog while closing and recording its message boxes.
  std::unique_ptr<WellVolumesDialog> Open(Well const& well, QStringList* titles = nullptr,
                                          QList<MessageBoxCloser::Box>* boxes = nullptr)
  {
    // Only boxes raised during construction are recorded; later boxes are not caught by this
    // closer.
    MessageBoxCloser closer;
    auto dialog = std::make_unique<WellVolumesDialog>(nullptr, well.strings, well.components, well.survey,
                                                      std::vector<std::weak_ptr<DepthLogPass const>>{});
    if (titles)
      *titles = closer.Titles();
    if (boxes)
      *boxes = closer.Boxes();
    return dialog;
  }
};

TEST_F(WellVolumesDialogTest, ListsTheNominalVolumesOfEachCompletion)
{
  struct Case
  {
    char const* name;
    WellOptions options;
    QStringList titles;
    Rows annulus;
    Rows tubing;
    bool circulation;
  };
  QString const packer = QStringLiteral("[1,950.00 m MD] - Production packer");
  // The tubing, liner and total rows shared by most cases; `with` appends component rows after
  // them.
  Rows const tubingLinerTotal{{"Tubing Volume", "57"}, {"Liner Volume", "63"}, {"Total Volume", "120"}};
  auto with = [](Rows rows, Rows const& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  WellOptions sleeve1800;
  sleeve1800.sleeve = 1800.0;
  WellOptions sleeve2100;
  sleeve2100.sleeve = 2100.0;
  WellOptions noPacker;
  noPacker.packer = false;
  WellOptions shortCasing;
  shortCasing.casingBottom = 1900.0;
  WellOptions noDiameters;
  noDiameters.tubingId = false;
  noDiameters.tubingOd = false;
  QString const missing = QStringLiteral("Missing diameter-data");
  // A sleeve at 1800 m, above the packer, adds a row to both tables. A sleeve at 2100 m, below the
  // packer, adds a row only to the tubing table, after the packer row. Without a packer there are
  // no annulus rows and no circulation. A casing that stops short of the packer marks the annulus
  // as invalid and drops the liner and total rows.
  std::vector<Case> const cases{
      {"W", {}, {}, {{"A-Annulus Volume", "169"}}, with(tubingLinerTotal, {{packer, "56"}}), true},
      {"sleeve 1800", sleeve1800, {},
       {{"A-Annulus Volume", "169"}, {"[1,800.00 m MD] - Sliding sleeve", "156"}},
       with(tubingLinerTotal, {{"[1,800.00 m MD] - Sliding sleeve", "51"}, {packer, "56"}}), true},
      {"sleeve 2100", sleeve2100, {}, {{"A-Annulus Volume", "169"}},
       with(tubingLinerTotal, {{packer, "56"}, {"[2,100.00 m MD] - Sliding sleeve", "70"}}), true},
      {"no packer", noPacker, {"Missing Production Packer"}, {}, tubingLinerTotal, false},
      {"casing 0-1900", shortCasing, {"WARNING: Incorrect A-Annulus volume calculation"},
       {{"A-Annulus Volume (INVALID CALCULATION)", "164"}}, {{"Tubing Volume", "57"}, {packer, "56"}}, true},
      // A failed tubing step leaves no liner, total or component rows.
      {"tubing without diameters", noDiameters, {missing, missing}, {}, {}, false},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    QStringList titles;
    Well const well = MakeWell(c.options);
    auto const dialog = Open(well, &titles);
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(TableRows(*dialog, "annulus_tw"), c.annulus);
    EXPECT_EQ(TableRows(*dialog, "tubing_liner_tw"), c.tubing);
    // Circulation calculations are enabled only in the cases that have a valid annulus path to a
    // packer.
    EXPECT_EQ(Button(*dialog, QStringLiteral("Circulation Calculations"))->isEnabled(), c.circulation);
  }
}

TEST_F(WellVolumesDialogTest, WarningsSayWhatIsWrong)
{
  WellOptions shortCasing;
  shortCasing.casingBottom = 1900.0;
  QList<MessageBoxCloser::Box> boxes;
  // The returned dialog is dropped at once; only the copied boxes are kept.
  Open(MakeWell(shortCasing), nullptr, &boxes);  // built and dropped at once
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].text.startsWith(
      QStringLiteral("Casing string does not reach production packer depth.<BR><BR>Verify that the wellsketch")));

  WellOptions noPacker;
  noPacker.packer = false;
  // Open assigns `boxes` instead of appending to it, so each well is checked on its own single
  // box.
  Open(MakeWell(noPacker), nullptr, &boxes);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Unable to perform A-annulus calculations without a Production Packer "
                                          "component specified in  \"Well Details/Components\""));

  WellOptions noId;
  noId.tubingId = false;
  Open(MakeWell(noId), nullptr, &boxes);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Invalid Pipe Data"));
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("ID not available for component"))) << boxes[0].text.toStdString();
}

TEST_F(WellVolumesDialogTest, StringsWithoutComponentsLeaveNothingToEnter)
{
  Well well = MakeWell();
  // A single casing string without components leaves nothing to enter: both fields and Calculate
  // are disabled, and the table is empty.
  well.strings.SetPipeStringVector({PipeString(QStringLiteral("Casing"), Depth(100.0), false, {})});
  auto const dialog = Open(well);
  EXPECT_FALSE(Field(*dialog, "top_depth_le")->isEnabled());
  EXPECT_FALSE(Field(*dialog, "bottom_depth_le")->isEnabled());
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"))->isEnabled());
  EXPECT_TRUE(TableRows(*dialog, "tubing_liner_tw").empty());
}

TEST_F(WellVolumesDialogTest, AWellWithoutTubingListsCumulativeBoreVolumes)
{
  WellOptions casingOnly;
  casingOnly.tubing = false;
  casingOnly.packer = false;
  Well const well = MakeWell(casingOnly);
  auto const dialog = Open(well);
  // Without tubing, the annulus table and its label are hidden, and the remaining table lists
  // cumulative volumes down to the bottom of each component.
  EXPECT_TRUE(dialog->findChild<QTableWidget*>(QStringLiteral("annulus_tw"))->isHidden());
  EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("label_annulus"))->isHidden());
  EXPECT_EQ(Label(*dialog, "label_tubing_liner"), QStringLiteral("Well Volumes (to bottom of component)"));
  EXPECT_EQ(TableRows(*dialog, "tubing_liner_tw"),
            (Rows{{"[0.00 - 2,500.00  m MD] - Casing joint", "314"}}));
  EXPECT_FALSE(Button(*dialog, QStringLiteral("Circulation Calculations"))->isEnabled());

  QPushButton* calculate = dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"));
  // Only the top is set, so the bottom stays at its default of 2500 m. The result covers the bore
  // from 1000 to 2500 m and is labelled "Well Volume".
  Field(*dialog, "top_depth_le")->SetDepth(Depth(1000.0));
  calculate->click();
  EXPECT_EQ(Label(*dialog, "inner_pipe_label"), QStringLiteral("Well Volume"));
  EXPECT_EQ(Label(*dialog, "calculated_tbg_vol_result_label"), QStringLiteral("188.30"));
}

TEST_F(WellVolumesDialogTest, ASelectedRowHighlightsItsRangeInTheSketch)
{
  Well const well = MakeWell();
  auto const dialog = Open(well);
  dialog->show();
  WellVolumesSketch* sketch = dialog->GetSketch();
  // Nothing is painted until a table row is selected.
  EXPECT_EQ(CountPixels(*sketch, WellVolumesSketch::INNER_VOLUME_FILL_COLOR), 0);

  // A tubing row paints the inner fill alone. An annulus row then replaces it with the annulus
  // fill, which ends at the packer at 1950 m.
  dialog->findChild<QTableWidget*>(QStringLiteral("tubing_liner_tw"))->setCurrentCell(0, 0);
  EXPECT_GT(CountPixels(*sketch, WellVolumesSketch::INNER_VOLUME_FILL_COLOR), 0);
  EXPECT_EQ(CountPixels(*sketch, WellVolumesSketch::ANNULUS_VOLUME_FILL_COLOR), 0);

  dialog->findChild<QTableWidget*>(QStringLiteral("annulus_tw"))->setCurrentCell(0, 0);
  EXPECT_EQ(CountPixels(*sketch, WellVolumesSketch::INNER_VOLUME_FILL_COLOR), 0);
  EXPECT_GT(CountPixels(*sketch, WellVolumesSketch::ANNULUS_VOLUME_FILL_COLOR), 0);
  EXPECT_DOUBLE_EQ(sketch->GetAnnulusFillInterval().bottom.GetValue_metric(), 1950.0);
}

TEST_F(WellVolumesDialogTest, CheckCalculationsShowsTheExplanationReadOnly)
{
  Well const well = MakeWell();
  auto const dialog = Open(well);
  QString title;
  QString text;
  bool readOnly = false;
  // The handler runs on the next modal window. It reads whichever text-edit type that window
  // holds, then rejects it so that click() returns.
  OnNextModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    title = modal->windowTitle();
    if (auto* edit = modal->findChild<QPlainTextEdit*>())
    {
      text = edit->toPlainText();
      readOnly = edit->isReadOnly();
    }
    else if (auto* rich = modal->findChild<QTextEdit*>())
    {
      text = rich->toPlainText();
      readOnly = rich->isReadOnly();
    }
    qobject_cast<QDialog*>(modal)->reject();
  });
  Button(*dialog, QStringLiteral("Check Calculations"))->click();
  EXPECT_EQ(title, QStringLiteral("Volume Debug"));
  EXPECT_TRUE(readOnly);
  // Each section heading sits between two rules of 58 '=' characters.
  QString const rule(58, QLatin1Char('='));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Packer depth: 1950 m MD\n\n\n") + rule + QStringLiteral("MISC CASING VOLUMES") +
                              rule))
      << text.toStdString();
  EXPECT_TRUE(text.contains(rule + QStringLiteral("FULL TUBING/LINER VOLUMES") + rule));
  EXPECT_TRUE(text.contains(QStringLiteral("End-of-Tubing depth: 2000 m MD")));
}

// The interval calculation.

struct IntervalLabels
{
  QString bore;
  QString boreLiter;
  QString annulus;
  QString annulusLiter;
  QString total;
  QString totalLiter;
  // Equality over all six labels so that EXPECT_EQ can compare them; PrintTo makes failures
  // readable.
  bool operator==(IntervalLabels const& o) const
  {
    return bore == o.bore && boreLiter == o.boreLiter && annulus == o.annulus && annulusLiter == o.annulusLiter &&
           total == o.total && totalLiter == o.totalLiter;
  }
};

void PrintTo(IntervalLabels const& l, std::ostream* os)
{
  *os << l.bore.toStdString() << " | " << l.boreLiter.toStdString() << " | " << l.annulus.toStdString() << " | "
      << l.annulusLiter.toStdString() << " | " << l.total.toStdString() << " | " << l.totalLiter.toStdString();
}

IntervalLabels Labels(WellVolumesDialog const& dialog)
{
  return {Label(dialog, "calculated_tbg_vol_result_label"), Label(dialog, "tbg_lnr_vol_liter_label"),
          Label(dialog, "calculated_ann_vol_result_label"), Label(dialog, "ann_vol_liter_label"),
          Label(dialog, "calculated_total_vol_result_label"), Label(dialog, "total_vol_liter_label")};
}

TEST_F(WellVolumesDialogTest, CalculatesTheVolumesOfADepthInterval)
{
  Well const well = MakeWell();
  auto const dialog = Open(well);
  EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("depth_interval_gb"))->title(),
            QStringLiteral("[0.00 - 2,500.00] m"));
  QPushButton* calculate = dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"));
  EXPECT_TRUE(calculate->isDefault());

  struct Case
  {
    std::optional<double> top;  // untouched when empty
    std::optional<double> bottom;
    IntervalLabels expected;
  };
  WellOptions noDiameters;
  noDiameters.tubingId = false;
  noDiameters.tubingOd = false;
  QString const missing = QStringLiteral("Missing diameter-data");
  // The default interval covers the whole well: the bore holds 19,051 liters, shown as 119.83. A
  // reversed interval gives the same numbers with a negative sign. The totals in the primary unit
  // are shown without decimals.
  std::vector<Case> const cases{
      {{}, {}, {"119.83", "19,051", "168.66", "26,815", "288", "45,866"}},
      {1000.0, 1500.0, {"14.27", "2,268", "43.25", "6,876", "58", "9,144"}},
      {1500.0, 1000.0, {"-14.27", "-2,268", "-43.25", "-6,876", "-58", "-9,144"}},
  };
  for (Case const& c : cases)
  {
    // Reset before each case so that a field the case leaves unset returns to its default.
    dialog->findChild<QPushButton*>(QStringLiteral("reset_pb"))->click();
    if (c.top)
      Field(*dialog, "top_depth_le")->SetDepth(Depth(*c.top));
    if (c.bottom)
      Field(*dialog, "bottom_depth_le")->SetDepth(Depth(*c.bottom));
    calculate->click();
    EXPECT_EQ(Labels(*dialog), c.expected);
  }
  // The bore and the annulus of the last interval are painted.
  WellVolumesSketch* sketch = dialog->GetSketch();
  // The last case was top 1500 and bottom 1000. The fills keep the depths as entered, so the inner
  // top is 1500 and the annulus bottom is 1000.
  EXPECT_DOUBLE_EQ(sketch->GetInnerFillInterval().top.GetValue_metric(), 1500.0);
  EXPECT_DOUBLE_EQ(sketch->GetAnnulusFillInterval().bottom.GetValue_metric(), 1000.0);

  // With a top the explanation holds the bottom step, then the top step.
  QString const check = dialog->GetCheckText();
  // Each bound is calculated from 0 down to it, and the bottom step is written before the top
  // step.
  int const bottomStep = check.indexOf(QStringLiteral("Manual Calculation in interval: [0 1000]m MD"));
  int const topStep = check.indexOf(QStringLiteral("Manual Calculation in interval: [0 1500]m MD"));
  EXPECT_GE(bottomStep, 0);
  EXPECT_GT(topStep, bottomStep);
}

TEST_F(WellVolumesDialogTest, TheExplanationWritesDepthsInTheSettingsFormat)
{
  // The international format writes the decimal with a comma, here 1000,5 in the explanation text.
  ScopedUnits const comma(true, INTERNATIONAL);
  Well const well = MakeWell();
  auto const dialog = Open(well);
  Field(*dialog, "bottom_depth_le")->SetDepth(Depth(1000.5));
  dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"))->click();
  EXPECT_TRUE(dialog->GetCheckText().contains(QStringLiteral("Manual Calculation in interval: [0 1000,5]m MD")))
      << dialog->GetCheckText().toStdString();
}

TEST_F(WellVolumesDialogTest, TheIntervalTitleIsInTheUsersUnit)
{
  // 2500 m shown in feet is 8,202.10, both in the title and in the bottom field.
  ScopedUnits const feet(false, US);
  Well const well = MakeWell();
  auto const dialog = Open(well);
  EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("depth_interval_gb"))->title(),
            QStringLiteral("[0.00 - 8,202.10] ft"));
  EXPECT_EQ(Field(*dialog, "bottom_depth_le")->text(), QStringLiteral("8,202.10"));
}

TEST_F(WellVolumesDialogTest, ABottomAboveTheAnnulusEmptiesTheAnnulusAndTotal)
{
  WellOptions deepCasing;
  // The casing starts at 100 m, so a bottom of 50 m lies above the annulus.
  deepCasing.casingTop = 100.0;
  Well const well = MakeWell(deepCasing);
  auto const dialog = Open(well);
  QPushButton* calculate = dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"));
  calculate->click();
  EXPECT_EQ(Label(*dialog, "calculated_total_vol_result_label"), QStringLiteral("280"));

  Field(*dialog, "bottom_depth_le")->SetDepth(Depth(50.0));
  calculate->click();
  // Above the annulus, only the bore values are shown; the annulus and total labels stay empty
  // instead of showing 0.
  EXPECT_EQ(Labels(*dialog), (IntervalLabels{"1.43", "227", "", "", "", ""}));
}

}  // namespace

namespace {

// Titles of all group boxes below the widget, used to tell which result panels a dialog built.
QStringList GroupTitles(QWidget* widget)
{
  QStringList titles;
  for (QGroupBox* box : widget->findChildren<QGroupBox*>())
    titles.append(box->title());
  return titles;
}

TEST_F(WellVolumesDialogTest, OpensTheCalculatorsOnItsProfiles)
{
  Well const well = MakeWell();
  auto const dialog = Open(well);

  QStringList panels;
  OnNextModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    panels = GroupTitles(modal);
    qobject_cast<QDialog*>(modal)->reject();
  });
  Button(*dialog, QStringLiteral("P-V Calculations"))->click();
  // The pressure-volume dialog gets the A-annulus and Tubing panels, not the single "Well Volume"
  // panel.
  EXPECT_TRUE(panels.contains(QStringLiteral("A-annulus")));
  EXPECT_TRUE(panels.contains(QStringLiteral("Tubing")));
  EXPECT_FALSE(panels.contains(QStringLiteral("Well Volume")));

  QString title;
  QWidget* parent = nullptr;
  OnNextModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    title = modal->windowTitle();
    parent = modal->parentWidget();
    qobject_cast<QDialog*>(modal)->reject();
  });
  Button(*dialog, QStringLiteral("Circulation Calculations"))->click();
  // The circulation dialog is parented to the volumes dialog.
  EXPECT_EQ(parent, dialog.get());
  EXPECT_FALSE(title.isEmpty());
}

}  // namespace

namespace {

QString CaliperVolume(WellVolumesDialog const& dialog)
{
  return dialog.findChild<QLabel*>(QStringLiteral("mfc_calculated_volume_label"))->text();
}

TEST_F(WellVolumesDialogTest, TheIntervalCalculationAsksTheCaliperPanel)
{
  calitest::ScopedMfcMnems const mnems({QStringLiteral("FING")});
  QTemporaryDir dir;
  // 101 samples from 1000 m every 0.1524 m cover 1000 to 1015.24 m; all 24 fingers read 3.0 in.
  auto const pass = calitest::LoadCaliperPass(calitest::WriteCaliperLas(
      dir, QStringLiteral("cal.las"),
      calitest::FingerCurves(QStringLiteral("FING"), calitest::Range(1, 24), QStringLiteral("in"), 3.0), 101, 1000.0,
      0.1524));
  Well const well = MakeWell();
  WellVolumesDialog dialog(nullptr, well.strings, well.components, well.survey, {pass});
  auto* calculate = dialog.findChild<QPushButton*>(QStringLiteral("calculate_pb"));

  calculate->click();  // down to 2500 m, below the pass
  EXPECT_EQ(CaliperVolume(dialog), QStringLiteral("N/A"));

  Field(dialog, "top_depth_le")->SetDepth(Depth(1000.0));
  // 1000 to 1007.7 m lies inside the pass, so the caliper panel gives a volume in bbls.
  Field(dialog, "bottom_depth_le")->SetDepth(Depth(1007.7));
  calculate->click();
  EXPECT_EQ(CaliperVolume(dialog), QStringLiteral("0.87 bbls"));
}

TEST_F(WellVolumesDialogTest, AOneSampleCaliperPassIsReportedByTheCalculation)
{
  calitest::ScopedMfcMnems const mnems({QStringLiteral("FING")});
  QTemporaryDir dir;
  // A single sample gives a depth vector too short to use.
  auto const pass = calitest::LoadCaliperPass(calitest::WriteCaliperLas(
      dir, QStringLiteral("one.las"),
      calitest::FingerCurves(QStringLiteral("FING"), calitest::Range(1, 24), QStringLiteral("in"), 3.0), 1, 1000.0,
      0.1524));
  Well const well = MakeWell();
  WellVolumesDialog dialog(nullptr, well.strings, well.components, well.survey, {pass});
  Field(dialog, "bottom_depth_le")->SetDepth(Depth(1000.0));
  MessageBoxCloser closer;
  dialog.findChild<QPushButton*>(QStringLiteral("calculate_pb"))->click();
  ASSERT_EQ(closer.Boxes().size(), 1);
  // The calculation reports the short pass in exactly one box.
  EXPECT_TRUE(closer.Boxes()[0].text.contains(QStringLiteral("Depth vector to short to determine")));
  // The caliper comes before the bore labels, which stay empty.
  EXPECT_EQ(Label(dialog, "calculated_tbg_vol_result_label"), QString());
}

}  // namespace

namespace {

// The style sheet a DepthInput carries while its text is refused.
QString const REFUSED_STYLE = QStringLiteral("QLineEdit { background-color: pink; }");

// Types into a depth field key by key, as the user does.
void TypeDepth(DepthInput* field, QString const& text)
{
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// A fill that is not painted has a non-finite end, so both ends must be finite.
bool Painted(GenericInterval<Depth> const& interval)
{
  return std::isfinite(interval.top.GetValue_metric()) && std::isfinite(interval.bottom.GetValue_metric());
}

double FeetInMetres(double feet)
{
  // Converts a depth given in the settings unit, feet in these tests, to metres for comparison
  // with the sketch.
  return Length::FROM_SETTINGS_UNIT(feet).GetValue_metric();
}

TEST_F(WellVolumesDialogTest, ADepthThatIsNotValidIsNeverCalculatedWith)
{
  // Top 3000 and bottom 7500 ft calculated; then one field given a text that
  // is no depth it accepts, and Calculate again: nothing is computed, the
  // field and its range are named, and no result of the earlier depths stays
  // (neither after the edit nor after Calculate).
  ScopedUnits const feet(false, US);
  Well const well = MakeWell();
  QString const range = QStringLiteral(" is not valid: enter a depth from 0.00 to 8,202.10 ft.");
  IntervalLabels const empty{"", "", "", "", "", ""};
  struct Case
  {
    char const* field;
    char const* typed;
    QString message;
  };
  // The cases are below the well (9000 ft past 8,202.10), an empty text, and a comma decimal that
  // the US format does not read as a number.
  std::vector<Case> const cases{
      {"bottom_depth_le", "9000", "Bottom depth \"9000\"" + range},  // below the well
      {"top_depth_le", "9000", "Top depth \"9000\"" + range},
      {"bottom_depth_le", "", "Bottom depth \"\"" + range},
      {"bottom_depth_le", "7500,5", "Bottom depth \"7500,5\"" + range},  // the other number format
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    auto const dialog = Open(well);
    MessageBoxCloser closer;
    QPushButton* calculate = dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"));
    WellVolumesSketch const* sketch = dialog->GetSketch();
    TypeDepth(Field(*dialog, "top_depth_le"), QStringLiteral("3000"));
    TypeDepth(Field(*dialog, "bottom_depth_le"), QStringLiteral("7500"));
    calculate->click();
    ASSERT_TRUE(closer.Boxes().isEmpty());
    EXPECT_NE(Label(*dialog, "calculated_tbg_vol_result_label"), QString());
    EXPECT_NE(Label(*dialog, "calculated_ann_vol_result_label"), QString());
    EXPECT_DOUBLE_EQ(sketch->GetInnerFillInterval().top.GetValue_metric(), FeetInMetres(3000.0));
    EXPECT_DOUBLE_EQ(sketch->GetInnerFillInterval().bottom.GetValue_metric(), FeetInMetres(7500.0));

    DepthInput* field = Field(*dialog, c.field);
    TypeDepth(field, QString::fromUtf8(c.typed));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(field->styleSheet(), REFUSED_STYLE);
    EXPECT_FALSE(field->GetDepth().has_value());
    // Editing alone already clears the earlier results, before Calculate is pressed.
    EXPECT_EQ(Labels(*dialog), empty);

    calculate->click();
    ASSERT_EQ(closer.Boxes().size(), 1);
    EXPECT_EQ(closer.Boxes()[0].text, c.message);
    EXPECT_EQ(Labels(*dialog), empty);
    // A refused calculation also leaves both fills unpainted.
    EXPECT_FALSE(Painted(sketch->GetInnerFillInterval()));
    EXPECT_FALSE(Painted(sketch->GetAnnulusFillInterval()));
  }
}

TEST_F(WellVolumesDialogTest, ResetClearsTheResultsOfTheDepthsItReplaces)
{
  ScopedUnits const feet(false, US);
  calitest::ScopedMfcMnems const mnems({QStringLiteral("FING")});
  QTemporaryDir dir;
  auto const pass = calitest::LoadCaliperPass(calitest::WriteCaliperLas(
      dir, QStringLiteral("cal.las"),
      calitest::FingerCurves(QStringLiteral("FING"), calitest::Range(1, 24), QStringLiteral("in"), 3.0), 101, 1000.0,
      0.1524));  // 1000 - 1015.24 m
  Well const well = MakeWell();
  WellVolumesDialog dialog(nullptr, well.strings, well.components, well.survey, {pass});
  MessageBoxCloser closer;
  auto* calculate = dialog.findChild<QPushButton*>(QStringLiteral("calculate_pb"));
  WellVolumesSketch const* sketch = dialog.GetSketch();

  // 3290 to 3320 ft is about 1002.8 to 1011.9 m, inside the pass, so the caliper volume comes out
  // in bbls.
  TypeDepth(Field(dialog, "top_depth_le"), QStringLiteral("3290"));
  TypeDepth(Field(dialog, "bottom_depth_le"), QStringLiteral("3320"));
  calculate->click();
  EXPECT_NE(Label(dialog, "calculated_tbg_vol_result_label"), QString());
  EXPECT_NE(Label(dialog, "calculated_total_vol_result_label"), QString());
  EXPECT_TRUE(CaliperVolume(dialog).endsWith(QStringLiteral(" bbls"))) << CaliperVolume(dialog).toStdString();
  EXPECT_TRUE(Painted(sketch->GetInnerFillInterval()));
  EXPECT_TRUE(Painted(sketch->GetAnnulusFillInterval()));

  dialog.findChild<QPushButton*>(QStringLiteral("reset_pb"))->click();
  // Reset restores 0.00 and the bottom of the well, 8,202.10 ft, and clears the labels, the
  // caliper volume and both fills.
  EXPECT_EQ(Field(dialog, "top_depth_le")->text(), QStringLiteral("0.00"));
  EXPECT_EQ(Field(dialog, "bottom_depth_le")->text(), QStringLiteral("8,202.10"));
  EXPECT_EQ(Labels(dialog), (IntervalLabels{"", "", "", "", "", ""}));
  EXPECT_EQ(CaliperVolume(dialog), QStringLiteral("N/A"));
  EXPECT_FALSE(Painted(sketch->GetInnerFillInterval()));
  EXPECT_FALSE(Painted(sketch->GetAnnulusFillInterval()));

  // Calculate then belongs to the reset depths: the whole inner path.
  calculate->click();
  EXPECT_NE(Label(dialog, "calculated_total_vol_result_label"), QString());
  // The full inner path ends at 2500 m, and no box is raised.
  EXPECT_EQ(sketch->GetInnerFillInterval().bottom.GetValue_metric(), 2500.0);
  EXPECT_TRUE(closer.Boxes().isEmpty());
}

TEST_F(WellVolumesDialogTest, ADepthTypedInTheOtherNumberFormatIsRefused)
{
  // Decimal commas: the bottom field typed key by key is either read as the
  // number it is in that format or refused, never read as another depth.
  ScopedUnits const comma(true, INTERNATIONAL);
  Well const well = MakeWell();
  struct Case
  {
    char const* typed;
    bool taken;
  };
  // In the comma format both "1000,5" and "1.000,5", with a point as the group separator, are read
  // as 1000.5. Point-decimal forms are refused.
  for (Case const c : {Case{"1000,5", true}, Case{"1.000,5", true}, Case{"1000.5", false}, Case{"1,000.5", false}})
  {
    SCOPED_TRACE(c.typed);
    auto const dialog = Open(well);
    MessageBoxCloser closer;
    TypeDepth(Field(*dialog, "bottom_depth_le"), QString::fromUtf8(c.typed));
    EXPECT_EQ(Field(*dialog, "bottom_depth_le")->text(), QString::fromUtf8(c.typed));
    dialog->findChild<QPushButton*>(QStringLiteral("calculate_pb"))->click();
    if (c.taken)
    {
      EXPECT_TRUE(closer.Boxes().isEmpty());
      EXPECT_TRUE(dialog->GetCheckText().contains(QStringLiteral("Manual Calculation in interval: [0 1000,5]m MD")));
      // The sketch bottom is exactly 1000.5 m, so the comma was read as the decimal mark.
      EXPECT_DOUBLE_EQ(dialog->GetSketch()->GetInnerFillInterval().bottom.GetValue_metric(), 1000.5);
    }
    else
    {
      ASSERT_EQ(closer.Boxes().size(), 1);
      // The range in the message also uses the comma format: 0,00 to 2.500,00.
      EXPECT_EQ(closer.Boxes()[0].text, QStringLiteral("Bottom depth \"%1\" is not valid: enter a depth from 0,00 to "
                                                       "2.500,00 m.")
                                            .arg(QString::fromUtf8(c.typed)));
      EXPECT_EQ(Label(*dialog, "calculated_tbg_vol_result_label"), QString());
    }
  }
}

}  // namespace
