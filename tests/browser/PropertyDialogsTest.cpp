/*
 * Tests the channel property dialogs and the ChannelCommands entry points that open them, against
 * the surveys and storage channels the ChannelToolsTest fixture sets up. Direct tests build a
 * dialog and read its widgets. Command tests queue a callback on a ModalScript; it runs on the
 * modal dialog the command opens, where it reads or edits the dialog and then accepts or rejects
 * it. Unit system and number format are switched with UseUnitAndFormat, and tests that change them
 * set metric/US again before later dialogs open. Results are checked by reading the frame's model
 * after the command returns.
 */
#include "ChannelToolsSupport.h"

#include "browser/ChannelCommands.h"
#include "browser/DepthDataChannelProperties.h"
#include "browser/DepthLogPropertiesDlg.h"
#include "browser/DepthShiftStretch.h"
#include "browser/LASHeaderTable.h"
#include "browser/StorageDataChannelProperties.h"
#include "browser/TimeDataChannelProperties.h"
#include "browser/TimeLogPropertiesDlg.h"
#include "model/DepthLogPass.h"
#include "model/TimeLog.h"
#include "model/TimeLogDataChannel.h"
#include "viewconfig/ColorPicker.h"
#include "viewconfig/LineProperties.h"
#include "well/editor/BaseTable.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using cxtest::ChannelToolsTest;
using cxtest::ModalScript;
using cxtest::UrlCatcher;

// Fixture helpers that read table cells and headers, find line edits by object name, and replace a
// field's text the way a user would.
class PropertyDialogs : public ChannelToolsTest
{
protected:
  // Returns the text of each row in the given column, top to bottom.
  static QStringList Column(QTableWidget const* table, int column)
  {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
      texts << table->item(row, column)->text();
    return texts;
  }

  static QString Header(QTableWidget const* table, int column)
  {
    return table->horizontalHeaderItem(column)->text();
  }

  static QLineEdit* Field(QWidget* parent, char const* name) { return parent->findChild<QLineEdit*>(name); }

  // Selecting everything and deleting it first makes the typed text replace the field's content
  // instead of adding to it; keyClicks then sends real key events, so the field's validator and
  // edit signals react as they would to a user. Typing an empty string just leaves the field
  // cleared.
  static void Type(QLineEdit* field, QString const& text)
  {
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
  }

  // Imports the time-log fixture and expects it to produce exactly one time log in the survey,
  // whose identifier is returned.
  LogPassIdentifier TimeLogPass()
  {
    Import({Stage("las/column/timelog.las")});
    QList<QString> const hashes = frame_->GetTimeLogIdentifierHashes(survey_);
    EXPECT_EQ(hashes.size(), 1);
    return LogPassIdentifier(survey_, hashes.value(0));
  }
};

TEST_F(PropertyDialogs, ValueTablesShowIndexAgainstValue)
{
  DataChannelIdentifier const gr = Channel(Load("fx.las"), "GR");
  {
    DepthDataChannelProperties dialog(nullptr, frame_->GetDepthDataChannel(gr).lock().get());
    BaseTable* table = dialog.GetTable();
    EXPECT_EQ(Header(table, 0), "Depth [m]");
    EXPECT_EQ(Header(table, 1), "GR [API]");
    EXPECT_EQ(Column(table, 0), QStringList({"100.0000", "101.0000", "102.0000", "103.0000", "104.0000"}));
    EXPECT_EQ(Column(table, 1), QStringList({"10.0000", "20.0000", "30.0000", "40.0000", "50.0000"}));
    EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(0, 1)->flags() & Qt::ItemIsSelectable);
    // The Ctrl+C below selects rows 1 and 2 across both columns and expects tab-separated cells,
    // with every row ending in a newline.
    dialog.show();
    table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "101.0000\t20.0000\n102.0000\t30.0000\n");
  }
  {
    // Feet with the international format: the depth header switches to ft, and 1234.5 becomes
    // "1.234,5000", with a dot grouping thousands and a comma as the decimal mark.
    UseUnitAndFormat(false, INTERNATIONAL);
    int const big = StoreChannel("B", {1234.5f}, {100.0});
    DepthDataChannelProperties dialog(nullptr, Stored(big).get());
    EXPECT_EQ(Header(dialog.GetTable(), 0), "Depth [ft]");
    EXPECT_EQ(Column(dialog.GetTable(), 1), QStringList({"1.234,5000"}));
    UseUnitAndFormat(true, US);
  }
  {
    // An empty channel gives zero rows but still labels both columns from the channel's name and
    // units.
    int const empty = StoreChannel("E", {}, {});
    DepthDataChannelProperties dialog(nullptr, Stored(empty).get());
    EXPECT_EQ(dialog.GetTable()->rowCount(), 0);
    EXPECT_EQ(Header(dialog.GetTable(), 0), "Depth [m]");
    EXPECT_EQ(Header(dialog.GetTable(), 1), "E [API]");
  }
  {
    // The time channel is found by name, not position. Its time column uses two decimals while
    // values keep four.
    LogPassIdentifier const log = TimeLogPass();
    int const index = static_cast<int>(frame_->GetTimeLog(log).lock()->GetDataChannelNames().indexOf("GR_SL"));
    auto const channel = frame_->GetTimeDataChannel(DataChannelIdentifier(log, index)).lock();
    ASSERT_TRUE(channel);
    TimeDataChannelProperties dialog(nullptr, channel.get());
    EXPECT_EQ(Header(dialog.GetTable(), 0), "Time [sec]");
    EXPECT_EQ(Header(dialog.GetTable(), 1), "GR_SL [API]");
    EXPECT_EQ(Column(dialog.GetTable(), 0).mid(0, 2), QStringList({"0.00", "1.00"}));
    EXPECT_EQ(Column(dialog.GetTable(), 1).mid(0, 2), QStringList({"40.0000", "41.0000"}));
  }
}

TEST_F(PropertyDialogs, ShiftStretchEditorReturnsOpenedValuesUntilEdited)
{
  struct Case
  {
    bool metric;
    Separator_Selection format;
    double shift;  // metres, when opened
    QString typedShift;  // empty: left as shown
    QString shownShift;
    double expected;  // metres
  };
  // An unedited field hands back the value it was opened with, not its rounded text: 0.1234 m
  // shows as "0.12" yet returns 0.1234, and 100 m shows as "328.08" ft yet returns exactly 100.
  // Typed "0.50" is read as 0.5.
  Case const cases[] = {
      {true, US, 0.1234, "", "0.12", 0.1234},
      {false, US, 100.0, "", "328.08", 100.0},
      {true, US, 0.1234, "0.50", "0.12", 0.5},
      {true, INTERNATIONAL, 1234.5, "", "1.234,50", 1234.5},
  };
  for (Case const& c : cases)
  {
    UseUnitAndFormat(c.metric, c.format);
    DepthShiftStretch editor(1.0f, Depth(c.shift));
    EXPECT_EQ(Field(&editor, "shift_value_le")->text(), c.shownShift);
    EXPECT_EQ(editor.findChild<QLabel*>("shift_unit_label")->text(), c.metric ? "m" : "ft");
    // An empty typedShift leaves the field alone, which exercises the unedited path.
    if (!c.typedShift.isEmpty())
      Type(Field(&editor, "shift_value_le"), c.typedShift);
    EXPECT_EQ(editor.GetDepthShift().GetValue_metric(), c.expected);
    EXPECT_EQ(editor.GetDepthStretchFactor(), 1.0f);
  }
  UseUnitAndFormat(true, US);
  {
    // Shift is shown with two decimals and stretch with six.
    DepthShiftStretch editor(1.0f, Depth(0.0));
    EXPECT_EQ(Field(&editor, "shift_value_le")->text(), "0.00");
    EXPECT_EQ(Field(&editor, "stretch_value_le")->text(), "1.000000");
  }
  UseUnitAndFormat(true, INTERNATIONAL);
  DepthShiftStretch editor(2.5f, Depth(3.0));
  // Reset sets shift 0 and stretch 1, whatever values the editor opened with (here 3.0 and 2.5),
  // and formats them with the current international separators.
  editor.OnReset();
  EXPECT_EQ(Field(&editor, "shift_value_le")->text(), "0,00");
  EXPECT_EQ(Field(&editor, "stretch_value_le")->text(), "1,000000");
  EXPECT_EQ(editor.GetDepthStretchFactor(), 1.0f);
  EXPECT_EQ(editor.GetDepthShift().GetValue_metric(), 0.0);
}

TEST_F(PropertyDialogs, UnusableShiftOrStretchHoldsOkBack)
{
  int const key = StoreChannel("S", {1.0f, 2.0f}, {100.0, 101.0});
  struct Case
  {
    Separator_Selection format;
    char const* field;
    QString typed;
    bool ok;
    float stretch;
  };
  // Zero, negative and empty stretch disable OK. Under the international format "1.5" is rejected
  // while "1,5" is accepted as 1.5. An empty shift also disables OK.
  Case const cases[] = {
      {US, "stretch_value_le", "0", false, 0.0f},       {US, "stretch_value_le", "-1", false, 0.0f},
      {US, "stretch_value_le", "", false, 0.0f},        {INTERNATIONAL, "stretch_value_le", "1.5", false, 0.0f},
      {INTERNATIONAL, "stretch_value_le", "1,5", true, 1.5f}, {US, "shift_value_le", "", false, 0.0f},
      {US, "stretch_value_le", "2.25", true, 2.25f},
  };
  for (Case const& c : cases)
  {
    UseUnitAndFormat(true, c.format);
    StorageDataChannelProperties dialog(nullptr, Stored(key).get());
    QPushButton* ok = OkButton(&dialog);
    EXPECT_TRUE(ok->isEnabled());
    QLineEdit* field = Field(&dialog, c.field);
    Type(field, c.typed);
    EXPECT_EQ(ok->isEnabled(), c.ok) << c.field << " " << c.typed.toStdString();
    // A rejected entry gives its field a style sheet; an accepted one leaves it unstyled.
    EXPECT_EQ(field->styleSheet().isEmpty(), c.ok || field->objectName() != c.field);
    if (c.ok)
    {
      // The first member of the pair is the stretch factor.
      EXPECT_EQ(dialog.GetShiftStretch().first, c.stretch);
    }
    // Reset puts back values OK accepts, so the button is enabled again.
    dialog.findChild<QPushButton*>("reset_pb")->click();
    EXPECT_TRUE(ok->isEnabled()) << c.typed.toStdString();
  }
}

TEST_F(PropertyDialogs, StorageChannelPropertiesWriteShiftStretchAndRow)
{
  int const key = StoreChannel("S", {1.0f, 2.0f}, {100.0, 101.0});
  // The shift is seeded so the test can show that accepting the dialog without touching
  // Shift/Stretch keeps 0.1234 m exactly.
  frame_->SetDepthStretchShift(Storage(key), 1.0, Depth(0.1234));
  ModalScript script;
  QStringList tabs;
  // The callback runs once the command opens its modal dialog. It records the tabs, checks that
  // the Table tab is current, clears all four header fields and accepts.
  script.Then([&](QWidget* widget) {
    auto* dialog = qobject_cast<StorageDataChannelProperties*>(widget);
    ASSERT_NE(dialog, nullptr);
    tabs = TabTexts(dialog->findChild<QTabWidget*>("tabWidget"));
    EXPECT_EQ(dialog->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    for (char const* name : {"le_mnem", "le_description", "le_data", "le_unit"})
      Field(dialog, name)->clear();
    OkButton(dialog)->click();
  });
  EXPECT_TRUE(ChannelCommands::ShowStorageDataChannelProperties(*frame_, survey_, key, nullptr));
  EXPECT_EQ(tabs, QStringList({"Table", "Shift/Stretch", "Channel Info Editor"}));
  auto const stored = Stored(key);
  HeaderRow const& row = stored->GetCurveInfo();
  EXPECT_TRUE(row.mnemonic.isEmpty() && row.unit.isEmpty() && row.data.isEmpty() && row.description.isEmpty());
  EXPECT_EQ(stored->GetDepth().GetShift().GetValue_metric(), 0.1234);
  EXPECT_EQ(stored->GetDepth().GetStretch(), 1.0);

  // Cancel writes nothing.
  ModalScript cancel;
  // Rejecting after typing returns false, and the mnemonic cleared in the previous step stays
  // empty.
  cancel.Then([](QWidget* widget) {
    Type(Field(widget, "le_mnem"), "X");
    static_cast<QDialog*>(widget)->reject();
  });
  EXPECT_FALSE(ChannelCommands::ShowStorageDataChannelProperties(*frame_, survey_, key, nullptr));
  EXPECT_TRUE(Stored(key)->GetCurveInfo().mnemonic.isEmpty());
}

TEST_F(PropertyDialogs, DepthPassDialogShowsFileHeaderAndShiftStretch)
{
  LogPassIdentifier const pass = Load("../las/1001178549.las");
  frame_->SetDepthStretchShift(pass, 1.0, Depth(0.1234));
  ModalScript script;
  script.Then([&](QWidget* widget) {
    auto* dialog = qobject_cast<DepthLogPropertiesDlg*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Log Properties");
    EXPECT_EQ(TabTexts(dialog->findChild<QTabWidget*>()),
              QStringList({"Curve Appearance", "LAS Header", "Shift/Stretch"}));
    QStringList titles;
    for (LASHeaderTable* table : dialog->findChildren<LASHeaderTable*>())
    {
      titles << table->title();
      QTableWidget* cells = table->GetTable();
      QStringList headers;
      for (int c = 0; c < cells->columnCount(); ++c)
        headers << Header(cells, c);
      EXPECT_EQ(headers, QStringList({"Name", "Unit", "Data", "Description"}));
      // Each header table's minimum height must equal the header height plus 2 plus the height of
      // every row.
      int height = cells->horizontalHeader()->height() + 2;
      for (int r = 0; r < cells->rowCount(); ++r)
        height += cells->rowHeight(r);
      EXPECT_EQ(cells->minimumHeight(), height) << table->title().toStdString();
      if (table->title() == "Well Information")
      {
        EXPECT_EQ(cells->rowCount(), 21);
        // STRT is located by name, so the check does not depend on row order.
        int const strt = static_cast<int>(Column(cells, 0).indexOf("STRT"));
        ASSERT_GE(strt, 0);
        EXPECT_EQ(QStringList({cells->item(strt, 1)->text(), cells->item(strt, 2)->text(),
                               cells->item(strt, 3)->text()}),
                  QStringList({"FT", "1783.5000", "Start Depth"}));
      }
      if (table->title() == "Curve Information")
      {
        EXPECT_EQ(cells->rowCount(), 26);
      }
    }
    EXPECT_EQ(titles, QStringList({"Version", "Well Information", "Curve Information", "Parameters", "Other"}));
    bool button = false;
    for (QPushButton* push : dialog->findChildren<QPushButton*>())
      button = button || push->text() == "Open Log-file Folder";
    EXPECT_TRUE(button);
    // After OK, the chosen colour must appear both on the log pass itself and in the frame's
    // per-pass properties.
    dialog->findChild<LineProperties*>()->GetColorPicker()->SetColor(QColor(Qt::magenta), false);
    OkButton(dialog)->click();
  });
  EXPECT_TRUE(ChannelCommands::ShowDepthLogPassProperties(*frame_, pass, nullptr));
  auto const log = frame_->GetDepthLogPass(pass).lock();
  EXPECT_EQ(log->GetProperties().pen.color(), QColor(Qt::magenta));
  EXPECT_EQ(frame_->GetLogPassProperties(pass).pen.color(), QColor(Qt::magenta));
  EXPECT_EQ(log->GetShift().GetValue_metric(), 0.1234);
  EXPECT_EQ(log->GetStretch(), 1.0);

  // Feet: an unedited shift of 100 m stays 100 m; a typed one is read in feet.
  frame_->SetDepthStretchShift(pass, 1.0, Depth(100.0));
  UseUnitAndFormat(false, US);
  // Two runs in feet: untouched, the 100 m shift survives unchanged; typed "10.00" is read as 10
  // ft = 10 × 0.3048 = 3.048 m. That floating-point conversion is compared within a tolerance.
  for (QString const& typed : {QString(), QString("10.00")})
  {
    ModalScript again;
    again.Then([&](QWidget* widget) {
      if (!typed.isEmpty())
        Type(Field(widget, "shift_value_le"), typed);
      OkButton(widget)->click();
    });
    EXPECT_TRUE(ChannelCommands::ShowDepthLogPassProperties(*frame_, pass, nullptr));
    if (typed.isEmpty())
      EXPECT_EQ(log->GetShift().GetValue_metric(), 100.0);
    else
      EXPECT_NEAR(log->GetShift().GetValue_metric(), 3.048, 1e-6);
  }
}

TEST_F(PropertyDialogs, FolderButtonFollowsTheFileAndOpensItsFolder)
{
  // '#' and '%' have special meaning in URLs, so this folder name checks that the opened folder
  // URL converts back to the same local path.
  QDir(folder_.path()).mkdir("a#b%c");
  QString const folder = folder_.filePath("a#b%c");
  QString const file = folder + "/fx.las";
  ASSERT_TRUE(QFile::copy(cxtest::DataPath("browser/fx.las"), file));
  UrlCatcher catcher;
  // Routing the "file" scheme to the catcher makes QDesktopServices::openUrl call its Open slot
  // instead of starting a file browser.
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  LASHeaderSection const none;
  // Builds a dialog for the given path with empty header sections and clicks the folder button if
  // one exists, reporting whether it did.
  auto const hasButton = [&](QString const& path) {
    DepthLogPropertiesDlg dialog(nullptr, path, QPen(), none, none, none, none, none, 1.0f, Depth(0.0));
    for (QPushButton* push : dialog.findChildren<QPushButton*>())
      if (push->text() == "Open Log-file Folder")
      {
        push->click();
        return true;
      }
    return false;
  };
  EXPECT_TRUE(hasButton(file));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.front().toLocalFile(), folder);
  // Once the file is moved away, a dialog for the old path offers no folder button.
  ASSERT_TRUE(QFile::rename(file, folder + "/moved.las"));
  EXPECT_FALSE(hasButton(file));
  // Removing the handler keeps later tests from sending file URLs to a catcher that no longer
  // exists.
  QDesktopServices::unsetUrlHandler("file");
}

TEST_F(PropertyDialogs, TimeLogDialogWritesOnlyAChangedDepth)
{
  LogPassIdentifier const log = TimeLogPass();
  frame_->GetTimeLog(log).lock()->SetLogDepth(Depth(1234.567));
  struct Case
  {
    Separator_Selection format;
    QString typed;  // empty: left as shown
    QString shown;
    double expected;
  };
  // Cases run in order on the same log, so each one opens with the depth the previous one wrote.
  // The fourth shows "1,234.50" because the third stored 1234.5. Untouched fields return 1234.567
  // exactly, even though they display 1234.57.
  Case const cases[] = {
      {US, "", "1,234.57", 1234.567},
      {INTERNATIONAL, "", "1.234,57", 1234.567},
      {INTERNATIONAL, "1234,50", "1.234,57", 1234.5},
      {US, "12.5", "1,234.50", 12.5},
  };
  for (Case const& c : cases)
  {
    UseUnitAndFormat(true, c.format);
    QString shown;
    QStringList tabs;
    QString label;
    ModalScript script;
    script.Then([&](QWidget* widget) {
      auto* dialog = qobject_cast<TimeLogPropertiesDlg*>(widget);
      ASSERT_NE(dialog, nullptr);
      tabs = TabTexts(dialog->findChild<QTabWidget*>());
      for (QLabel* text : dialog->findChildren<QLabel*>())
        if (text->text().startsWith("Log Depth"))
          label = text->text();
      QLineEdit* field = nullptr;
      // Takes the last editable line edit with a validator as the depth field.
      for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->validator() != nullptr && !edit->isReadOnly())
          field = edit;
      ASSERT_NE(field, nullptr);
      shown = field->text();
      if (!c.typed.isEmpty())
        Type(field, c.typed);
      OkButton(dialog)->click();
    });
    EXPECT_TRUE(ChannelCommands::ShowTimeLogProperties(*frame_, log, nullptr));
    EXPECT_EQ(tabs, QStringList({"Curve Appearance", "LAS Header", "Log Depth"}));
    EXPECT_EQ(label, "Log Depth [m]: ");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(frame_->GetTimeLog(log).lock()->GetLogDepth().GetValue_metric(), c.expected);
  }
}

TEST_F(PropertyDialogs, CommandsOnVanishedDataOpenNothing)
{
  LogPassIdentifier const gone(survey_, "no such hash");
  ModalScript script;
  // The script would reject any dialog that opens. Remaining() still being 1 at the end shows that
  // no command opened one.
  script.Then([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
  EXPECT_FALSE(ChannelCommands::ShowDepthLogPassProperties(*frame_, gone, nullptr));
  EXPECT_FALSE(ChannelCommands::ShowTimeLogProperties(*frame_, gone, nullptr));
  ChannelCommands::ShowDepthDataChannelValues(*frame_, DataChannelIdentifier(gone, 0), nullptr);
  ChannelCommands::ShowTimeDataChannelValues(*frame_, DataChannelIdentifier(gone, 0), nullptr);
  EXPECT_FALSE(ChannelCommands::ShowStorageDataChannelProperties(*frame_, survey_, 42, nullptr));
  // Differentiating a missing channel returns -1 and creates no storage channel, as the empty key
  // list below confirms.
  EXPECT_EQ(ChannelCommands::DifferentiateDataChannel(*frame_, DataChannelIdentifier(gone, 0), nullptr), -1);
  // Waiting lets queued events run, so a dialog opened late would still have used up the script.
  QTest::qWait(50);
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_TRUE(frame_->GetStorageKeys(survey_).isEmpty());
}

}  // namespace
