/*
 * Checks the MFC settings page, which opens on the prefixes and display flag held in
 * SettingsSingleton. Insert trims the typed text, refuses blanks and exact duplicates, and keeps
 * the list sorted. Delete removes only the current item, and Reset restores the default prefixes
 * without touching the checkbox. Edits stay on the page; the stored settings do not change.
 */
#include "caliper/MfcSettingsWidget.h"

#include "model/core/SettingsSingleton.h"

#include "ui_MfcSettingsWidget.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
class MfcSettingsWidgetTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Settings are cleared and set before the page is built, since it reads them when made;
    // TearDown clears them again for other tests.
    SettingsSingleton::Instance()->ClearAllSettings();
    SettingsSingleton::Instance()->SetMfcMnems({"FING", "RADI["});
    SettingsSingleton::Instance()->SetDisplayMfcWindows(true);
    page = std::make_unique<MfcSettingsWidget>(nullptr);
    ui = page->GetUi();
  }
  void TearDown() override { SettingsSingleton::Instance()->ClearAllSettings(); }

  // Types into the edit and clicks Insert, as a user would.
  void Insert(QString const& text)
  {
    ui->le_mfc_mnem->setText(text);
    QTest::mouseClick(ui->pb_insert, Qt::LeftButton);
  }

  std::unique_ptr<MfcSettingsWidget> page;
  Ui_MfcSettingsWidget* ui = nullptr;
};
} // namespace

TEST_F(MfcSettingsWidgetTest, ReadsTheSettings)
{
  EXPECT_EQ(page->GetMfcMnems(), (QList<QString>{"FING", "RADI["}));
  EXPECT_TRUE(page->GetDisplayMfcWindows());
  EXPECT_EQ(ui->list_mfc_mnems->toolTip(),
            "List of MNEMs that signify MFC radius data.\nThe list items should contain all characters up to, "
            "but not including,\nthe finger index number(incl. \"[\" if applicable)");
  EXPECT_EQ(ui->cb_display_mfc_windows->text(), "Automatically display MFC Windows (3D + Cross-Section)");
}

TEST_F(MfcSettingsWidgetTest, InsertTrimsRefusesDuplicatesAndBlanks)
{
  struct Case
  {
    const char* typed;
    QList<QString> expected;
  };
  Case const cases[] = {
      {" FING ", {"FING", "RADI["}},
      {"", {"FING", "RADI["}},
      {"   ", {"FING", "RADI["}},
      {"fing", {"FING", "RADI[", "fing"}},
      {"CRAD[", {"CRAD[", "FING", "RADI[", "fing"}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.typed);
    Insert(c.typed);
    EXPECT_EQ(page->GetMfcMnems(), c.expected);
    // The edit is emptied after every insert, refused ones included.
    EXPECT_TRUE(ui->le_mfc_mnem->text().isEmpty());
  }
}

TEST_F(MfcSettingsWidgetTest, DeleteAndReset)
{
  // Without a current item nothing goes.
  ui->list_mfc_mnems->setCurrentItem(nullptr);
  QTest::mouseClick(ui->pb_delete, Qt::LeftButton);
  EXPECT_EQ(page->GetMfcMnems().size(), 2);

  while (ui->list_mfc_mnems->count() > 0)
  {
    ui->list_mfc_mnems->setCurrentRow(0);
    QTest::mouseClick(ui->pb_delete, Qt::LeftButton);
  }
  EXPECT_TRUE(page->GetMfcMnems().isEmpty());

  ui->cb_display_mfc_windows->setChecked(false);
  QTest::mouseClick(ui->pb_reset, Qt::LeftButton);
  // Reset gives the four default prefixes and leaves the unchecked box as it was.
  EXPECT_EQ(page->GetMfcMnems(), (QList<QString>{"CRAD[", "FING", "R", "RADI["}));
  EXPECT_FALSE(page->GetDisplayMfcWindows());
  // Editing the page stores nothing.
  EXPECT_EQ(SettingsSingleton::Instance()->GetMfcMnems(), (QList<QString>{"FING", "RADI["}));
}
