/*
 * Drives the interpretation parameters dialog through its named child widgets on projects with
 * generated passes. The tests check how stored values are shown, edited, copied between surveys,
 * checked against the current number format and used by the Generate Interpretation button.
 * Message boxes and dialogs open modally inside the click or trigger that shows them, so they are
 * caught by polling for the active modal widget on a timer; BoxWatch records what a box said and
 * closes it. Floats are compared bit for bit, which proves that values shown rounded are stored
 * unrounded. Each test makes its own surveys after the fixture sets US units and number format.
 */
#include "app/FrameDataSupport.h"
#include "PltLasSupport.h"

#include "interpretation/InterpretationComputation.h"
#include "interpretation/InterpretationParameters.h"
#include "interpretation/InterpretationParametersDialog.h"
#include "model/StorageDataChannel.h"
#include "model/core/SettingsSingleton.h"
#include "well/Zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

namespace cxtest {
namespace {

// memcmp compares the exact bit patterns, so a value rounded through its displayed text would not
// match; unlike ==, it also tells -0 from +0.
bool SameBits(float a, float b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Runs `step` on the next modal widget once it shows; stops when `stop` is
// set or after about 10 s.
void OnNextModal(std::function<void(QWidget*)> step, std::shared_ptr<bool> stop = std::make_shared<bool>(false),
                 int tries = 1000)
{
  // Polls every 10 ms; each retry schedules a new single shot with one try fewer, so 1000 tries
  // take roughly 10 s. step is moved on into the next shot, which is why the lambda is mutable,
  // and it runs at most once.
  QTimer::singleShot(10, [step = std::move(step), stop, tries]() mutable {
    // The flag is shared with the caller, so a watch that has ended cancels the poll still
    // pending.
    if (*stop)
      return;
    QWidget* modal = QApplication::activeModalWidget();
    // A modal that exists but is not shown yet is skipped, so step never acts on a dialog that has
    // not opened.
    if (modal == nullptr || !modal->isVisible())
    {
      if (tries > 0)
        OnNextModal(std::move(step), stop, tries - 1);
      return;
    }
    step(modal);
  });
}

// What the next modal widget was while the watch lives: a message box is read
// and closed with OK, any other dialog is rejected.
class BoxWatch
{
public:
  // seen_ and stop_ are already built by their default initializers when this body runs; the
  // callback holds its own references to both, so it can still fire after the watch is gone, and
  // it then returns at once.
  BoxWatch()
  {
    OnNextModal(
        [seen = seen_](QWidget* modal) {
          // Recorded first, so ModalClass tells a message box from any other dialog.
          seen->modalClass = modal->metaObject()->className();
          if (auto* box = qobject_cast<QMessageBox*>(modal))
          {
            seen->text = box->text();
            seen->title = box->windowTitle();
            // Closing the box lets the blocked click or trigger return to the test.
            box->button(QMessageBox::Ok)->click();
          }
          else if (auto* dialog = qobject_cast<QDialog*>(modal))
          {
            dialog->reject();
          }
        },
        stop_);
  }
  // Sets the flag instead of stopping the timer, so a poll already queued finds it and returns.
  ~BoxWatch() { *stop_ = true; }
  BoxWatch(BoxWatch const&) = delete;
  BoxWatch& operator=(BoxWatch const&) = delete;

  QString Text() const { return seen_->text; }
  QString Title() const { return seen_->title; }
  QString ModalClass() const { return seen_->modalClass; }

private:
  struct Seen
  {
    // Marks that no message box was seen, which reads differently from a box with empty text.
    QString text = "<none>";
    QString title;
    QString modalClass;
  };
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
  std::shared_ptr<bool> stop_ = std::make_shared<bool>(false);
};

class InterpretationParametersDialogTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // One pass with SPIN (rps) and LSPD (ft/min) and `extra` constant curves.
  void LoadPass(QString const& name, QList<std::pair<QString, QString>> extra = {}, QList<double> extraValues = {})
  {
    // Every pass holds SPIN at 1 rps and LSPD in three steps of 123, 93 and 63 ft/min; each sample
    // of an extra curve holds the matching entry of extraValues.
    QList<std::pair<QString, QString>> curves{{"SPIN", "RPS"}, {"LSPD", "F/MN"}};
    curves += extra;
    Import({Write(name, PltLas(curves, [extraValues](int d) {
                    return QList<double>{1.0, d <= 1012 ? 123.0 : d <= 1027 ? 93.0 : 63.0} + extraValues;
                  }))});
    // The dialog lists the channels of the current pass, so the import must have made one.
    ASSERT_TRUE(frame_->GetCurrentLogPassIdentifier().has_value());
  }

  // Derives the negative pair from the positive one, slope (-) = slope (+) / 2 and threshold (-) =
  // -threshold (+), so the copy tests can check all six numbers; the diameter is fixed at 4 in.
  static InterpretationParameters Record(int rate, float vpcf, float slopePos, float thresholdPos)
  {
    InterpretationParameters record;
    record.SetFlowRate(rate);
    record.SetVpcf(vpcf);
    record.SetSlopePos(slopePos);
    record.SetThresholdPos(thresholdPos);
    record.SetSlopeNeg(slopePos / 2);
    record.SetThresholdNeg(-thresholdPos);
    record.SetUseFixedId(true);
    record.SetFixedIdValue(4.0f);
    return record;
  }

  template <typename T>
  static T* Child(QDialog& dialog, char const* name)
  {
    // Looks the child up by object name; a missing name is reported as a failure under that name,
    // and null is returned.
    T* child = dialog.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // A line edit is tried first; any other name must be a push button, such as the copy buttons
  // that show another survey's values.
  static QString Text(QDialog& dialog, char const* name)
  {
    if (auto* edit = dialog.findChild<QLineEdit*>(name))
      return edit->text();
    return Child<QPushButton>(dialog, name)->text();
  }

  static void Ok(QDialog& dialog)
  {
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
  }

  // Last stored channel of that name in the given survey, or null.
  std::shared_ptr<StorageDataChannel const> Stored(int survey, QString const& name) const
  {
    std::shared_ptr<StorageDataChannel const> found;
    for (int key : frame_->GetStorageKeys(survey))
      if (auto channel = frame_->GetStorageDataChannel(survey, key).lock(); channel && channel->GetName() == name)
        found = channel;
    return found;
  }
};

TEST_F(InterpretationParametersDialogTest, KeepsTheExactValuesBehindTheRoundedTexts)
{
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  frame_->SetInterpretationParameters(survey, Record(2000, 0.8333f, 0.04567f, 7.97468f));
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    EXPECT_EQ(dialog.windowTitle(), "Interpretation Parameters");
    // The texts are rounded: slope to three decimals, VPCF, threshold and diameter to two, and the
    // surface rate to a whole number.
    EXPECT_EQ(Text(dialog, "slope_pos_le"), "0.046");
    EXPECT_EQ(Text(dialog, "vpcf_le"), "0.83");
    EXPECT_EQ(Text(dialog, "threshold_pos_le"), "7.97");
    EXPECT_EQ(Text(dialog, "flow_rate_le"), "2000");
    EXPECT_EQ(Text(dialog, "fixed_id_le"), "4.00");
    // "Generate Interpretation" reads the same exact values.
    InterpretationInputs const inputs = dialog.GetInterpretationInputs();
    EXPECT_TRUE(SameBits(inputs.slopePos, 0.04567f));
    EXPECT_TRUE(SameBits(inputs.vpcf, 0.8333f));
    // OK with no edit writes the exact values back, together with the spinner and line-speed
    // channels chosen in the lists.
    Ok(dialog);
  }
  InterpretationParameters stored = frame_->GetInterpretationParameters(survey);
  EXPECT_TRUE(SameBits(stored.GetSlopePos(), 0.04567f));
  EXPECT_TRUE(SameBits(stored.GetSlopeNeg(), 0.04567f / 2));
  EXPECT_TRUE(SameBits(stored.GetVpcf(), 0.8333f));
  EXPECT_TRUE(SameBits(stored.GetThresholdPos(), 7.97468f));
  EXPECT_EQ(stored.GetFlowRate(), 2000);
  EXPECT_EQ(stored.GetSpinnerMnem(), "SPIN");
  EXPECT_EQ(stored.GetCableSpeedMnem(), "LSPD");

  // Edited texts are read in the settings number format (a grouped surface
  // rate too); formulas reopen as the defaults.
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    Child<QLineEdit>(dialog, "slope_pos_le")->setText("0.05");
    // In the US format the grouped text 1,000 reads as 1000.
    Child<QLineEdit>(dialog, "flow_rate_le")->setText("1,000");
    // The formula edit is not stored: the next dialog shows the default formulas again.
    Child<QTextEdit>(dialog, "flow_velocity_expression_te")->setPlainText("cable_speed");
    Ok(dialog);
  }
  stored = frame_->GetInterpretationParameters(survey);
  EXPECT_TRUE(SameBits(stored.GetSlopePos(), 0.05f));
  EXPECT_EQ(stored.GetFlowRate(), 1000);
  // VPCF was not edited, so its exact 0.8333 survives even though its text read 0.83.
  EXPECT_TRUE(SameBits(stored.GetVpcf(), 0.8333f));
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    EXPECT_EQ(Child<QTextEdit>(dialog, "flow_velocity_expression_te")->toPlainText(), DefaultFlowVelocityFormula());
    EXPECT_EQ(Child<QTextEdit>(dialog, "flow_rate_expression_te")->toPlainText(), DefaultFlowRateFormula());
    // Cancel stores nothing.
    Child<QLineEdit>(dialog, "slope_pos_le")->setText("0.07");
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
  }
  EXPECT_TRUE(SameBits(frame_->GetInterpretationParameters(survey).GetSlopePos(), 0.05f));
}

// OK that leaves every parameter as it was marks nothing to save; OK with a
// change marks the project as before.
TEST_F(InterpretationParametersDialogTest, OkWithoutAChangeLeavesTheProjectUnmodified)
{
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  frame_->SetInterpretationParameters(survey, Record(2000, 0.8333f, 0.04567f, 7.97468f));
  {
    // The first OK stores the channels chosen in the lists.
    InterpretationParametersDialog dialog(*frame_, survey);
    Ok(dialog);
  }
  ASSERT_TRUE(frame_->SaveProjectAs(Path("p.cx1")));
  // Waits up to 60 s for the save to finish before reading the modified flag.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  ASSERT_FALSE(frame_->IsProjectModified());
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    // Every value is written back unchanged, which must not mark the project as modified.
    Ok(dialog);
  }
  EXPECT_FALSE(frame_->IsProjectModified());
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    Child<QLineEdit>(dialog, "slope_pos_le")->setText("0.05");
    Ok(dialog);
  }
  EXPECT_TRUE(frame_->IsProjectModified());
  EXPECT_TRUE(SameBits(frame_->GetInterpretationParameters(survey).GetSlopePos(), 0.05f));
}

TEST_F(InterpretationParametersDialogTest, ASingleSurveyHasNoOtherSurveys)
{
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  InterpretationParametersDialog dialog(*frame_, survey);
  // With no other survey to show, the group is disabled and keeps its plain title.
  EXPECT_FALSE(Child<QGroupBox>(dialog, "other_surveys_gb")->isEnabled());
  EXPECT_EQ(Child<QGroupBox>(dialog, "other_surveys_gb")->title(), "Other Surveys");
  // No survey fills the copy buttons, so they keep their placeholder text.
  for (char const* name : {"copy_surface_rate_pb", "copy_vpcf_pb", "copy_pos_threshold_pb", "copy_neg_threshold_pb",
                           "copy_pos_slope_pb", "copy_neg_slope_pb"})
    EXPECT_EQ(Text(dialog, name), "PushButton") << name;
  EXPECT_EQ(Text(dialog, "copy_all_pb"), "All");
}

TEST_F(InterpretationParametersDialogTest, BrowsesAndCopiesOtherSurveys)
{
  int const first = NewSurvey("First");
  frame_->SetInterpretationParameters(first, Record(100, 0.9f, 0.02f, 5.0f));
  int const second = NewSurvey("Second");
  LoadPass("plt.las");
  InterpretationParameters own = Record(2000, 0.83f, 0.05f, 3.0f);
  // The second survey's own diameter choice, fixed ID off at 6 in, must survive the copies below.
  own.SetUseFixedId(false);
  own.SetFixedIdValue(6.0f);
  frame_->SetInterpretationParameters(second, own);
  int const third = NewSurvey("Third");
  InterpretationParameters other = Record(300, 0.8333f, 0.04567f, 7.97468f);
  other.SetSpinnerMnem("OTHER");
  frame_->SetInterpretationParameters(third, other);

  // The browser starts at the first other survey and leaves out the one being edited.
  InterpretationParametersDialog dialog(*frame_, second);
  auto* group = Child<QGroupBox>(dialog, "other_surveys_gb");
  auto* up = Child<QPushButton>(dialog, "survey_up_pb");
  auto* down = Child<QPushButton>(dialog, "survey_down_pb");
  EXPECT_TRUE(group->isEnabled());
  EXPECT_EQ(group->title(), "First");
  EXPECT_EQ(Text(dialog, "copy_surface_rate_pb"), "100");
  EXPECT_EQ(Text(dialog, "copy_vpcf_pb"), "0.90");
  EXPECT_EQ(Text(dialog, "copy_pos_slope_pb"), "0.020");
  // Up is disabled at the first survey and down at the last; the up button shows an icon.
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
  EXPECT_FALSE(up->icon().isNull());

  down->click();
  EXPECT_EQ(group->title(), "Third");
  EXPECT_EQ(Text(dialog, "copy_surface_rate_pb"), "300");
  EXPECT_EQ(Text(dialog, "copy_pos_slope_pb"), "0.046");
  EXPECT_EQ(Text(dialog, "copy_neg_threshold_pb"), "-7.97");
  EXPECT_FALSE(down->isEnabled());
  EXPECT_TRUE(up->isEnabled());

  // One value at a time, from the survey shown at the moment of the click.
  Child<QPushButton>(dialog, "copy_pos_slope_pb")->click();
  // Only slope (+) is copied, and it comes from Third, the survey shown at the moment; the surface
  // rate stays 2000.
  EXPECT_EQ(Text(dialog, "slope_pos_le"), "0.046");
  // The dialog keeps Third's exact 0.04567 behind the rounded text.
  EXPECT_TRUE(SameBits(dialog.GetSlopePos(), 0.04567f));
  EXPECT_EQ(Text(dialog, "flow_rate_le"), "2000");

  up->click();
  EXPECT_EQ(group->title(), "First");
  EXPECT_FALSE(up->isEnabled());
  EXPECT_TRUE(down->isEnabled());
  // Copies First's surface rate of 100.
  Child<QPushButton>(dialog, "copy_surface_rate_pb")->click();
  EXPECT_EQ(Text(dialog, "flow_rate_le"), "100");

  // "All" copies the six numbers, neither the channels nor the internal diameter.
  down->click();
  // Back on Third, All overwrites the earlier single copies with Third's six numbers: rate 300,
  // VPCF 0.8333, slopes 0.04567 and half of it, and thresholds 7.97468 and its negative.
  Child<QPushButton>(dialog, "copy_all_pb")->click();
  Ok(dialog);
  InterpretationParameters const stored = frame_->GetInterpretationParameters(second);
  EXPECT_EQ(stored.GetFlowRate(), 300);
  EXPECT_TRUE(SameBits(stored.GetVpcf(), 0.8333f));
  EXPECT_TRUE(SameBits(stored.GetSlopePos(), 0.04567f));
  EXPECT_TRUE(SameBits(stored.GetSlopeNeg(), 0.04567f / 2));
  EXPECT_TRUE(SameBits(stored.GetThresholdPos(), 7.97468f));
  EXPECT_TRUE(SameBits(stored.GetThresholdNeg(), -7.97468f));
  // The survey's own diameter settings and chosen channels are untouched, and Third's record does
  // not change by being copied from.
  EXPECT_FALSE(stored.GetUseFixedId());
  EXPECT_EQ(stored.GetFixedIdValue(), 6.0f);
  EXPECT_EQ(stored.GetCableSpeedMnem(), "LSPD");
  EXPECT_EQ(frame_->GetInterpretationParameters(third).GetSpinnerMnem(), "OTHER");
}

TEST_F(InterpretationParametersDialogTest, ListsTheChannelsOfTheCurrentPass)
{
  int const survey = NewSurvey("S1");
  // XCAL holds 8.0 and YCAL 8.5; YCAL's unit in lower case still counts as a caliper unit.
  LoadPass("cal.las", {{"XCAL", "IN"}, {"YCAL", "in"}}, {8.0, 8.5});
  InterpretationParameters record = Record(0, 0.83f, 0.05f, 3.0f);
  record.SetUseFixedId(false);
  frame_->SetInterpretationParameters(survey, record);
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    auto* spinner = Child<QComboBox>(dialog, "spinner_mnem_cb");
    // A list with a single entry is disabled; SPIN is the only spinner channel here.
    EXPECT_EQ(spinner->count(), 1);
    EXPECT_EQ(spinner->currentText(), "SPIN");
    EXPECT_FALSE(spinner->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(dialog, "cable_speed_mnem_cb")->isEnabled());
    auto* cal1 = Child<QComboBox>(dialog, "cal_1_cb");
    auto* cal2 = Child<QComboBox>(dialog, "cal_2_cb");
    ASSERT_EQ(cal1->count(), 2);
    EXPECT_EQ(cal1->itemText(0), "XCAL");
    EXPECT_EQ(cal1->itemText(1), "YCAL");
    EXPECT_EQ(cal1->currentText(), "XCAL");
    // No stored second caliper: the second entry.
    EXPECT_EQ(cal2->currentText(), "YCAL");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "use_caliper_rb")->isChecked());
    // widget_11 is enabled with the caliper choice and widget_12 with the fixed one.
    EXPECT_TRUE(Child<QWidget>(dialog, "widget_11")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(dialog, "widget_12")->isEnabled());
    // Fixed and caliper exclude each other and switch their inputs.
    Child<QRadioButton>(dialog, "use_fixed_id_rb")->setChecked(true);
    EXPECT_FALSE(Child<QRadioButton>(dialog, "use_caliper_rb")->isChecked());
    EXPECT_FALSE(Child<QWidget>(dialog, "widget_11")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(dialog, "widget_12")->isEnabled());
    // Unticking Second Caliper disables the second list.
    Child<QCheckBox>(dialog, "second_caliper_check_box")->setChecked(false);
    EXPECT_FALSE(cal2->isEnabled());
  }

  // Stored caliper names are selected; "Second Caliper" follows the record.
  record.SetFirstCaliperMnem("YCAL");
  // The stored names are selected even though they reverse the list order.
  record.SetSecondCaliperMnem("XCAL");
  record.SetUseSecondCaliper(false);
  frame_->SetInterpretationParameters(survey, record);
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    EXPECT_EQ(Child<QComboBox>(dialog, "cal_1_cb")->currentText(), "YCAL");
    EXPECT_EQ(Child<QComboBox>(dialog, "cal_2_cb")->currentText(), "XCAL");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "second_caliper_check_box")->isChecked());
    EXPECT_FALSE(Child<QComboBox>(dialog, "cal_2_cb")->isEnabled());
  }

  // A current pass without calipers forces "Fixed" whatever the record says.
  int const bare = NewSurvey("S2");
  // SPIN and SPI1 give two spinner candidates and LSPD and CVEL two line-speed ones, while no
  // curve counts as a caliper.
  Import({Write("bare.las", PltLas({{"SPIN", "RPS"}, {"SPI1", "C/S"}, {"LSPD", "F/MN"}, {"CVEL", "ft/s"}},
                                     [](int) { return QList<double>{1, 1, 60, 1}; }))});
  // The record still asks for calipers (fixed ID off) and names YCAL and XCAL, which this pass
  // does not have.
  frame_->SetInterpretationParameters(bare, record);
  {
    InterpretationParametersDialog dialog(*frame_, bare);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "use_fixed_id_rb")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, "use_caliper_rb")->isChecked());
    EXPECT_FALSE(Child<QFrame>(dialog, "caliper_datachannel_selection_frame")->isEnabled());
    EXPECT_EQ(Child<QComboBox>(dialog, "cal_1_cb")->count(), 0);
    EXPECT_EQ(Child<QComboBox>(dialog, "cal_2_cb")->count(), 0);
    auto* spinner = Child<QComboBox>(dialog, "spinner_mnem_cb");
    EXPECT_EQ(spinner->count(), 2);
    EXPECT_TRUE(spinner->isEnabled());
    EXPECT_EQ(Child<QComboBox>(dialog, "cable_speed_mnem_cb")->currentText(), "CVEL");
    EXPECT_TRUE(Child<QComboBox>(dialog, "cable_speed_mnem_cb")->isEnabled());
  }
}

TEST_F(InterpretationParametersDialogTest, EveryOfferedLineSpeedGenerates)
{
  // The line speed in the units real files carry: known spellings convert to
  // ft/min, an unknown unit or none is used as read; the unit shows beside the
  // channel.
  struct Case
  {
    QString unit;
    QString caption;
    double feetPerMinute;
  };
  // The cable reads 120 in every case: 120 ft/h is 2 ft/min, metre units scale by 3.28084, and a
  // missing or unrecognised unit keeps 120 and says so in the caption.
  QList<Case> const cases{
      {"FPM", "FPM", 120.0},
      {"", "no unit (used as ft/min)", 120.0},
      {"F/MN", "F/MN", 120.0},
      {"FT/MIN", "FT/MIN", 120.0},
      {"F/HR", "F/HR", 2.0},
      {"M/MN", "M/MN", 120.0 * 3.28084},
      {"M/MIN", "M/MIN", 120.0 * 3.28084},
      {"MPM", "MPM", 120.0 * 3.28084},
      {"M/HR", "M/HR", 2.0 * 3.28084},
      {"furlong/fortnight", "furlong/fortnight (used as ft/min)", 120.0},
  };
  for (qsizetype i = 0; i < cases.size(); ++i)
  {
    Case const& c = cases[i];
    SCOPED_TRACE(c.unit.toStdString());
    int const survey = NewSurvey(QString("S%1").arg(i));
    Import({Write(QString("speed%1.las").arg(i), PltLas({{"SPIN", "RPS"}, {"LSPD", c.unit}},
                                      [](int) { return QList<double>{1.0, 120.0}; }))});
    frame_->SetInterpretationParameters(survey, Record(2000, 0.83f, 0.05f, 3.0f));
    InterpretationParametersDialog dialog(*frame_, survey);
    EXPECT_EQ(Child<QComboBox>(dialog, "cable_speed_mnem_cb")->currentText(), "LSPD");
    EXPECT_EQ(Child<QLabel>(dialog, "cable_speed_mnem_label")->text(), c.caption);
    // With velocity = cable_speed, the stored velocity is just the converted line speed.
    Child<QTextEdit>(dialog, "flow_velocity_expression_te")->setPlainText("cable_speed");
    {
      BoxWatch none;
      Child<QPushButton>(dialog, "generate_interpretation_pb")->click();
      // Lets the watch's 10 ms poll run, so an error box would be seen before the check.
      QTest::qWait(20);
      EXPECT_EQ(none.Text(), "<none>");
    }
    auto const velocity = Stored(survey, "Flow Velocity");
    ASSERT_NE(velocity, nullptr);
    // The tolerance is relative: a thousandth of the expected speed.
    EXPECT_NEAR(velocity->at(0), c.feetPerMinute, 1e-3 * c.feetPerMinute);
    EXPECT_NE(Stored(survey, "Flow Rate"), nullptr);
  }
}

TEST_F(InterpretationParametersDialogTest, ACaliperInMillimetresIsRefusedWhereverACaliperIsChosen)
{
  // The parameters dialog and the spinner calibration (with its quick look)
  // both refuse a caliper whose millimetres would be read as inches.
  QAction* parameters = Action("&Edit Interpreation Parameters");
  QAction* calibration = Action("&Spinner Calibration");
  ASSERT_TRUE(parameters && calibration);
  struct Case
  {
    QString unit;
    QString message; // empty: the dialog opens and uses CALA
  };
  for (Case const& c : {Case{"mm", "Unknown caliper unit: mm"}, Case{"IN", ""}})
  {
    SCOPED_TRACE(c.unit.toStdString());
    int const survey = NewSurvey("S " + c.unit);
    // CALA comes first with the value 100 in the unit under test; the other two calipers are in
    // inches.
    LoadPass("cal_" + c.unit + ".las", {{"CALA", c.unit}, {"XCAL", "in"}, {"YCAL", "in"}}, {100, 8.0, 8.5});
    frame_->SetInterpretationZones(survey, {Zone(GenericInterval<Depth>(1000, 1010), "Z", QColor(Qt::yellow))});
    // Announces the new zones, after which the calibration command must be enabled.
    frame_->OnInterpretationZonesChanged();
    ASSERT_TRUE(calibration->isEnabled());
    for (QAction* action : {parameters, calibration})
    {
      QString text = "<none>";
      QString firstCaliper;
      QString quickLookCaliper;
      // Captures by reference; the values are read after trigger() returns, so the checks rely on
      // the box or dialog having been closed here by then.
      OnNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
          text = box->text();
          // One poll handles one modal: after a refusal box nothing else is looked for.
          box->accept();
          return;
        }
        // The parameters dialog shows the first caliper in cal_1_cb and the calibration's quick
        // look shows it in caliper_mnem_label; whichever exists is read.
        if (auto* combo = modal->findChild<QComboBox*>("cal_1_cb"))
          firstCaliper = combo->currentText();
        if (auto* label = modal->findChild<QLabel*>("caliper_mnem_label"))
          quickLookCaliper = label->text();
        qobject_cast<QDialog*>(modal)->reject();
      });
      action->trigger();
      if (c.message.isEmpty())
      {
        EXPECT_EQ(text, "<none>");
        // With inch units CALA is accepted and picked as the caliper in both places.
        EXPECT_EQ(action == parameters ? firstCaliper : quickLookCaliper, "CALA");
      }
      else
      {
        EXPECT_EQ(text, c.message);
      }
    }
  }
}

TEST_F(InterpretationParametersDialogTest, GeneratesFromTheInputsAndReportsFailures)
{
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  frame_->SetInterpretationZones(survey, {Zone(GenericInterval<Depth>(1000, 1010), "Z", QColor(Qt::yellow))});
  InterpretationParameters const record = Record(2000, 0.83f, 0.05f, 3.0f);
  frame_->SetInterpretationParameters(survey, record);

  InterpretationParametersDialog dialog(*frame_, survey);
  auto* generate = Child<QPushButton>(dialog, "generate_interpretation_pb");
  EXPECT_EQ(generate->text(), "Generate Interpretation");

  // An unstored edit takes part; the record stays as it was.
  Child<QLineEdit>(dialog, "threshold_pos_le")->setText("13");
  auto views = frame_->GetUserViews(survey).size();
  {
    BoxWatch none;
    // Generate runs with the typed threshold, not the stored one.
    generate->click();
    // Gives any error box time to open before the watch is read.
    QTest::qWait(50);
    EXPECT_EQ(none.Text(), "<none>");
  }
  auto const velocity = Stored(survey, "Flow Velocity");
  ASSERT_NE(velocity, nullptr);
  // With spinner 1 rps and threshold 13, the velocity at 1000 m is 123 - 1/0.05 - 13 = 90.
  EXPECT_NEAR(velocity->at(0), 123 - 20 - 13, 1e-3);
  // One run with a surface rate adds five views.
  EXPECT_EQ(frame_->GetUserViews(survey).size(), views + 5);
  EXPECT_TRUE(SameBits(frame_->GetInterpretationParameters(survey).GetThresholdPos(), 3.0f));

  // Failures show their text in a box and add nothing.
  views = frame_->GetUserViews(survey).size();
  auto const keys = frame_->GetStorageKeys(survey);
  // An empty diameter field is taken as 0, which the computation then refuses.
  Child<QLineEdit>(dialog, "fixed_id_le")->clear();
  {
    BoxWatch box;
    generate->click();
    // The check follows click() directly, relying on the box having opened and been closed inside
    // it.
    EXPECT_EQ(box.Text(), "Invalid Parameter: Fixed ID is 0");
    EXPECT_TRUE(box.Title().isEmpty());
  }
  Child<QLineEdit>(dialog, "fixed_id_le")->setText("4");
  Child<QTextEdit>(dialog, "flow_velocity_expression_te")->setPlainText("(spinner +");
  {
    BoxWatch box;
    generate->click();
    EXPECT_EQ(box.ModalClass(), "QMessageBox");
    EXPECT_NE(box.Text(), "<none>");
    EXPECT_FALSE(box.Text().isEmpty());
  }
  EXPECT_EQ(frame_->GetStorageKeys(survey), keys);
  EXPECT_EQ(frame_->GetUserViews(survey).size(), views);
  // Generate does not accept the dialog, whether it succeeds or fails.
  EXPECT_TRUE(dialog.result() != QDialog::Accepted);
}

TEST_F(InterpretationParametersDialogTest, OkAndGenerateRefuseTextThatIsNoNumberInTheSettingsFormat)
{
  // A typed text that is no number in the settings format is never taken as 0:
  // OK and "Generate Interpretation" name the field, keep the text, store and
  // compute nothing.
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  frame_->SetInterpretationZones(survey, {Zone(GenericInterval<Depth>(1000, 1010), "Z", QColor(Qt::yellow))});
  InterpretationParameters const record = Record(2000, 0.83f, 0.05f, 3.0f);
  frame_->SetInterpretationParameters(survey, record);
  // Each hint shows the format's own way of writing 1234.5.
  QString const usNumber = "enter a number written as 1,234.50.";
  QString const commaNumber = "enter a number written as 1.234,50.";
  struct Case
  {
    Separator_Selection format;
    char const* field;
    QString typed;
    QString message;
  };
  // Each case breaks one field. In the US format the refused texts are a grouping comma in the
  // wrong place, two points, a lone sign and an empty field; the surface rate takes only whole
  // numbers; in the international format a decimal point is refused.
  QList<Case> const cases{
      {US, "vpcf_le", "0,83", "VPCF \"0,83\" is not valid: " + usNumber},
      {US, "threshold_pos_le", "1.2.3", "Threshold (+) \"1.2.3\" is not valid: " + usNumber},
      {US, "threshold_neg_le", "-", "Threshold (-) \"-\" is not valid: " + usNumber},
      {US, "slope_pos_le", "", "Slope (+) \"\" is not valid: " + usNumber},
      {US, "slope_neg_le", "0,0,25", "Slope (-) \"0,0,25\" is not valid: " + usNumber},
      {US, "fixed_id_le", "4,5", "Fixed internal diameter \"4,5\" is not valid: " + usNumber},
      {US, "flow_rate_le", "12.5", "Surface Rate \"12.5\" is not valid: enter a whole number."},
      {US, "flow_rate_le", "2000 bpd", "Surface Rate \"2000 bpd\" is not valid: enter a whole number."},
      {INTERNATIONAL, "vpcf_le", "0.83", "VPCF \"0.83\" is not valid: " + commaNumber},
      {INTERNATIONAL, "flow_rate_le", "2000,5", "Surface Rate \"2000,5\" is not valid: enter a whole number."},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(QString("%1 \"%2\"").arg(c.field, c.typed).toStdString());
    // Switches the number format before the dialog is built.
    UseUnitAndFormat(true, c.format);
    auto const keys = frame_->GetStorageKeys(survey);
    auto const views = frame_->GetUserViews(survey).size();
    InterpretationParametersDialog dialog(*frame_, survey);
    auto* edit = Child<QLineEdit>(dialog, c.field);
    edit->clear();
    // Typed key by key, so the edit's own input handling applies; the assert checks that the text
    // got through unchanged.
    QTest::keyClicks(edit, c.typed);
    ASSERT_EQ(edit->text(), c.typed);
    {
      BoxWatch box;
      // Generate goes first: it shows the message and, as the snapshots check, stores nothing.
      Child<QPushButton>(dialog, "generate_interpretation_pb")->click();
      EXPECT_EQ(box.Text(), c.message);
    }
    EXPECT_EQ(frame_->GetStorageKeys(survey), keys);
    EXPECT_EQ(frame_->GetUserViews(survey).size(), views);
    {
      BoxWatch box;
      // OK then refuses with the same text and leaves the dialog open with the typed text in
      // place.
      Ok(dialog);
      EXPECT_EQ(box.Text(), c.message);
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(edit->text(), c.typed);
    // All seven stored numbers still match the record.
    InterpretationParameters const stored = frame_->GetInterpretationParameters(survey);
    EXPECT_EQ(stored.GetFlowRate(), record.GetFlowRate());
    EXPECT_TRUE(SameBits(stored.GetVpcf(), record.GetVpcf()));
    EXPECT_TRUE(SameBits(stored.GetThresholdPos(), record.GetThresholdPos()));
    EXPECT_TRUE(SameBits(stored.GetThresholdNeg(), record.GetThresholdNeg()));
    EXPECT_TRUE(SameBits(stored.GetSlopePos(), record.GetSlopePos()));
    EXPECT_TRUE(SameBits(stored.GetSlopeNeg(), record.GetSlopeNeg()));
    EXPECT_TRUE(SameBits(stored.GetFixedIdValue(), record.GetFixedIdValue()));
  }
  UseUnitAndFormat(true, US);

  // Every refused field is named, one line each.
  {
    InterpretationParametersDialog dialog(*frame_, survey);
    Child<QLineEdit>(dialog, "vpcf_le")->setText("0,83");
    Child<QLineEdit>(dialog, "slope_neg_le")->clear();
    BoxWatch box;
    Ok(dialog);
    // Two bad fields give one line each, joined by a newline, with VPCF first.
    EXPECT_EQ(box.Text(), "VPCF \"0,83\" is not valid: " + usNumber + "\nSlope (-) \"\" is not valid: " + usNumber);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
  }

  // The empty fields that mean "none" are taken: no surface rate, no fixed
  // diameter (which "Generate Interpretation" then reports as such).
  {
    // An empty surface rate and an empty fixed diameter are accepted, unlike the empty slope
    // above, and are stored as 0.
    InterpretationParametersDialog dialog(*frame_, survey);
    Child<QLineEdit>(dialog, "flow_rate_le")->clear();
    Child<QLineEdit>(dialog, "fixed_id_le")->clear();
    BoxWatch none;
    Ok(dialog);
    QTest::qWait(20);
    EXPECT_EQ(none.Text(), "<none>");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  InterpretationParameters const stored = frame_->GetInterpretationParameters(survey);
  EXPECT_EQ(stored.GetFlowRate(), 0);
  EXPECT_EQ(stored.GetFixedIdValue(), 0.0f);
  EXPECT_TRUE(SameBits(stored.GetVpcf(), 0.83f));
}

TEST_F(InterpretationParametersDialogTest, NumbersFollowTheSeparatorToggledWhileOpen)
{
  // Opened from its command; the toolbar's separator toggle switches the
  // format while it is open: every number follows, written values keep their
  // exact value, typed ones their typed value, the plain integer stays plain.
  int const other = NewSurvey("Other");
  // A second survey gives the copy buttons values to reformat.
  frame_->SetInterpretationParameters(other, Record(100, 0.9f, 0.02f, 5.0f));
  int const survey = NewSurvey("S1");
  LoadPass("plt.las");
  // Threshold (+) 1234.5 needs a group separator, which shows how grouping changes with the
  // format.
  frame_->SetInterpretationParameters(survey, Record(2000, 0.8333f, 0.04567f, 1234.5f));
  QAction* separator = Action("&Toggle Separator");
  ASSERT_NE(separator, nullptr);
  bool opened = false;
  // Runs inside the dialog opened by the command below; the trigger call returns only after Ok has
  // closed it.
  OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<InterpretationParametersDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    opened = true;
    // The typed text has four decimals, where a stored slope would show three; it must keep them
    // across both toggles.
    Child<QLineEdit>(*dialog, "slope_neg_le")->setText("0.0125");
    EXPECT_EQ(Text(*dialog, "threshold_pos_le"), "1,234.50");

    // Toggling from US gives the comma decimal format, in which groups are set off by a narrow
    // no-break space (U+202F).
    separator->trigger();
    ASSERT_EQ(SettingsSingleton::Instance()->GetDecimalSeparator(), ',');
    QString const narrow(QChar(0x202F));
    struct Shown
    {
      char const* name;
      QString text;
    };
    // flow_rate_le stays 2000 with no group separator, and the copy buttons follow the new format
    // as well.
    for (Shown const& shown : {Shown{"vpcf_le", "0,83"}, Shown{"slope_pos_le", "0,046"},
                               Shown{"threshold_pos_le", "1" + narrow + "234,50"}, Shown{"slope_neg_le", "0,0125"},
                               Shown{"fixed_id_le", "4,00"}, Shown{"flow_rate_le", "2000"},
                               Shown{"copy_vpcf_pb", "0,90"}, Shown{"copy_pos_slope_pb", "0,020"}})
      EXPECT_EQ(Text(*dialog, shown.name), shown.text) << shown.name;

    // Toggles back, and the texts return to the US form.
    separator->trigger();
    EXPECT_EQ(Text(*dialog, "vpcf_le"), "0.83");
    EXPECT_EQ(Text(*dialog, "slope_neg_le"), "0.0125");
    Ok(*dialog);
  });
  Action("&Edit Interpreation Parameters")->trigger();
  ASSERT_TRUE(opened);
  InterpretationParameters const stored = frame_->GetInterpretationParameters(survey);
  // VPCF kept its exact value through two reformatted texts, and the typed slope (-) is stored as
  // it was typed.
  EXPECT_TRUE(SameBits(stored.GetVpcf(), 0.8333f));
  EXPECT_TRUE(SameBits(stored.GetSlopePos(), 0.04567f));
  EXPECT_TRUE(SameBits(stored.GetThresholdPos(), 1234.5f));
  EXPECT_TRUE(SameBits(stored.GetSlopeNeg(), 0.0125f));
  EXPECT_EQ(stored.GetFlowRate(), 2000);
}

TEST_F(InterpretationParametersDialogTest, TheCommandOpensTheDialogForTheCurrentSurvey)
{
  QAction* action = Action("&Edit Interpreation Parameters");
  ASSERT_NE(action, nullptr);
  // The command is connected and enabled even before any survey exists.
  EXPECT_FALSE(frame_->GetUnwiredActions().contains(action));
  EXPECT_TRUE(action->isEnabled());

  // Without a survey nothing opens.
  {
    BoxWatch none;
    action->trigger();
    QTest::qWait(50);
    // An empty class name means that no modal appeared within 50 ms.
    EXPECT_EQ(none.ModalClass(), "");
  }

  // A survey without line-speed channels: the failure shows and no dialog opens.
  int const survey = NewSurvey("S1");
  {
    BoxWatch box;
    action->trigger();
    EXPECT_EQ(box.ModalClass(), "QMessageBox");
    // A new survey with no pass has no line-speed channels, so the command shows this box instead
    // of the dialog.
    EXPECT_EQ(box.Text(), "No line-speed channels found");
  }

  LoadPass("plt.las");
  bool opened = false;
  // Edits and confirms inside the dialog; the stored slope afterwards shows that the command
  // opened it for this survey.
  OnNextModal([&opened](QWidget* modal) {
    auto* dialog = qobject_cast<InterpretationParametersDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    opened = true;
    dialog->findChild<QLineEdit*>("slope_pos_le")->setText("0.04");
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  });
  action->trigger();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(SameBits(frame_->GetInterpretationParameters(survey).GetSlopePos(), 0.04f));
}

} // namespace
} // namespace cxtest
