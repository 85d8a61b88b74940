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

namespace {

class PressVolCalculationsDialogTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // The panels in the order the well volumes dialog assigns them.
  void Assign(PressVolCalculationsDialog& dialog)
  {
    dialog.AssignVolumeVector("A-annulus", well_.annulus);
    dialog.AssignVolumeVector("Tubing", well_.tubing);
  }

  static QLineEdit* Edit(QDialog& dialog, char const* name) { return dialog.findChild<QLineEdit*>(name); }
  static QComboBox* Combo(QDialog& dialog, char const* name) { return dialog.findChild<QComboBox*>(name); }
  static QPushButton* Button(QDialog& dialog, char const* name) { return dialog.findChild<QPushButton*>(name); }

  volumestest::ReferenceWell well_;
};

}  // namespace

TEST_F(PressVolCalculationsDialogTest, FormCarriesItsUnitsTextsAndTabOrder)
{
  PressVolCalculationsDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Pressure / Volume Calculations (for liquid filled volumes)");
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

  QStringList const expected = {"test_depth_le", "delta_vol_le", "delta_press_le", "calculate_delta_press_pb",
                                "calculate_delta_vol_pb", "delta_vol_le_reverse_calc",
                                "delta_press_le_reverse_calc", "calculate_test_depth_pb"};
  QStringList order;
  QWidget* widget = Edit(dialog, "test_depth_le");
  for (int guard = 0; guard < 200 && order.size() < expected.size(); ++guard, widget = widget->nextInFocusChain())
    if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
      order << widget->objectName();
  EXPECT_EQ(order, expected);

  EXPECT_THROW(dialog.GetVolumeConversionFactor("Liter"), std::invalid_argument);
  EXPECT_EQ(dialog.GetVolumeConversionFactor("gal"), 264.17205236);
}

TEST_F(PressVolCalculationsDialogTest, DeltaVolumeAndDeltaPressureAtATestDepth)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "test_depth_le")->setText("1000");
  Edit(dialog, "delta_press_le")->setText("1000");
  Button(dialog, "calculate_delta_vol_pb")->click();
  ResultWidget* annulus = dialog.GetResultWidgets()[0];
  ResultWidget* tubing = dialog.GetResultWidgets()[1];
  EXPECT_EQ(tubing->GetTestVolumeValue()->text(), "28.53");
  EXPECT_EQ(tubing->GetDeltaPressureValue()->text(), "1,000.00");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "14.42");
  tubing->GetDeltaVolumeUnit()->setCurrentText("gal");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "3.81");
  EXPECT_EQ(annulus->GetTestVolumeValue()->text(), "86.49");
  EXPECT_EQ(annulus->GetDeltaVolumeValue()->text(), "43.70");

  Edit(dialog, "delta_vol_le")->setText("50");
  Button(dialog, "calculate_delta_press_pb")->click();
  EXPECT_EQ(tubing->GetDeltaPressureValue()->text(), "3,468.30");
  EXPECT_EQ(tubing->GetDeltaVolumeUnit()->currentText(), "gal");
  EXPECT_EQ(tubing->GetDeltaVolumeValue()->text(), "13.21");  // 50 liter in gal
}

TEST_F(PressVolCalculationsDialogTest, TestDepthOfAPlugFromVolumeAndPressure)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "delta_press_le_reverse_calc")->setText("1000");
  struct Row { char const* liter; char const* tubing; char const* annulus; };
  for (Row const row : {Row{"5", "347", "114"}, Row{"50", "2,334", "1,144"}, Row{"10000", "2,500", "1,950"}}) {
    SCOPED_TRACE(row.liter);
    Edit(dialog, "delta_vol_le_reverse_calc")->setText(row.liter);
    Button(dialog, "calculate_test_depth_pb")->click();
    EXPECT_EQ(dialog.GetReverseResultWidgets()[1]->GetResultLabel()->text(), row.tubing);
    EXPECT_EQ(dialog.GetReverseResultWidgets()[0]->GetResultLabel()->text(), row.annulus);
  }
}

TEST_F(PressVolCalculationsDialogTest, ADepthOutsideAProfileIsNamedAndTheOthersAreComputed)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "test_depth_le")->setText("2200");
  Edit(dialog, "delta_press_le")->setText("1000");
  Edit(dialog, "delta_vol_le")->setText("50");
  QString const nan = SettingsSingleton::Instance()->GetLocale().toString(std::nan(""), 'f', 2);
  for (char const* button : {"calculate_delta_vol_pb", "calculate_delta_press_pb"}) {
    SCOPED_TRACE(button);
    volumestest::ModalAnswerer answerer;
    Button(dialog, button)->click();
    ASSERT_EQ(answerer.GetSeen().size(), 1u);
    EXPECT_EQ(answerer.GetSeen()[0].title, "Invalid Test Depth");
    EXPECT_EQ(answerer.GetSeen()[0].text, "A-annulus: test depth outside [0.00 - 1,950.00] m MD");
    EXPECT_EQ(dialog.GetResultWidgets()[1]->GetTestVolumeValue()->text(), "82.17");
    EXPECT_EQ(dialog.GetResultWidgets()[0]->GetTestVolumeValue()->text(), nan);
    EXPECT_EQ(dialog.GetResultWidgets()[0]->GetDeltaPressureValue()->text(), nan);
  }
}

TEST_F(PressVolCalculationsDialogTest, TextThatIsNotANumberIsRefused)
{
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  Edit(dialog, "test_depth_le")->setText("1000");
  struct Row { char const* button; char const* text; };
  for (Row const row : {Row{"calculate_delta_vol_pb", "Not a number: Delta Pressure \"\""},
                        Row{"calculate_delta_press_pb", "Not a number: Delta Volume \"\""},
                        Row{"calculate_test_depth_pb", "Not a number: Delta Volume \"\""}}) {
    SCOPED_TRACE(row.button);
    volumestest::ModalAnswerer answerer;
    Button(dialog, row.button)->click();
    ASSERT_EQ(answerer.GetSeen().size(), 1u);
    EXPECT_EQ(answerer.GetSeen()[0].title, "Invalid Input");
    EXPECT_EQ(answerer.GetSeen()[0].text, row.text);
  }
  EXPECT_EQ(dialog.GetResultWidgets()[1]->GetTestVolumeValue()->text(), "0.00");
  EXPECT_EQ(dialog.GetReverseResultWidgets()[1]->GetResultLabel()->text(), "");

  Edit(dialog, "test_depth_le")->clear();
  Edit(dialog, "delta_press_le")->setText("1000");
  volumestest::ModalAnswerer answerer;
  Button(dialog, "calculate_delta_vol_pb")->click();
  ASSERT_EQ(answerer.GetSeen().size(), 1u);
  EXPECT_EQ(answerer.GetSeen()[0].text, "Not a number: Test Depth \"\"");
}

TEST_F(PressVolCalculationsDialogTest, FieldsReadTheSettingsDecimalComma)
{
  UseUnitAndFormat(true, INTERNATIONAL);
  PressVolCalculationsDialog dialog(nullptr);
  Assign(dialog);
  dialog.show();
  QLineEdit* pressure = Edit(dialog, "delta_press_le");
  QTest::keyClicks(pressure, "1000,5");
  EXPECT_EQ(pressure->text(), "1000,5");
  std::optional<double> const bar = dialog.GetPressInput_bar(pressure, Combo(dialog, "press_unit_cb"));
  ASSERT_TRUE(bar.has_value());
  EXPECT_NEAR(*bar * 14.5, 1000.5, 1e-9);

  QTest::keyClicks(Edit(dialog, "test_depth_le"), "1000,5");
  ASSERT_TRUE(dialog.GetTestDepth().has_value());
  EXPECT_NEAR(dialog.GetTestDepth()->GetValue_metric(), 1000.5, 1e-9);

  // A decimal point is no decimal separator here: the depth is never read as 0.
  QLineEdit* depth = Edit(dialog, "test_depth_le");
  depth->clear();
  QTest::keyClicks(depth, "800.5");
  std::optional<Depth> const read = dialog.GetTestDepth();
  EXPECT_TRUE(!read || read->GetValue_metric() != 0.0) << depth->text().toStdString();
}
