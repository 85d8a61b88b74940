/*
 * Drives the conversion dialog's widgets with real Qt input: the interval selector, the resolution
 * choices with a custom step, the per-frame channel tables with their filter and header checkbox,
 * the channel selection remembered in SettingsSingleton, and the message boxes raised when the
 * dialog opens a file. Typing goes through QTest key events so the widgets' edit handlers run, and
 * validity is read from the field stylesheets and from InputValid_signal. SelectorTest clears the
 * remembered selection around each test and writes a synthetic three-frame DLIS file into its
 * temporary folder. MessageBoxWatcher closes boxes raised while a dialog is being built and
 * records their text.
 */
#include "ConvertFixture.h"
#include "MessageBoxWatcher.h"

#include "common/TestData.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/widgets/ConversionDialog.h"
#include "dlis/convert/widgets/CustomResolutionWidget.h"
#include "dlis/convert/widgets/DataChannelTable.h"
#include "dlis/convert/widgets/IntervalSelection.h"
#include "dlis/convert/widgets/ResampleSelection.h"
#include "model/core/SettingsSingleton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace converttest;

namespace {

// These are the stylesheets the selectors give a field after each edit; tests compare styleSheet()
// against them exactly.
const QString kValid = "QLineEdit { background: #8fbc8f;}";
const QString kInvalid = "QLineEdit { background: #f08080;}";

QLineEdit* Field(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
QCheckBox* Box(QWidget* w, const char* name) { return w->findChild<QCheckBox*>(name); }

// Select-all plus Backspace empties the field as a user would, so the handlers see the empty text
// before each typed character. An empty text leaves the field empty.
void Type(QLineEdit* field, QString const& text) {
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// Sets the separator style for one scope. The destructor restores US even when an assertion ends
// the test early, so later tests see the usual formatting.
class SeparatorGuard {
 public:
  explicit SeparatorGuard(Separator_Selection s) { SettingsSingleton::Instance()->SetSeparatorSelection(s); }
  ~SeparatorGuard() { SettingsSingleton::Instance()->SetSeparatorSelection(US); }
};

class SelectorTest : public ::testing::Test {
 protected:
  // The remembered channel selection is global, so it is cleared on both sides of each test to
  // keep one test from steering another.
  void SetUp() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }
  void TearDown() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }

  // Frames 60B (DEPT, GR, SP), 90C (its index, DGR, RG, WF[60], IMG[8, 12])
  // and X without SPACING, all from 312.5 m to 987.25 m.
  std::string SelectorFile() {
    File file;
    Frame a = DepthFrame("60B", 312.5, 0.1524, 2, {{"GR", "gAPI"}, {"SP", "mV"}});
    // Renaming the index channel makes 60B show "DEPT", while the other frames show their
    // generated index name, such as DEPT_90C.
    a.channels[0].id = "DEPT";
    a.index_range = std::make_pair(312.5, 987.25);
    Frame b = DepthFrame("90C", 312.5, 0.5, 2,
                         {{"DGR", ""}, {"RG", ""}, {"WF", "", {60}}, {"IMG", "", {8, 12}, "Image"}});
    Frame x = DepthFrame("X", 312.5, 1, 2);
    // Without spacing, X's resolution button reads "undefined" in ResolutionChoices.
    x.spacing.reset();
    file.frames = {a, b, x};
    return WriteDlis(dir_.filePath("sel.dlis").toStdString(), file);
  }
  QTemporaryDir dir_;
};

QStringList Mnemonics(QTableWidget const* table) {
  QStringList names;
  // Column 1 is the mnemonic column, headed "MNEM".
  for (int r = 0; r < table->rowCount(); ++r) names << table->item(r, 1)->text();
  return names;
}

QStringList Shown(DataChannelTable const* tables) {
  QStringList names;
  // Frames come in the order GetTables yields them, and rows hidden by the filter are skipped.
  for (auto const& [frame, table] : tables->GetTables())
    for (int r = 0; r < table->rowCount(); ++r)
      if (!table->isRowHidden(r)) names << table->item(r, 1)->text();
  return names;
}

QStringList Ticked(QTableWidget const* table) {
  QStringList names;
  for (int r = 0; r < table->rowCount(); ++r)
    if (DataChannelTable::GetCheckBox(table, r)->isChecked()) names << table->item(r, 1)->text();
  return names;
}

}  // namespace

TEST_F(SelectorTest, IntervalFieldsAndValidity) {
  IntervalSelection w(nullptr);
  w.SetDepthInterval(312.5, 987.25, "m");
  EXPECT_EQ(w.findChild<QLabel*>("label_depth_interval")->text(), "Depth Interval[m] : 312.5 - 987.25");
  QLineEdit* top = Field(&w, "le_top_depth");
  QLineEdit* bottom = Field(&w, "le_bottom_depth");
  EXPECT_EQ(top->text(), "312.5");
  EXPECT_EQ(bottom->text(), "987.25");
  EXPECT_FALSE(top->isEnabled());
  QSignalSpy spy(&w, &IntervalSelection::InputValid_signal);

  // Ticking a box enables its field. Each step checks the stylesheet of the edited field and the
  // signal's last value: 300 lies below 312.5, and an emptied field holds no limit.
  Box(&w, "cb_top_depth")->setChecked(true);
  EXPECT_TRUE(top->isEnabled());
  struct Step {
    QLineEdit* field;
    QString text;
    QString style;
    bool reported;  // the validity of all ticked fields
  };
  const std::vector<Step> steps = {
      {top, "300", kInvalid, false},
      {top, "400", kValid, true},
      {top, "", kInvalid, false},  // an emptied field holds no limit
      {top, "800", kValid, true},
  };
  for (Step const& s : steps) {
    SCOPED_TRACE(s.text.toStdString());
    spy.clear();
    Type(s.field, s.text);
    EXPECT_EQ(s.field->styleSheet(), s.style);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toBool(), s.reported);
  }
  // An invalid top is not cured by a valid bottom edit.
  Type(top, "300");
  Box(&w, "cb_bottom_depth")->setChecked(true);
  spy.clear();
  Type(bottom, "500");
  EXPECT_EQ(bottom->styleSheet(), kValid);
  EXPECT_FALSE(spy.last().at(0).toBool());
  // Unticking the invalid end reports valid.
  Box(&w, "cb_top_depth")->setChecked(false);
  EXPECT_TRUE(spy.last().at(0).toBool());

  Box(&w, "cb_top_depth")->setChecked(true);
  // Top 800 lies above bottom 500; GetInterval still returns them ordered, top 500 and bottom 800.
  Type(top, "800");
  IntervalSelection_Struct i = w.GetInterval();
  EXPECT_EQ(i.top, 500);
  EXPECT_EQ(i.bottom, 800);
  EXPECT_TRUE(i.use_top && i.use_bottom);

  // An unticked end falls back to the full range end (987.25) with use_bottom false.
  Box(&w, "cb_bottom_depth")->setChecked(false);
  Type(top, "400");
  i = w.GetInterval();
  EXPECT_EQ(i.top, 400);
  EXPECT_EQ(i.bottom, 987.25);
  EXPECT_TRUE(i.use_top);
  EXPECT_FALSE(i.use_bottom);
}

TEST_F(SelectorTest, IntervalDefaultsReadAsTheExactRange) {
  IntervalSelection w(nullptr);
  w.SetDepthInterval(312.5, 987.2567, "m");
  // The field shows 987.2567 rounded to 987.257. Ticking without editing must still give the exact
  // 987.2567, not the rounded value, which lies beyond the range.
  EXPECT_EQ(Field(&w, "le_bottom_depth")->text(), "987.257");
  QSignalSpy spy(&w, &IntervalSelection::InputValid_signal);
  Box(&w, "cb_bottom_depth")->setChecked(true);
  EXPECT_TRUE(spy.last().at(0).toBool());
  const IntervalSelection_Struct i = w.GetInterval();
  EXPECT_TRUE(i.use_bottom);
  EXPECT_EQ(i.bottom, 987.2567);
  EXPECT_EQ(i.top, 312.5);

  // INTERNATIONAL uses a comma both for display and for parsing typed text.
  SeparatorGuard german(INTERNATIONAL);
  IntervalSelection g(nullptr);
  g.SetDepthInterval(312.5, 987.25, "m");
  EXPECT_EQ(Field(&g, "le_top_depth")->text(), "312,5");
  EXPECT_EQ(Field(&g, "le_bottom_depth")->text(), "987,25");
  Box(&g, "cb_top_depth")->setChecked(true);
  Type(Field(&g, "le_top_depth"), "400,5");
  EXPECT_EQ(g.GetInterval().top, 400.5);
}

TEST_F(SelectorTest, AnEndTypedAsItIsShownIsTheExactEnd) {
  IntervalSelection w(nullptr);
  w.SetDepthInterval(312.50004, 987.2567, "m");
  EXPECT_EQ(w.findChild<QLabel*>("label_depth_interval")->text(), "Depth Interval[m] : 312.5 - 987.257");
  QLineEdit* top = Field(&w, "le_top_depth");
  QLineEdit* bottom = Field(&w, "le_bottom_depth");
  Box(&w, "cb_top_depth")->setChecked(true);
  Box(&w, "cb_bottom_depth")->setChecked(true);
  struct Step {
    QLineEdit* field;
    QString text;
    QString style;
  };
  // Any spelling of the shown value, trailing zeros included, is valid, while 312.49 below and
  // 987.258 above are not.
  for (Step const& s : {Step{top, "312.500", kValid}, Step{bottom, "987.2570", kValid}, Step{top, "312.49", kInvalid},
                        Step{bottom, "987.258", kInvalid}}) {
    SCOPED_TRACE(s.text.toStdString());
    Type(s.field, s.text);
    EXPECT_EQ(s.field->styleSheet(), s.style);
  }
  Type(top, "312.500");
  Type(bottom, "987.2570");
  const IntervalSelection_Struct i = w.GetInterval();
  EXPECT_TRUE(i.use_top && i.use_bottom);
  // The typed shown values map back to the exact ends, not to their rounded form.
  EXPECT_EQ(i.top, 312.50004);
  EXPECT_EQ(i.bottom, 987.2567);
}

TEST_F(SelectorTest, ResolutionChoices) {
  ConversionDialog dialog(QString::fromStdString(SelectorFile()));
  ResampleSelection* r = dialog.GetResampleSelection();
  ASSERT_NE(r, nullptr);
  QStringList texts;
  for (QRadioButton* b : r->findChildren<QRadioButton*>()) texts << b->text();
  // The buttons are native first, one per frame, then Custom; mode 0 (native) is the default
  // choice.
  EXPECT_EQ(texts, (QStringList{"Extract data in native index(depth/time) resolution. \n\t* Each Log Section will have "
                                "its own file",
                                "60B  -  0.1524m depth resolution", "90C  -  0.5000m depth resolution",
                                "X  -  undefinedm depth resolution", "Custom Resolution"}));
  EXPECT_EQ(dialog.GetConversionResolution().mode, 0);

  CustomResolutionWidget* custom = r->GetCustomWidget();
  QLineEdit* step = custom->GetLineEdit();
  // The custom step field starts at "1.00" and stays disabled until Custom is chosen.
  EXPECT_EQ(step->text(), "1.00");
  EXPECT_FALSE(step->isEnabled());
  custom->GetButton()->click();
  EXPECT_TRUE(step->isEnabled());
  for (auto const& [text, ok] : std::vector<std::pair<QString, bool>>{{"0.001", true}, {"10", true}, {"0", false},
                                                                      {"10.5", false}, {"0.25", true}}) {
    SCOPED_TRACE(text.toStdString());
    Type(step, text);
    EXPECT_EQ(custom->ValidInput(), ok);
    // While Custom is chosen, the dialog's OK button follows the custom field's validity.
    EXPECT_EQ(dialog.IsOkEnabled(), ok);
    EXPECT_EQ(step->styleSheet(), ok ? kValid : kInvalid);
  }
  ExportResolutionSettings s = dialog.GetConversionResolution();
  EXPECT_EQ(s.mode, 2);
  EXPECT_EQ(s.text, "0.25");
  Type(step, "0");
  EXPECT_FALSE(dialog.IsOkEnabled());
  // Button 2 is 90C's. Choosing a frame clears the block an invalid custom step put on OK,
  // disables the field, and gives mode 1 with the frame name as text.
  r->findChildren<QRadioButton*>().at(2)->click();
  EXPECT_TRUE(dialog.IsOkEnabled());
  EXPECT_FALSE(step->isEnabled());
  s = dialog.GetConversionResolution();
  EXPECT_EQ(s.mode, 1);
  EXPECT_EQ(s.text, "90C");
}

TEST_F(SelectorTest, ChannelTablesFilterAndMasterBox) {
  ConversionDialog dialog(QString::fromStdString(SelectorFile()));
  DataChannelTable* tables = dialog.GetDataChannelTable();
  ASSERT_NE(tables, nullptr);
  QTableWidget* t90 = tables->GetTables().at("90C");
  // Array channels show their dimensions in brackets. Column 2 holds the representation, "Image"
  // for IMG.
  EXPECT_EQ(Mnemonics(t90), (QStringList{"DEPT_90C", "DGR", "RG", "WF[60]", "IMG[8, 12]"}));
  EXPECT_EQ(t90->item(4, 2)->text(), "Image");
  EXPECT_EQ(t90->horizontalHeaderItem(1)->text(), "MNEM");

  struct Filter {
    QString text;
    QStringList shown;
  };
  // The filter ignores case, so "gr" also finds DGR and X's GR. "[8" is matched literally as plain
  // text.
  for (Filter const& f : std::vector<Filter>{{"gr", {"GR", "DGR", "GR"}},
                                             {"[8", {"IMG[8, 12]"}},
                                             {"zzz", {}},
                                             {"", {"DEPT", "GR", "SP", "DEPT_90C", "DGR", "RG", "WF[60]", "IMG[8, 12]",
                                                   "DEPT_X", "GR"}}}) {
    SCOPED_TRACE(f.text.toStdString());
    dialog.GetFilterEdit()->setText(f.text);
    EXPECT_EQ(Shown(tables), f.shown);
  }
  dialog.GetFilterEdit()->setText("zzz");
  // With every row hidden, a table shrinks to its header height plus 2.
  EXPECT_EQ(t90->minimumHeight(), t90->horizontalHeader()->height() + 2);
  dialog.GetFilterEdit()->setText("");

  // Only the index row starts ticked, and its box is disabled so the index cannot be unticked.
  EXPECT_EQ(Ticked(t90), QStringList{"DEPT_90C"});
  EXPECT_FALSE(DataChannelTable::GetCheckBox(t90, 0)->isEnabled());
  // A click on the header's first section ticks every row; a second click returns to the index
  // alone.
  QTest::mouseClick(t90->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Ticked(t90).size(), 5);
  QTest::mouseClick(t90->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Ticked(t90), QStringList{"DEPT_90C"});

  // A ticked row hidden by the filter still counts.
  DataChannelTable::GetCheckBox(t90, 2)->setChecked(true);
  dialog.GetFilterEdit()->setText("DGR");
  const auto selection = dialog.GetSelectedChannelNames();
  ASSERT_EQ(selection.size(), 3u);
  ASSERT_EQ(selection.at("90C").size(), 2u);
  EXPECT_EQ(selection.at("90C")[1].identifier, "RG");
  EXPECT_EQ(selection.at("X").size(), 1u);
}

TEST_F(SelectorTest, RememberedSelection) {
  // "old" names no frame in the file, so it ticks nothing; 60B's remembered channels are ticked.
  SettingsSingleton::Instance()->SetDlisChannelSelection({{"60B", {"GR", "DEPT"}}, {"old", {"A"}}});
  const QString path = QString::fromStdString(SelectorFile());
  {
    ConversionDialog dialog(path);
    EXPECT_EQ(Ticked(dialog.GetDataChannelTable()->GetTables().at("60B")), (QStringList{"DEPT", "GR"}));
    EXPECT_EQ(Ticked(dialog.GetDataChannelTable()->GetTables().at("90C")), QStringList{"DEPT_90C"});
    dialog.reject();
    // Reject leaves the stored selection as it was.
    EXPECT_EQ(SettingsSingleton::Instance()->GetDlisChannelSelection().size(), 2);
  }
  ConversionDialog dialog(path);
  DataChannelTable::GetCheckBox(dialog.GetDataChannelTable()->GetTables().at("90C"), 3)->setChecked(true);
  // Accept overwrites the stored selection with every frame's ticks: "old" is gone, and WF is
  // stored without its dimension suffix.
  dialog.accept();
  const QMap<QString, QList<QString>> expected{{"60B", {"DEPT", "GR"}}, {"90C", {"DEPT_90C", "WF"}}, {"X", {"DEPT_X"}}};
  EXPECT_EQ(SettingsSingleton::Instance()->GetDlisChannelSelection(), expected);
}

TEST_F(SelectorTest, RealFileOffersOnlyNativeAndCustom) {
  ConversionDialog dialog(cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS"));
  ASSERT_NE(dialog.GetResampleSelection(), nullptr);
  // The real file's index is time, so the label uses [s] and shows the numbers grouped and rounded
  // to one decimal.
  EXPECT_EQ(dialog.findChild<QLabel*>("label_depth_interval")->text(), "Depth Interval[s] : 16,677.3 - 17,597.3");
  // Only the native and Custom buttons appear for this file.
  EXPECT_EQ(dialog.GetResampleSelection()->findChildren<QRadioButton*>().size(), 2);
  EXPECT_EQ(dialog.GetDataChannelTable()->GetTables().size(), 2u);
}

TEST_F(SelectorTest, UnreadableFileShowsTheErrorAndCloses) {
  MessageBoxWatcher watcher;
  ConversionDialog dialog(dir_.filePath("missing.dlis"));
  // The error box is raised while the dialog is being built, which is why the watcher must exist
  // first.
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_FALSE(watcher.texts[0].isEmpty());
  EXPECT_FALSE(dialog.IsOkEnabled());
  // The dialog leaves OK disabled and ends rejected on its own; the watcher closes only message
  // boxes.
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(dialog.GetSelectedChannelNames().empty());
}

TEST_F(SelectorTest, FurtherLogicalFilesAreAnnounced) {
  File file;
  file.frames = {DepthFrame("A", 10, 1, 3)};
  file.second_logical_file = true;
  const std::string path = WriteDlis(dir_.filePath("two.dlis").toStdString(), file);
  MessageBoxWatcher watcher;
  ConversionDialog dialog(QString::fromStdString(path));
  // The dialog announces a second logical file in exactly one box.
  EXPECT_EQ(watcher.texts,
            QStringList{"This DLIS file holds further logical files. Only the first one is converted."});
}
