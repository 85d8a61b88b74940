/*
 * Checks the spinner calibration dialog, its plot widget, the zone selector strip and the
 * quick-look interpretation panel, using surveys built from constant-valued LAS passes. Each pass
 * file holds one line speed, one spinner reading and a caliper value, and interpretation zones
 * decide which depths contribute points. Paint must run before the fit labels and store buttons
 * are read, because the plot publishes its values when it paints. The store buttons write into the
 * survey's InterpretationParameters through the frame, and a spy on data-container write requests
 * observes each write. Menu commands are run by triggering actions and handling the resulting
 * modal window from a zero-delay timer.
 */
#include "app/FrameDataSupport.h"
#include "PltLasSupport.h"

#include "interpretation/InterpretationParameters.h"
#include "interpretation/InterpretationWidget.h"
#include "interpretation/InterpretationZoneSelector.h"
#include "interpretation/SpinnerCalibrationDialog.h"
#include "interpretation/SpinnerCalibrationWidget.h"
#include "model/DataContainerWrapper.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "well/Zone.h"

#include "ui_InterpretationWidget.h"
#include "ui_SpinnerCalibrationDialog.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace cxtest {
namespace {

// This is passed as the intercept of a branch that has no fit; the quick look then uses only the
// other branch's intercept.
float constexpr NO_FIT = std::numeric_limits<float>::infinity();

// A constant-valued production-log file from 1000 m to 1050 m, step 1 m.
QByteArray CalibrationLas(QList<std::pair<QString, QString>> const& curves, QList<double> const& values)
{
  // Every row from 1000 m to 1050 m carries the same values, so every depth a zone covers gives
  // the same point per file. Six decimals keep converted line speeds close to their ft/min
  // originals.
  return PltLas(curves, [values](int) { return values; }, 6);
}

Zone CalibrationZone(double top, double bottom)
{
  return Zone(GenericInterval<Depth>(top, bottom), "Z", Qt::yellow);
}

// There are three passes on each side of zero reading, so both branches can be fitted and their
// zero-reading speeds are clearly apart.
QList<std::pair<double, double>> const SIX_CALIBRATION_PASSES{{30, 0.4},   {60, 1.0},   {120, 2.1},
                                                  {-60, -0.5}, {-90, -1.0}, {-120, -1.6}};

class SpinnerCalibrationTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    // The US unit setting produces the ft/min labels and the comma thousands separators the tests
    // expect.
    UseUnitAndFormat(true, US);
    survey_ = NewSurvey("S1");
  }

  // One pass per (line speed in ft/min, spinner in rps), the line speed written
  // in `unit` after dividing by `factor`, with a 4 in CALA beside.
  void ImportPasses(QList<std::pair<double, double>> const& passes, QString const& unit = "F/MN",
                    double factor = 1.0)
  {
    QStringList names;
    for (int i = 0; i < passes.size(); ++i)
    {
      // The survey id in the file name keeps files written for different surveys in one test
      // apart.
      names << QString("p%1_%2.las").arg(survey_).arg(i);
      // For M/MIN, 60 ft/min is written as 60 / 3.28084 ≈ 18.288, and the import must turn it back
      // into 60.
      Write(names.back(), CalibrationLas({{"LSPD", unit}, {"SPIN", "RPS"}, {"CALA", "in"}},
                                      {passes[i].first / factor, passes[i].second, 4.0}));
    }
    // All files are written first, then each one is imported by its own call.
    for (QString const& name : names)
      Import({name});
  }

  static void Paint(SpinnerCalibrationDialog& dialog)
  {
    // The fit labels and store buttons are only set once the plot paints, so the window must be
    // exposed and the plot repainted before any of them is read.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.GetCalibrationWidget()->repaint();
  }

  static QString Text(QWidget const* widget)
  {
    if (auto const* label = qobject_cast<QLabel const*>(widget))
      return label->text();
    // This handles labels and line edits, the two kinds of widget compared in the separator test.
    return qobject_cast<QLineEdit const*>(widget)->text();
  }

  std::unique_ptr<QSignalSpy> Writes()
  {
    // Each store goes through a write-access request on the data container, so counting these
    // signals shows whether anything was written.
    return std::make_unique<QSignalSpy>(&frame_->GetDataContainerWrapper(),
                                        &DataContainerWrapper::DataContainerWriteAccessRequested_Signal);
  }

  int survey_ = -1;
};

TEST_F(SpinnerCalibrationTest, FitsBothBranchesShowsTheQuickLookAndStoresOneValue)
{
  // The same calibration logged in ft/min and in m/min reads the same, in ft/min.
  for (auto const& [unit, factor] : QList<std::pair<QString, double>>{{"F/MN", 1.0}, {"M/MIN", 3.28084}})
  {
    SCOPED_TRACE(unit.toStdString());
    survey_ = NewSurvey("Calibration " + unit);
    ImportPasses(SIX_CALIBRATION_PASSES, unit, factor);
    QList<Zone> const zones{CalibrationZone(1000, 1010)};
    frame_->SetInterpretationZones(survey_, zones);
    // The fixed channel selectors and the caliper label come from the imported columns LSPD, SPIN
    // and CALA.
    SpinnerCalibrationDialog dialog(*frame_, survey_, zones);
    auto* ui = dialog.GetUi();
    EXPECT_EQ(dialog.windowTitle(), "Spinner Calibration");
    EXPECT_FALSE(ui->spinner_mnem_combobox->isEnabled());
    EXPECT_FALSE(ui->linespeed_cb->isEnabled());
    EXPECT_EQ(ui->caliper_mnem_label->text(), "CALA");
    Paint(dialog);

    // For the positive branch the mean speed is 70 and the mean reading is 3.5/3. Sxy 79 over Sxx
    // 4200 gives a slope of 0.018810, shown to five decimals.
    EXPECT_EQ(ui->label_slope_pos->text(), "0.01881 rps / (ft/min)");
    // For the negative branch the mean speed is −90 and the mean reading is −3.1/3. Sxy 33 over
    // Sxx 1800 gives a slope of 0.018333.
    EXPECT_EQ(ui->label_slope_neg->text(), "0.01833 rps / (ft/min)");
    // The intercept labels carry markup, so only the value between tags is matched. The
    // zero-reading speed is 70 − (3.5/3)/0.01881 ≈ 7.97, shown to one decimal.
    EXPECT_TRUE(ui->label_int_pos->text().contains(">8.0 ft/min<")) << ui->label_int_pos->text().toStdString();
    // The negative branch crosses zero reading at −90 + (3.1/3)/0.018333 ≈ −33.6.
    EXPECT_TRUE(ui->label_int_neg->text().contains(">-33.6 ft/min<")) << ui->label_int_neg->text().toStdString();
    EXPECT_EQ(ui->r2_pos_label->text(), "1");
    EXPECT_EQ(ui->r2_neg_label->text(), "0.997");
    // This is the gap between the two zero-reading speeds, 8.0 − (−33.6).
    EXPECT_EQ(ui->label_delta_int->text(), "41.6");
    EXPECT_EQ(ui->zone_number_label->text(), "#0");
    EXPECT_EQ(ui->interval_label->text(), "[1,000m - 1,010m]");

    auto const* quick = dialog.GetQuickLook()->GetUi();
    EXPECT_EQ(quick->vpcf_le->text(), "0.830");
    // The apparent velocity is the mean of the two intercepts: (7.9747 − 33.6364)/2 ≈ −12.8308.
    EXPECT_EQ(quick->apparent_velocity_le->text(), "-12.8308");
    // The diameter is the constant 4 written in CALA for every pass.
    EXPECT_EQ(quick->internal_diameter_le->text(), "4");
    // Reynolds number and flow rate follow the quick-look test's ratios. −6,667.93 is 155,904 ×
    // (−12.8308 × 4)/(100 × 12), and −238.349 is 20,142.9 × (0.83 × −12.8308 × 4²)/(1 × 100 ×
    // 12²).
    EXPECT_EQ(quick->reynolds_number_le->text(), "-6,667.93");
    EXPECT_EQ(quick->flow_rate_le->text(), "-238.349");

    for (QPushButton* button : {ui->store_slope_pos_pb, ui->store_slope_neg_pb, ui->store_threshold_pos_pb,
                                ui->store_threshold_neg_pb})
      EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    InterpretationParameters const before = frame_->GetInterpretationParameters(survey_);
    auto writes = Writes();
    // Each store button writes only its own field, so the threshold and the other branch keep
    // their previous values.
    ui->store_slope_pos_pb->click();
    EXPECT_GT(writes->count(), 0);
    InterpretationParameters stored = frame_->GetInterpretationParameters(survey_);
    EXPECT_NEAR(stored.GetSlopePos(), 0.0188095234f, 1e-5 * 0.0188095234f);
    EXPECT_EQ(stored.GetThresholdPos(), before.GetThresholdPos());
    EXPECT_EQ(stored.GetSlopeNeg(), before.GetSlopeNeg());

    // Storing the same value again still writes.
    writes->clear();
    ui->store_slope_pos_pb->click();
    EXPECT_GT(writes->count(), 0);
    ui->store_threshold_pos_pb->click();
    ui->store_threshold_neg_pb->click();
    ui->store_slope_neg_pb->click();
    stored = frame_->GetInterpretationParameters(survey_);
    // 7.97468 is the unrounded x-intercept 70 − (3.5/3)/(79/4200).
    EXPECT_NEAR(stored.GetThresholdPos(), 7.97468233f, 1e-4);
    EXPECT_NEAR(stored.GetThresholdNeg(), -33.6364f, 1e-3);
    EXPECT_NEAR(stored.GetSlopeNeg(), 0.0183333f, 1e-5 * 0.0183333f);

    // Every value the plot holds is in ft/min.
    QPointF const minimum = dialog.GetCalibrationWidget()->GetDataMinimum();
    QPointF const maximum = dialog.GetCalibrationWidget()->GetDataMaximum();
    // x spans ±120 for both units, which shows the m/min file is converted and not plotted as
    // written.
    EXPECT_NEAR(minimum.x(), -120.0, 1e-3);
    EXPECT_NEAR(maximum.x(), 120.0, 1e-3);
    EXPECT_NEAR(minimum.y(), -1.6, 1e-5);
    EXPECT_NEAR(maximum.y(), 2.1, 1e-5);

    // "=> VPCF" stores the text of the quick look.
    dialog.GetQuickLook()->GetUi()->vpcf_le->setText("0.9");
    // The store reads the edited text rather than the value shown at opening, so 0.9 arrives as
    // 0.9f.
    dialog.GetQuickLook()->GetUi()->pushButton->click();
    EXPECT_EQ(frame_->GetInterpretationParameters(survey_).GetVpcf(), 0.9f);
  }
}

TEST_F(SpinnerCalibrationTest, NumbersFollowTheSeparatorToggledWhileOpen)
{
  // The dialog open from its command; the toolbar's separator toggle switches
  // to "1 234,5" and back while it is open, and every number follows, also a
  // typed one, which keeps its value.
  ImportPasses(SIX_CALIBRATION_PASSES);
  QList<Zone> const zones{CalibrationZone(1000, 1010)};
  frame_->SetInterpretationZones(survey_, zones);
  // Setting zones directly does not refresh the command; this notification is what enables it.
  frame_->OnInterpretationZonesChanged();
  QAction* calibration = Action("&Spinner Calibration");
  QAction* separator = Action("&Toggle Separator");
  ASSERT_TRUE(calibration && calibration->isEnabled() && separator);
  bool opened = false;
  // This runs once the modal dialog's event loop starts, because trigger blocks until the dialog
  // closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<SpinnerCalibrationDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = true;
    auto* ui = dialog->GetUi();
    auto const* quick = dialog->GetQuickLook()->GetUi();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->GetCalibrationWidget()->repaint();
    EXPECT_EQ(ui->label_slope_pos->text(), "0.01881 rps / (ft/min)");
    // A typed threshold followed by an explicit recalculation makes the flow rate depend on 2.5
    // rather than on the fit.
    quick->threshold_le->setText("2.5");
    dialog->GetQuickLook()->RecalculateInterpretation();
    std::vector<QWidget*> const fields{ui->label_slope_pos, ui->label_slope_neg, ui->r2_neg_label,
                                       ui->label_delta_int, quick->vpcf_le, quick->threshold_le,
                                       quick->apparent_velocity_le, quick->reynolds_number_le};
    std::vector<QString> english;
    for (QWidget* field : fields)
      english.push_back(Text(field));
    // The flow rate is kept apart from the fields list and compared only after the toggle, to show
    // that the typed 2.5 was reparsed to the same value.
    QString const flowRate = quick->flow_rate_le->text();

    separator->trigger();
    ASSERT_EQ(SettingsSingleton::Instance()->GetDecimalSeparator(), ',');
    dialog->GetCalibrationWidget()->repaint();
    // U+202F, the narrow no-break space, is the thousands separator that goes with a comma
    // decimal.
    QChar const narrow(0x202F);
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(Text(fields[i]), QString(english[i]).replace(',', narrow).replace('.', ','))
          << fields[i]->objectName().toStdString();
    EXPECT_TRUE(ui->label_int_pos->text().contains(">8,0 ft/min<")) << ui->label_int_pos->text().toStdString();
    EXPECT_EQ(ui->interval_label->text(), "[1" + QString(narrow) + "000m - 1" + QString(narrow) + "010m]");
    // The typed threshold keeps its value: the flow rate computed from it is the same.
    EXPECT_EQ(quick->flow_rate_le->text(), QString(flowRate).replace(',', narrow).replace('.', ','));

    // Toggling back must restore the English text exactly, with no rounding drift from the round
    // trip.
    separator->trigger();
    dialog->GetCalibrationWidget()->repaint();
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(Text(fields[i]), english[i]) << fields[i]->objectName().toStdString();
    // Rejecting ends the modal loop so the trigger call can return.
    dialog->reject();
  });
  calibration->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(SpinnerCalibrationTest, StoreButtonsFollowTheFiniteValues)
{
  struct Case
  {
    const char* name;
    QList<std::pair<double, double>> passes;
    bool positive;
    bool negative;
  };
  // A spinner reading of exactly 0 belongs to the negative branch.
  QList<Case> const cases{{"positive only", {{60, 1.0}, {120, 2.0}}, true, false},
                          {"negative only", {{-60, -0.5}, {-90, -1.0}}, false, true},
                          {"zero reading", {{60, 0.0}, {120, -1.0}}, false, true}};
  // In the zero case both points land in the negative branch, (60, 0) and (120, −1), which leaves
  // the positive branch empty.
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    survey_ = NewSurvey(c.name);
    ImportPasses(c.passes);
    QList<Zone> const zones{CalibrationZone(1000, 1010)};
    frame_->SetInterpretationZones(survey_, zones);
    InterpretationParameters const before = frame_->GetInterpretationParameters(survey_);
    SpinnerCalibrationDialog dialog(*frame_, survey_, zones);
    auto* ui = dialog.GetUi();
    // Nothing to store before the plot has published its values.
    for (QPushButton* button : {ui->store_slope_pos_pb, ui->store_slope_neg_pb, ui->store_threshold_pos_pb,
                                ui->store_threshold_neg_pb})
      EXPECT_FALSE(button->isEnabled());
    Paint(dialog);
    EXPECT_EQ(ui->store_slope_pos_pb->isEnabled(), c.positive);
    EXPECT_EQ(ui->store_threshold_pos_pb->isEnabled(), c.positive);
    EXPECT_EQ(ui->store_slope_neg_pb->isEnabled(), c.negative);
    EXPECT_EQ(ui->store_threshold_neg_pb->isEnabled(), c.negative);
    // With one branch empty there is no gap between intercepts, and the empty branch's R² reads
    // N/A.
    EXPECT_EQ(ui->label_delta_int->text(), "N/A");
    EXPECT_EQ((c.positive ? ui->r2_neg_label : ui->r2_pos_label)->text(), "N/A");

    // Neither a disabled button nor its slot stores a value that is not finite.
    auto writes = Writes();
    // Only the empty branch's slots are called, since the other branch holds finite values that
    // would legitimately be stored.
    if (!c.positive)
    {
      ui->store_slope_pos_pb->click();
      dialog.StoreSlopePos();
      dialog.StoreThresholdPos();
    }
    else
    {
      dialog.StoreSlopeNeg();
      dialog.StoreThresholdNeg();
    }
    EXPECT_EQ(writes->count(), 0);
    InterpretationParameters const after = frame_->GetInterpretationParameters(survey_);
    EXPECT_EQ(after.GetSlopePos(), before.GetSlopePos());
    EXPECT_EQ(after.GetSlopeNeg(), before.GetSlopeNeg());
    EXPECT_EQ(after.GetThresholdPos(), before.GetThresholdPos());
    EXPECT_EQ(after.GetThresholdNeg(), before.GetThresholdNeg());
  }

  // Two positive points: slope 1/60 through the origin.
  survey_ = NewSurvey("origin");
  ImportPasses({{60, 1.0}, {120, 2.0}});
  // The plot widget is built on its own, with fixed channel names and unit, to reach its points
  // without the dialog.
  SpinnerCalibrationWidget widget(*frame_, survey_, {CalibrationZone(1000, 1010)}, "SPIN", "LSPD", "ft/min");
  // Points are grouped per zone, and index 0 is the only zone here. true fits the positive branch
  // and false the negative one, which has no points.
  interpretation::Fit const fit = SpinnerCalibrationWidget::CalculateBestFit(widget.GetPoints().at(0), true);
  // (60, 1) and (120, 2) lie on y = x/60, so the y-intercept in fit.second is 0.
  EXPECT_NEAR(fit.first, 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(fit.second, 0.0, 1e-6);
  EXPECT_TRUE(interpretation::IsNoFit(SpinnerCalibrationWidget::CalculateBestFit(widget.GetPoints().at(0), false)));
}

TEST_F(SpinnerCalibrationTest, AFitThatCannotBeMadeReadsNotAvailable)
{
  struct Case
  {
    const char* name;
    QList<std::pair<double, double>> passes;
    Zone zone;
  };
  // In every case each branch has fewer than two distinct line speeds, so neither slope can be
  // fitted.
  QList<Case> const cases{
      {"one point", {{60, 1.0}}, CalibrationZone(1000, 1010)},
      {"one point in each branch", {{60, 1.0}, {-60, -0.5}}, CalibrationZone(1000, 1010)},
      {"all points at one line speed", {{60, 1.0}, {60, 2.0}, {-60, -0.5}, {-60, -1.5}}, CalibrationZone(1000, 1010)},
      // The single-precision mean of these speeds is not the speed itself.
      {"three points at 0.9 ft/min", {{0.9, 1.0}, {0.9, 2.0}, {0.9, 4.0}}, CalibrationZone(1000, 1010)},
      {"three points at 1.7 ft/min", {{1.7, 1.0}, {1.7, 2.0}, {1.7, 4.0}}, CalibrationZone(1000, 1010)},
      {"three points at 1.8 ft/min", {{1.8, 1.0}, {1.8, 2.0}, {1.8, 4.0}}, CalibrationZone(1000, 1010)},
      {"no point", {{60, 1.0}}, CalibrationZone(950, 960)}};
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    survey_ = NewSurvey(c.name);
    ImportPasses(c.passes);
    frame_->SetInterpretationZones(survey_, {c.zone});
    SpinnerCalibrationDialog dialog(*frame_, survey_, {c.zone});
    Paint(dialog);
    auto* ui = dialog.GetUi();
    for (QLabel const* label : {ui->label_slope_pos, ui->label_slope_neg, ui->r2_pos_label, ui->r2_neg_label,
                                ui->label_delta_int})
      EXPECT_EQ(label->text(), "N/A") << label->objectName().toStdString();
    for (QLabel const* label : {ui->label_int_pos, ui->label_int_neg})
      EXPECT_TRUE(label->text().contains(">N/A<")) << label->text().toStdString();
    auto const* quick = dialog.GetQuickLook()->GetUi();
    EXPECT_EQ(quick->apparent_velocity_le->text(), "N/A");
    // No flow rate either ("N/A", or nothing where the zone has no caliper).
    EXPECT_TRUE(quick->flow_rate_le->text() == "N/A" || quick->flow_rate_le->text().isEmpty())
        << quick->flow_rate_le->text().toStdString();
    // No text anywhere in the dialog reads "nan" or "inf".
    for (QLabel const* label : dialog.findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains("nan", Qt::CaseInsensitive) ||
                   label->text().contains("inf", Qt::CaseInsensitive))
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    for (QLineEdit const* edit : dialog.findChildren<QLineEdit*>())
      EXPECT_FALSE(edit->text().contains("nan", Qt::CaseInsensitive) ||
                   edit->text().contains("inf", Qt::CaseInsensitive))
          << edit->objectName().toStdString() << ": " << edit->text().toStdString();
    // Nothing can be stored, by the buttons or by their slots.
    InterpretationParameters const before = frame_->GetInterpretationParameters(survey_);
    auto writes = Writes();
    // click() on a disabled button does nothing; the direct slot calls below check the slots on
    // their own.
    for (QPushButton* button : {ui->store_slope_pos_pb, ui->store_slope_neg_pb, ui->store_threshold_pos_pb,
                                ui->store_threshold_neg_pb})
    {
      EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
      button->click();
    }
    dialog.StoreSlopePos();
    dialog.StoreSlopeNeg();
    dialog.StoreThresholdPos();
    dialog.StoreThresholdNeg();
    EXPECT_EQ(writes->count(), 0);
    InterpretationParameters const after = frame_->GetInterpretationParameters(survey_);
    EXPECT_EQ(after.GetSlopePos(), before.GetSlopePos());
    EXPECT_EQ(after.GetThresholdPos(), before.GetThresholdPos());
  }
}

// The readings (60, 0.9), (70, 0.9) and (120, 0.9) form a horizontal line that never reaches zero
// reading, and with no spread in the readings R² has no value.
TEST_F(SpinnerCalibrationTest, PointsAtOneReadingGiveALevelLineWithoutThreshold)
{
  // However the mean of the readings rounds: slope 0, no threshold, no R²,
  // and the plot keeps the points in view.
  ImportPasses({{60, 0.9}, {70, 0.9}, {120, 0.9}});
  QList<Zone> const zones{CalibrationZone(1000, 1010)};
  frame_->SetInterpretationZones(survey_, zones);
  SpinnerCalibrationDialog dialog(*frame_, survey_, zones);
  Paint(dialog);
  auto* ui = dialog.GetUi();
  EXPECT_EQ(ui->label_slope_pos->text(), "0.00000 rps / (ft/min)");
  EXPECT_TRUE(ui->label_int_pos->text().contains(">N/A<")) << ui->label_int_pos->text().toStdString();
  EXPECT_EQ(ui->r2_pos_label->text(), "N/A");
  EXPECT_EQ(ui->label_delta_int->text(), "N/A");
  EXPECT_EQ(dialog.GetQuickLook()->GetUi()->apparent_velocity_le->text(), "N/A");
  // A zero slope is finite and can be stored; only the threshold cannot.
  EXPECT_TRUE(ui->store_slope_pos_pb->isEnabled());
  EXPECT_FALSE(ui->store_threshold_pos_pb->isEnabled());
  QPointF const minimum = dialog.GetCalibrationWidget()->GetDataMinimum();
  QPointF const maximum = dialog.GetCalibrationWidget()->GetDataMaximum();
  // The x range keeps the line speeds 60–120 even though the readings span zero height.
  EXPECT_NEAR(minimum.x(), 60.0, 1e-3);
  EXPECT_NEAR(maximum.x(), 120.0, 1e-3);
}

TEST_F(SpinnerCalibrationTest, ZonesAreSelectedByScrollBarWheelAndStrip)
{
  ImportPasses(SIX_CALIBRATION_PASSES);
  // The list is held by pointer so it can be destroyed while the dialog is still alive.
  auto zones = std::make_unique<QList<Zone>>(
    QList<Zone>{CalibrationZone(950, 962.5), CalibrationZone(1000, 1025), CalibrationZone(1025, 1040)});
  frame_->SetInterpretationZones(survey_, *zones);
  SpinnerCalibrationDialog dialog(*frame_, survey_, *zones);
  // The dialog and its panels keep their own copies of the zones.
  zones.reset();
  auto* ui = dialog.GetUi();
  EXPECT_EQ(ui->zone_selector_scroll_bar->minimum(), 0);
  // The scroll bar has one step per zone, so three zones give a range of 0 to 2.
  EXPECT_EQ(ui->zone_selector_scroll_bar->maximum(), 2);
  EXPECT_EQ(ui->zone_number_label->text(), "#0");
  EXPECT_EQ(ui->interval_label->text(), "[950m - 962.5m]");
  InterpretationZoneSelector* strip = dialog.GetZoneSelector();
  // A fixed height gives the strip the row-to-depth mapping the clicks below rely on, and painting
  // must not resize it.
  strip->setFixedHeight(51);
  Paint(dialog);
  EXPECT_EQ(strip->height(), 51);

  // The first zone lies above every pass: no point, no fit.
  EXPECT_TRUE(dialog.GetCalibrationWidget()->GetPoints().at(0).empty());
  EXPECT_EQ(ui->r2_pos_label->text(), "N/A");
  EXPECT_EQ(ui->r2_neg_label->text(), "N/A");
  EXPECT_FALSE(ui->store_slope_pos_pb->isEnabled());

  // The wheel turned down selects the next zone (the plot leaves wheel events to the dialog).
  SpinnerCalibrationWidget* plot = dialog.GetCalibrationWidget();
  QPointF const centre(plot->width() / 2.0, plot->height() / 2.0);
  // An angle delta of −120 is one notch downward.
  QWheelEvent down(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(&dialog, &down);
  EXPECT_EQ(ui->zone_selector_scroll_bar->value(), 1);
  EXPECT_EQ(ui->zone_number_label->text(), "#1");
  EXPECT_EQ(ui->interval_label->text(), "[1,000m - 1,025m]");
  // The plot and the strip both follow the scroll bar's selection.
  EXPECT_EQ(plot->GetSelectedZone(), 1u);
  EXPECT_EQ(strip->GetSelectedZone(), 1);
  plot->repaint();
  // Zone 1 (1000–1025 m) holds all six passes, so its fit matches the first test.
  EXPECT_EQ(ui->label_slope_pos->text(), "0.01881 rps / (ft/min)");

  QWheelEvent up(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(&dialog, &up);
  EXPECT_EQ(ui->zone_selector_scroll_bar->value(), 0);

  // The strip spans 1000-1050 m over rows 0-50: row 25 is exactly the boundary
  // between the last two zones and selects nothing; row 35 lies in the last.
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(5, 25));
  EXPECT_EQ(ui->zone_selector_scroll_bar->value(), 0);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(5, 35));
  EXPECT_EQ(ui->zone_selector_scroll_bar->value(), 2);
  EXPECT_EQ(ui->zone_number_label->text(), "#2");
  // Row 10 is 1010 m, which lies inside zone 1.
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(ui->zone_selector_scroll_bar->value(), 1);
  strip->repaint();

  // The cursor reads in plot values.
  QMouseEvent move(QEvent::MouseMove, centre, plot->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Moving over the plot's centre updates the cursor label in the plot's units.
  QApplication::sendEvent(plot, &move);
  EXPECT_TRUE(ui->cursor_values_label->text().startsWith("X:= ")) << ui->cursor_values_label->text().toStdString();
  EXPECT_TRUE(ui->cursor_values_label->text().contains("ft/min    Y:= "));
}

TEST_F(SpinnerCalibrationTest, FailsWithoutChannelsAndPaintsDegenerateRanges)
{
  // This returns the constructor's invalid_argument text, or an empty string when the dialog is
  // built without error.
  auto message = [&](int survey) {
    try
    {
      SpinnerCalibrationDialog dialog(*frame_, survey, {CalibrationZone(1000, 1010)});
    }
    catch (std::invalid_argument const& error)
    {
      return QString::fromUtf8(error.what());
    }
    return QString();
  };
  // Before any import the survey has no log data at all.
  EXPECT_EQ(message(survey_), "No log-data in survey: S1");
  // A spinner logged in HZ does not count as a spinner channel, even with a line speed beside it.
  Import({Write("hz.las", CalibrationLas({{"LSPD", "F/MN"}, {"SPIN", "HZ"}}, {60, 1}))});
  EXPECT_EQ(message(survey_), "No suitable spinner channels to be used for spinner calibration");
  // The SPIN-only file goes into the new survey S2, which then has a spinner but no line speed.
  int const noSpeed = NewSurvey("S2");
  Import({Write("nospeed.las", CalibrationLas({{"SPIN", "rps"}}, {1}))});
  EXPECT_EQ(message(noSpeed), "No suitable line-speed channels to be used for spinner calibration");

  // One point, two points at one line speed, no point at all: the ranges stay
  // finite and open, and painting makes no integer from a non-finite value.
  QList<QList<std::pair<double, double>>> const degenerate{{{60, 1.0}}, {{60, 1.0}, {60, 1.5}}, {}};
  for (auto const& passes : degenerate)
  {
    // Each name carries the pass count so every case gets its own survey.
    survey_ = NewSurvey(QString("degenerate %1").arg(passes.size()));
    // The no-point case still needs a spinner and a line speed to build the dialog, and puts its
    // zone at 1100–1110 m, past the 1050 m end of the data.
    ImportPasses(passes.isEmpty() ? QList<std::pair<double, double>>{{60, 1.0}} : passes);
    QList<Zone> const zones{passes.isEmpty() ? CalibrationZone(1100, 1110) : CalibrationZone(1000, 1010)};
    SpinnerCalibrationDialog dialog(*frame_, survey_, zones);
    Paint(dialog);
    dialog.GetZoneSelector()->repaint();
    SpinnerCalibrationWidget const* plot = dialog.GetCalibrationWidget();
    QPointF const minimum = plot->GetDataMinimum();
    QPointF const maximum = plot->GetDataMaximum();
    EXPECT_TRUE(std::isfinite(minimum.x()) && std::isfinite(maximum.x()));
    EXPECT_TRUE(std::isfinite(minimum.y()) && std::isfinite(maximum.y()));
    EXPECT_LT(minimum.x(), maximum.x());
    EXPECT_LT(minimum.y(), maximum.y());
    // The y range always includes zero reading, even when every point sits above it.
    EXPECT_LE(minimum.y(), 0.0);
    EXPECT_GE(maximum.y(), 0.0);
    // No case has a negative reading, so the negative branch never has a value to store.
    EXPECT_FALSE(dialog.GetUi()->store_slope_neg_pb->isEnabled());
  }
}

TEST_F(SpinnerCalibrationTest, QuickLookTurnsInterceptsIntoAFlowRate)
{
  // The default survey gets only a 12 in caliper, which is enough for the quick-look panel on its
  // own.
  Import({Write("cal12.las", CalibrationLas({{"CALA", "in"}}, {12}))});
  // The second zone, 1060–1070 m, lies past the end of the caliper data.
  QList<Zone> const zones{CalibrationZone(1000, 1010), CalibrationZone(1060, 1070)};
  InterpretationWidget panel(*frame_, survey_, zones);
  auto* ui = panel.GetUi();
  EXPECT_EQ(panel.GetCaliperMnem(), "CALA");
  EXPECT_EQ(ui->vpcf_le->text(), "0.830");
  EXPECT_EQ(ui->threshold_le->text(), "0");
  EXPECT_EQ(ui->internal_diameter_le->text(), "12");

  struct Pair
  {
    float positive;
    float negative;
    const char* velocity;
  };
  // Two finite intercepts are averaged, (110 + 90)/2 = 100 and (40 − 20)/2 = 10; a missing one
  // leaves the other as the velocity.
  for (Pair const& pair : {Pair{110, 90, "100"}, Pair{40, NO_FIT, "40"}, Pair{NO_FIT, -20, "-20"}, Pair{40, -20, "10"}})
  {
    panel.OnNewInterceptPair(pair.positive, pair.negative);
    EXPECT_EQ(ui->apparent_velocity_le->text(), pair.velocity);
  }

  ui->vpcf_le->setText("1");
  // Reynolds numbers scale with velocity × diameter. 155,904 here and 7,795.2 below differ by
  // exactly (100 × 12)/(60 × 1) = 20, even though VPCF is 1 here and 0.83 there.
  panel.OnNewInterceptPair(100, 100);
  EXPECT_EQ(ui->reynolds_number_le->text(), "155,904");
  // The flow rate scales with VPCF × velocity × diameter², which is the basis of the −238.349
  // derivation in the first test.
  EXPECT_EQ(ui->flow_rate_le->text(), "20,142.9");

  // A zone below the caliper: no diameter, no Reynolds number, no flow.
  panel.OnSelectedZoneChanged(1);
  EXPECT_EQ(ui->internal_diameter_le->text(), "Data not available");
  EXPECT_TRUE(ui->reynolds_number_le->text().isEmpty());
  EXPECT_TRUE(ui->flow_rate_le->text().isEmpty());
  panel.OnNewInterceptPair(60, 60);
  EXPECT_EQ(ui->apparent_velocity_le->text(), "60");
  EXPECT_TRUE(ui->flow_rate_le->text().isEmpty());
  panel.OnSelectedZoneChanged(0);
  EXPECT_EQ(ui->internal_diameter_le->text(), "12");
  // Returning to zone 0 recomputes the flow from the last intercept pair, (60, 60).
  EXPECT_FALSE(ui->flow_rate_le->text().isEmpty());

  // A VPCF that is not a number is shown refused: no flow rate from it, and
  // storing it keeps the stored value.
  ui->vpcf_le->setText("abc");
  panel.OnNewInterceptPair(100, 100);
  EXPECT_TRUE(ui->flow_rate_le->text().isEmpty());
  // The refused input is marked by the application's invalid-input colour in the style sheet.
  EXPECT_TRUE(ui->vpcf_le->styleSheet().contains(Corevantis::INVALID_INPUT_COLOR.name()));
  float const storedVpcf = frame_->GetInterpretationParameters(survey_).GetVpcf();
  ui->pushButton->click();
  EXPECT_EQ(frame_->GetInterpretationParameters(survey_).GetVpcf(), storedVpcf);

  int const small = NewSurvey("small");
  Import({Write("cal1.las", CalibrationLas({{"CALA", "in"}}, {1}))});
  InterpretationWidget one(*frame_, small, {CalibrationZone(1000, 1010)});
  one.OnNewInterceptPair(60, 60);
  EXPECT_EQ(one.GetUi()->reynolds_number_le->text(), "7,795.2");
  auto writes = Writes();
  // Storing the untouched "0.830" still writes, and the stored value is 0.83f.
  one.GetUi()->pushButton->click();
  EXPECT_GT(writes->count(), 0);
  EXPECT_EQ(frame_->GetInterpretationParameters(small).GetVpcf(), 0.83f);

  int const none = NewSurvey("no caliper");
  // This survey's only curve is GR, so it has no caliper at all.
  Import({Write("nocal.las", CalibrationLas({{"GR", "API"}}, {50}))});
  InterpretationWidget without(*frame_, none, {CalibrationZone(1000, 1010)});
  without.OnNewInterceptPair(40, -20);
  // When no caliper is found, the caliper name field carries the explanatory message instead.
  EXPECT_EQ(without.GetCaliperMnem(), "No caliper data available");
  EXPECT_EQ(without.GetUi()->internal_diameter_le->text(), "Data not available");
  // The velocity still averages without a caliper: (40 − 20)/2 = 10.
  EXPECT_EQ(without.GetUi()->apparent_velocity_le->text(), "10");
  EXPECT_TRUE(without.GetUi()->reynolds_number_le->text().isEmpty());
  EXPECT_TRUE(without.GetUi()->flow_rate_le->text().isEmpty());
}

TEST_F(SpinnerCalibrationTest, TheCommandFollowsTheZonesAndReportsFailures)
{
  QAction* calibration = Action("&Spinner Calibration");
  ASSERT_NE(calibration, nullptr);
  EXPECT_FALSE(frame_->GetUnwiredActions().contains(calibration));
  // The command starts disabled while the survey has no zones.
  EXPECT_FALSE(calibration->isEnabled());

  auto runExpectingBox = [&](QString const& expected) {
    QString seen;
    // This answers the message box from inside its modal loop and records its text.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = box->text();
      box->accept();
    });
    calibration->trigger();
    EXPECT_EQ(seen, expected);
  };
  // Without zones the command only explains itself.
  calibration->setEnabled(true);
  runExpectingBox("No interpretation zones defined. Define at least one zone before performing spinner calibration");

  // A zone dragged with [I] enables the command.
  calibration->setEnabled(false);
  // Entering zone definition and then ending a selection adds a zone, which enables the command.
  Action("&Define Interpretation Zones [I]")->trigger();
  frame_->OnSelectionEnd(CalibrationZone(1000, 1010));
  EXPECT_TRUE(calibration->isEnabled());

  // A construction failure shows in a box, and no dialog opens.
  Import({Write("nospeed.las", CalibrationLas({{"SPIN", "rps"}}, {1}))});
  runExpectingBox("No suitable line-speed channels to be used for spinner calibration");

  int const good = NewSurvey("S2");
  ImportPasses(SIX_CALIBRATION_PASSES);
  frame_->SetInterpretationZones(good, {CalibrationZone(1000, 1010)});
  frame_->OnInterpretationZonesChanged();
  ASSERT_TRUE(calibration->isEnabled());
  bool opened = false;
  // With a survey holding the six passes and one zone, the command opens the dialog, whose scroll
  // bar then has a single position.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<SpinnerCalibrationDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = true;
    EXPECT_EQ(dialog->GetUi()->zone_selector_scroll_bar->maximum(), 0);
    dialog->reject();
  });
  calibration->trigger();
  EXPECT_TRUE(opened);
}

} // namespace
} // namespace cxtest
