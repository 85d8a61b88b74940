/*
 * Builds SettingsDialog against the shared SettingsSingleton, changes its widgets the way a user
 * would, presses OK or Cancel through the button box, then reads the singleton back. The fixture
 * fixes the DPI and the available screen size so the dialog's size is predictable. It clears all
 * settings before and after each test, since every dialog reads its starting state from the
 * singleton and OK writes back into it. The tests show that only OK stores, that OK emits
 * UpdateColumnWindow_Signal once while the dialog is still visible, and how separator and
 * splitter-colour values are read and written.
 */
#include "model/widgets/SettingsDialog.h"

#include "caliper/MfcSettingsWidget.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "viewconfig/ColorPicker.h"

#include "ui_MfcSettingsWidget.h"
#include "ui_SettingsDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class SettingsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // These are static globals read when the dialog sizes itself; fixing them makes the 400 × 250
    // size in FormAndPages repeatable.
    Corevantis::DPI_X = Corevantis::DPI_Y = 96;
    Corevantis::available_screen_size_pixels = QSize(1600, 1000);
    // Clearing first gives each dialog the defaults that FormAndPages and CancelStoresNothing
    // expect: US separators, ft depth, update checks on and a black background.
    SettingsSingleton::Instance()->ClearAllSettings();
  }
  void TearDown() override { SettingsSingleton::Instance()->ClearAllSettings(); }

  static SettingsSingleton& Settings() { return *SettingsSingleton::Instance(); }

  static void PressOk(SettingsDialog& dialog)
  {
    // A real mouse click on the OK button, so the dialog's accept path runs as it would for a
    // user.
    QTest::mouseClick(dialog.GetUi()->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
  }
  static void PressCancel(SettingsDialog& dialog)
  {
    QTest::mouseClick(dialog.GetUi()->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  }
};
} // namespace

TEST_F(SettingsDialogTest, FormAndPages)
{
  SettingsDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Application Settings");
  EXPECT_EQ(dialog.size(), QSize(400, 250));
  QTabWidget* tabs = dialog.GetUi()->tabWidget;
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->tabText(0), "Separators");
  EXPECT_EQ(tabs->tabText(1), "Units");
  EXPECT_EQ(tabs->tabText(2), "Misc");
  EXPECT_EQ(tabs->tabText(3), "MF Cal.");
  EXPECT_EQ(tabs->widget(3), dialog.GetMfcSettingsWidget());
  EXPECT_TRUE(dialog.GetUi()->rb_US->isChecked());
  EXPECT_EQ(dialog.GetUi()->cb_depth_unit->currentText(), "ft");
  EXPECT_TRUE(dialog.GetUi()->updates_cb->isChecked());
}

TEST_F(SettingsDialogTest, SeparatorSelection)
{
  struct Case
  {
    const char* name;
    int stored;
    int choose; // -1: leave the radio buttons alone
    int expected;
  };
  Case const cases[] = {
      {"outside 0-2 survives OK", 7, -1, 7},
      {"international", 0, 1, 1},
      {"alternative", 0, 2, 2},
      {"us", 2, 0, 0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    Settings().SetSeparatorSelection(static_cast<Separator_Selection>(c.stored));
    SettingsDialog dialog(nullptr);
    Ui_SettingsDialog* ui = dialog.GetUi();
    QRadioButton* buttons[] = {ui->rb_US, ui->rb_international, ui->rb_alt_international};
    // A stored value of 7 matches no button, so all three stay unchecked, and OK then leaves 7 as
    // it was.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(buttons[i]->isChecked(), i == c.stored);
    if (c.choose >= 0)
      buttons[c.choose]->setChecked(true);
    PressOk(dialog);
    EXPECT_EQ(static_cast<int>(Settings().GetSeparatorSelection()), c.expected);
  }
  // The last case stores US, which the locale reports with '.' as its decimal point.
  EXPECT_EQ(Settings().GetLocale().decimalPoint(), ".");
}

TEST_F(SettingsDialogTest, DepthUnitOnlyOnOk)
{
  {
    SettingsDialog dialog(nullptr);
    dialog.GetUi()->cb_depth_unit->setCurrentText("m");
    PressCancel(dialog);
    EXPECT_FALSE(Settings().IsMetricDepth());
  }
  {
    SettingsDialog dialog(nullptr);
    dialog.GetUi()->cb_depth_unit->setCurrentText("m");
    PressOk(dialog);
    EXPECT_TRUE(Settings().IsMetricDepth());
  }
  // A fresh dialog reads the stored unit, which shows that the OK above persisted it.
  SettingsDialog dialog(nullptr);
  EXPECT_EQ(dialog.GetUi()->cb_depth_unit->currentText(), "m");
}

TEST_F(SettingsDialogTest, OkStoresEverythingAndSignalsBeforeClosing)
{
  Settings().SetOverrideDefaultSplitterHandleColor(false);
  SettingsDialog dialog(nullptr);
  dialog.show();
  bool visibleAtSignal = false;
  // The lambda records visibility at the moment of emission, so visibleAtSignal shows that the
  // signal comes before the dialog hides.
  QObject::connect(&dialog, &SettingsDialog::UpdateColumnWindow_Signal,
                   [&] { visibleAtSignal = dialog.isVisible(); });
  QSignalSpy spy(&dialog, &SettingsDialog::UpdateColumnWindow_Signal);

  dialog.GetUi()->updates_cb->setChecked(false);
  dialog.GetBackgroundColorPicker()->SetColor(QColor(10, 20, 30, 40), false);
  dialog.GetTextColorPicker()->SetColor(QColor(200, 100, 50), false);
  dialog.GetUi()->override_default_splitter_color_cb->setChecked(true);
  MfcSettingsWidget* page = dialog.GetMfcSettingsWidget();
  page->GetUi()->le_mfc_mnem->setText("ARM");
  page->OnInsert();
  page->GetUi()->cb_display_mfc_windows->setChecked(true);
  PressOk(dialog);

  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(visibleAtSignal);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(Settings().GetAutomaticCheckForUpdates());
  EXPECT_EQ(Settings().GetBackgroundColor(), QColor(10, 20, 30, 40));
  EXPECT_EQ(Settings().GetViewWidgetTextColor(), QColor(200, 100, 50));
  EXPECT_TRUE(Settings().GetOverrideDefaultSplitterHandleColor());
  // ARM appears first, ahead of the other mnemonics, so inserting it does not simply append it to
  // the list.
  EXPECT_EQ(Settings().GetMfcMnems(), (QList<QString>{"ARM", "CRAD[", "FING", "R", "RADI["}));
  EXPECT_TRUE(Settings().GetDisplayMfcWindows());
}

TEST_F(SettingsDialogTest, CancelStoresNothing)
{
  QList<QString> const mnems = Settings().GetMfcMnems();
  SettingsDialog dialog(nullptr);
  QSignalSpy spy(&dialog, &SettingsDialog::UpdateColumnWindow_Signal);
  dialog.GetUi()->updates_cb->setChecked(false);
  dialog.GetUi()->rb_international->setChecked(true);
  dialog.GetBackgroundColorPicker()->SetColor(Qt::red, false);
  // Reset and Insert change only the page; after Cancel the mnemonic list must equal the one
  // captured before the dialog opened.
  dialog.GetMfcSettingsWidget()->OnReset();
  dialog.GetMfcSettingsWidget()->GetUi()->le_mfc_mnem->setText("ARM");
  dialog.GetMfcSettingsWidget()->OnInsert();
  PressCancel(dialog);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(Settings().GetAutomaticCheckForUpdates());
  EXPECT_EQ(Settings().GetSeparatorSelection(), US);
  EXPECT_EQ(Settings().GetBackgroundColor(), QColor(0, 0, 0));
  EXPECT_EQ(Settings().GetMfcMnems(), mnems);
  EXPECT_EQ(Settings().GetSplitterHandleColor(), "000000");
}

TEST_F(SettingsDialogTest, SplitterHandleColour)
{
  struct Case
  {
    const char* stored;
    QColor shown;
    const char* storedAfterOk;
  };
  // Stored text without '#' is still read as hex, so 12ab34 becomes (18, 171, 52); a colour name
  // is accepted too; in every case here OK writes back '#' followed by six lowercase hex digits.
  Case const cases[] = {
      {"000000", QColor(0, 0, 0), "#000000"},
      {"12ab34", QColor(18, 171, 52), "#12ab34"},
      {"#FF0000", QColor(255, 0, 0), "#ff0000"},
      {"red", QColor(255, 0, 0), "#ff0000"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.stored);
    Settings().SetSplitterHandleColor(c.stored);
    SettingsDialog dialog(nullptr);
    QColor const shown = dialog.GetSplitterHandleColorPicker()->GetColor();
    EXPECT_TRUE(shown.isValid());
    EXPECT_EQ(shown, c.shown);
    PressOk(dialog);
    EXPECT_EQ(Settings().GetSplitterHandleColor(), c.storedAfterOk);
  }
}
