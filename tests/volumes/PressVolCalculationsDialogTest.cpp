// The pressure-volume calculator over the reference well: the three
// calculations, depths outside a profile, settings-locale input and refusals.
#include "VolumesModalBoxes.h"
#include "VolumesTestWell.h"
#include "model/core/CoreTestSupport.h"
#include "volumes/PressVolCalculationsDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each test runs on default settings, then switches to metric depths with US number format.
class PressVolCalculationsDialogTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    // The base settings come first, so the unit and format set after them hold for the test.
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // The panels in the order the well volumes dialog assigns them.
  void Assign(PressVolCalculationsDialog& dialog)
  {
    // The annulus is assigned first, so index 0 of GetResultWidgets and GetReverseResultWidgets is
    // the annulus panel and index 1 the tubing panel.
    dialog.AssignVolumeVector("A-annulus", well_.annulus);
    dialog.AssignVolumeVector("Tubing", well_.tubing);
  }

  // Looks up widgets by object name; a renamed widget gives null, and the test crashes rather than
  // fails.
  static QLineEdit* Edit(QDialog& dialog, char const* name) { return dialog.findChild<QLineEdit*>(name); }
  static QComboBox* Combo(QDialog& dialog, char const* name) { return dialog.findChild<QComboBox*>(name); }
  static QPushButton* Button(QDialog& dialog, char const* name) { return dialog.findChild<QPushButton*>(name); }

  // Each test gets its own copy of the reference well.
  volumestest::ReferenceWell well_;
};

}  // namespace

TEST_F(PressVolCalculationsDialogTest, FormCarriesItsUnitsTextsAndTabOrder)
{
  // An unassigned dialog, since only its form is checked here.
  PressVolCalculationsDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Pressure / Volume Calculations (for liquid filled volumes)");
  // Metric depths come from the fixture, hence m MD.
  EXPECT_EQ(dialog.findChild<QLabel*>("depth_unit_label")->text(), "[m MD]");
  EXPECT_EQ(Button(dialog, "calculate_delta_vol_pb")->text(), QString::fromUtf8("Calculate \u0394Volume"));
  for (char const* name : {"press_unit_cb", "press_unit_cb_reversed"}) {
    QComboBox* combo = Combo(dialog, name);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "psi");
    EXPECT_EQ(combo->itemText(1), "bar");
  }
  for (char const* name : {"vol_unit_cb", "vol_unit_cb_reversed"}) {
    QComboBox* combo = Combo(dialog, name);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "liter");
    EXPECT_EQ(combo->itemText(1), "gal");
  }

  // The expected order of these eight fields in the focus chain; other widgets in between are
  // skipped.
  QStringList const expected = {"test_depth_le", "delta_vol_le", "delta_press_le", "calculate_delta_press_pb",
                                "calculate_delta_vol_pb", "delta_vol_le_reverse_calc",
                                "delta_press_le_reverse_calc", "calculate_test_depth_pb"};
  QStringList order;
  QWidget* widget = Edit(dialog, "test_depth_le");
  // Follows the focus chain from the test depth field, noting each expected name the first time it
  // appears. The 200-step guard ends the walk if a name never comes.
  for (int guard = 0; guard < 200 && order.size() < expected.size(); ++guard, widget = widget->nextInFocusChain())
    if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
      order << widget->objectName();
  EXPECT_EQ(order, expected);

  // The unit name is matched exactly: "Liter" with a capital throws invalid_argument, while "gal"
  // gives its exact factor.
  EXPECT_THROW(dialog.GetVolumeConversionFactor("Liter"), std::invalid_argument);
  EXPECT_EQ(dialog.GetVolumeConversionFactor("gal"), 264.17205236);
}

TEST_F(PressVolCalculationsDialogTest, DeltaVolumeAndDeltaPressureAtATestDepth)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  // A test depth of 1000 m and a pressure change of 1000 psi, the first item of the pressure unit
  // combo.
  Edit(dialog, "test_depth_le")->setText("1000");
  Edit(dialog, "delta_press_le")->setText("1000");
  Button(dialog, "calculate_delta_vol_pb")->click();
  ResultWidget* annulus = dialog.GetResultWidgets()[0];
  ResultWidget* tubing = dialog.GetResultWidgets()[1];
  // The tubing gets 28.53 of test volume and 14.42 of volume change, in liter, the first volume
  // unit.
  EXPECT_EQ(tubing->GetTestVolumeValue()->text(), "28.53");
  EXPECT_EQ(tubing->GetDeltaPressureValue()->text(), "1,000.00");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "14.42");
  // Changing the unit converts the shown value: 14.42 liter is 3.81 gal.
  tubing->GetDeltaVolumeUnit()->setCurrentText("gal");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "3.81");
  EXPECT_EQ(annulus->GetTestVolumeValue()->text(), "86.49");
  EXPECT_EQ(annulus->GetDeltaVolumeValue()->text(), "43.70");

  Edit(dialog, "delta_vol_le")->setText("50");
  Button(dialog, "calculate_delta_press_pb")->click();
  // The pressure change for 50 liter scales with the 1000 psi for 14.42: 50 / 14.42 · 1000 ≈
  // 3,467, which becomes 3,468.30 when computed from the unrounded volume.
  EXPECT_EQ(tubing->GetDeltaPressureValue()->text(), "3,468.30");
  // The unit chosen before stays, and the entered 50 liter is shown in it.
  EXPECT_EQ(tubing->GetDeltaVolumeUnit()->currentText(), "gal");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "13.21");  // 50 liter in gal
}

TEST_F(PressVolCalculationsDialogTest, TestDepthOfAPlugFromVolumeAndPressure)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "delta_press_le_reverse_calc")->setText("1000");
  struct Row { char const* liter; char const* tubing; char const* annulus; };
  // At 1000 psi, more volume means a deeper plug. 10000 liter goes past both profiles, and the
  // depth stops at their ends: 2,500 m for the tubing and 1,950 m for the annulus.
  for (Row const row : {Row{"5", "347", "114"}, Row{"50", "2,334", "1,144"}, Row{"10000", "2,500", "1,950"}}) {
    SCOPED_TRACE(row.liter);
    Edit(dialog, "delta_vol_le_reverse_calc")->setText(row.liter);
    Button(dialog, "calculate_test_depth_pb")->click();
    EXPECT_EQ(dialog.GetReverseResultWidgets()[1]->GetResultLabel()->text(), row.tubing);
    EXPECT_EQ(dialog.GetReverseResultWidgets()[0]->GetResultLabel()->text(), row.annulus);
  }
}

namespace {

// Every result text of the dialog: the three values of each panel and each reverse depth.
QStringList ResultTexts(PressVolCalculationsDialog const& dialog)
{
  // Indices 0 to 2 hold the annulus panel and 3 to 5 the tubing panel (test volume, pressure
  // change, volume change); 6 and 7 hold the two reverse depths.
  QStringList texts;
  for (ResultWidget const* panel : dialog.GetResultWidgets())
    texts << panel->GetTestVolumeValue()->text() << panel->GetDeltaPressureValue()->text()
          << panel->GetDeltaVolumeValue()->text();
  for (ReverseResultWidget const* panel : dialog.GetReverseResultWidgets())
    texts << panel->GetResultLabel()->text();
  return texts;
}

// No label anywhere in the dialog reads as a number that is none.
void ExpectNoNonFiniteText(QDialog const& dialog)
{
  // Besides the plain words, the locale's own renderings of NaN and infinity are forbidden, as the
  // locale may spell them differently.
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  QStringList const forbidden = {"nan", "inf", locale.toString(std::nan(""), 'f', 2),
                                 locale.toString(HUGE_VAL, 'f', 2)};
  // Checks every label of the dialog, not only the result labels, ignoring case.
  for (QLabel const* label : dialog.findChildren<QLabel*>())
    for (QString const& word : forbidden)
      EXPECT_FALSE(label->text().contains(word, Qt::CaseInsensitive))
          << label->objectName().toStdString() << ": " << label->text().toStdString();
}

}  // namespace

TEST_F(PressVolCalculationsDialogTest, ADepthOutsideAProfileIsNamedAndLeavesItsPanelEmpty)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "delta_press_le")->setText("1000");
  Edit(dialog, "delta_vol_le")->setText("50");
  struct Row { char const* depth; QString message; QStringList annulus; QString tubingVolume; };
  // Each profile's range is named in its message: the annulus ends at 1950 m and the tubing at
  // 2500 m.
  QString const annulusOutside = "A-annulus: test depth outside [0.00 - 1,950.00] m MD";
  QString const tubingOutside = "Tubing: test depth outside [0.00 - 2,500.00] m MD";
  QStringList const empty = {"", "", ""};
  // 2200 m is outside the annulus only, so the tubing panel still gets a volume, 82.17. 2600 m is
  // outside both, and one message lists both profiles on separate lines.
  for (Row const& row : {Row{"2200", annulusOutside, empty, "82.17"},
                         Row{"2600", annulusOutside + "\n" + tubingOutside, empty, ""}}) {
    SCOPED_TRACE(row.depth);
    // A good calculation first, so that nothing of it may stay.
    Edit(dialog, "test_depth_le")->setText("1000");
    Button(dialog, "calculate_delta_vol_pb")->click();
    ASSERT_FALSE(ResultTexts(dialog).mid(0, 6).contains(""));

    Edit(dialog, "test_depth_le")->setText(row.depth);
    // ModalAnswerer records each message box shown during its lifetime, with its title and text.
    volumestest::ModalAnswerer answerer;
    Button(dialog, "calculate_delta_vol_pb")->click();
    ASSERT_EQ(answerer.GetSeen().size(), 1u);
    EXPECT_EQ(answerer.GetSeen()[0].title, "Invalid Test Depth");
    EXPECT_EQ(answerer.GetSeen()[0].text, row.message);
    QStringList const texts = ResultTexts(dialog);
    EXPECT_EQ(texts.mid(0, 3), row.annulus);
    EXPECT_EQ(texts[3], row.tubingVolume);
    // The tubing's other two values are present exactly when its volume is.
    EXPECT_EQ(texts[4].isEmpty(), row.tubingVolume.isEmpty());
    EXPECT_EQ(texts[5].isEmpty(), row.tubingVolume.isEmpty());
    ExpectNoNonFiniteText(dialog);
    // Another unit for an empty value shows no number either.
    dialog.GetResultWidgets()[0]->GetDeltaVolumeUnit()->setCurrentText("m3");
    EXPECT_EQ(dialog.GetResultWidgets()[0]->GetDeltaVolumeValue()->text(), "");
    dialog.GetResultWidgets()[0]->GetDeltaVolumeUnit()->setCurrentText("liter");
  }
}

TEST_F(PressVolCalculationsDialogTest, ARefusedInputClearsTheEarlierResultsAndNamesTheField)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  struct Row { char const* button; char const* field; char const* text; QString message; };
  // Each row blanks one field or gives it a refused value, then clicks the button that reads it;
  // the message names the field and quotes its text. A pressure change of 0 is refused for the
  // reverse calculation.
  for (Row const& row : {Row{"calculate_delta_vol_pb", "delta_press_le", "", "Not a number: Delta Pressure \"\""},
                         Row{"calculate_delta_vol_pb", "test_depth_le", "", "Not a number: Test Depth \"\""},
                         Row{"calculate_delta_press_pb", "delta_vol_le", "", "Not a number: Delta Volume \"\""},
                         Row{"calculate_test_depth_pb", "delta_vol_le_reverse_calc", "",
                             "Not a number: Delta Volume \"\""},
                         Row{"calculate_test_depth_pb", "delta_press_le_reverse_calc", "0",
                             "Delta Pressure \"0\" is not valid: enter a pressure change other than 0."}}) {
    SCOPED_TRACE(std::string(row.button) + " " + row.field);
    // All five inputs are valid first, so the click below fills the results of its section.
    for (char const* name : {"test_depth_le", "delta_vol_le", "delta_press_le", "delta_vol_le_reverse_calc",
                             "delta_press_le_reverse_calc"})
      Edit(dialog, name)->setText("1000");
    Button(dialog, row.button)->click();
    QStringList const before = ResultTexts(dialog);
    // The reverse button owns indices 6 and 7 of ResultTexts, while the two forward buttons share
    // 0 to 5.
    bool const reverse = std::string(row.button) == "calculate_test_depth_pb";
    // The section of the button holds results; they belong to the inputs of this click.
    for (int i = reverse ? 6 : 0; i < (reverse ? 8 : 6); ++i)
      ASSERT_NE(before[i], "") << i;

    Edit(dialog, row.field)->setText(row.text);
    volumestest::ModalAnswerer answerer;
    Button(dialog, row.button)->click();
    ASSERT_EQ(answerer.GetSeen().size(), 1u);
    EXPECT_EQ(answerer.GetSeen()[0].title, "Invalid Input");
    EXPECT_EQ(answerer.GetSeen()[0].text, row.message);
    QStringList const after = ResultTexts(dialog);
    // The earlier results of the section are all cleared, so none can be read as a result of the
    // refused inputs.
    for (int i = reverse ? 6 : 0; i < (reverse ? 8 : 6); ++i)
      EXPECT_EQ(after[i], "") << i;
    ExpectNoNonFiniteText(dialog);
  }
}

TEST_F(PressVolCalculationsDialogTest, AnEmptyVolumeAtTheTopGivesNoPressureNumber)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  // At depth 0 the test volume is 0.00, so no pressure change follows from any volume, 50 or 0;
  // N/A is shown without a message box.
  Edit(dialog, "test_depth_le")->setText("0");
  for (char const* volume : {"50", "0"}) {
    SCOPED_TRACE(volume);
    Edit(dialog, "delta_vol_le")->setText(volume);
    volumestest::ModalAnswerer answerer;
    Button(dialog, "calculate_delta_press_pb")->click();
    EXPECT_TRUE(answerer.GetSeen().empty());
    for (ResultWidget const* panel : dialog.GetResultWidgets()) {
      EXPECT_EQ(panel->GetTestVolumeValue()->text(), "0.00");
      EXPECT_EQ(panel->GetDeltaPressureValue()->text(), "N/A");
    }
    ExpectNoNonFiniteText(dialog);
  }
}

TEST_F(PressVolCalculationsDialogTest, FieldsReadTheSettingsDecimalComma)
{
  UseUnitAndFormat(true, INTERNATIONAL);
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  // The dialog is shown so that key clicks reach the field as typed text.
  dialog.show();
  QLineEdit* pressure = Edit(dialog, "delta_press_le");
  // In the INTERNATIONAL format the comma is the decimal mark, giving 1000,5 psi.
  QTest::keyClicks(pressure, "1000,5");
  EXPECT_EQ(pressure->text(), "1000,5");
  std::optional<double> const bar = dialog.GetPressInput_bar(pressure, Combo(dialog, "press_unit_cb"));
  ASSERT_TRUE(bar.has_value());
  // The value in bar times 14.5 gives the typed psi back.
  EXPECT_NEAR(*bar * 14.5, 1000.5, 1e-9);

  QTest::keyClicks(Edit(dialog, "test_depth_le"), "1000,5");
  ASSERT_TRUE(dialog.GetTestDepth().has_value());
  EXPECT_NEAR(dialog.GetTestDepth()->GetValue_metric(), 1000.5, 1e-9);

  // A decimal point is no decimal separator here: the depth is never read as 0.
  QLineEdit* depth = Edit(dialog, "test_depth_le");
  depth->clear();
  QTest::keyClicks(depth, "800.5");
  std::optional<Depth> const read = dialog.GetTestDepth();
  // The text is either refused or read as a non-zero depth; the check does not pin down which.
  EXPECT_TRUE(!read || read->GetValue_metric() != 0.0) << depth->text().toStdString();
}
