// The well-details editor on a real main window: title and hints, the row
// commands, and Apply/OK storing exactly the sections that changed.
#include "FrameDataSupport.h"

#include "display/column/ColumnWindow.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/ScrollAreaWrapper.h"
#include "well/ComponentInfoOverlay.h"
#include "model/DataContainerWrapper.h"
#include "survey/DirectionalSurveyData.h"
#include "survey/DirectionalSurveyTable.h"
#include "survey/TieInWidget.h"
#include "well/PipeStringData.h"
#include "well/editor/DepthMarkerTable.h"
#include "well/editor/PipeComponentTable.h"
#include "well/editor/PipeStringTabWidget.h"
#include "well/editor/PipeTable.h"
#include "well/editor/WellComponentTable.h"
#include "well/editor/WellDetailsDialog.h"
#include "well/editor/ZoneTabWidget.h"
#include "well/editor/ZoneTable.h"
#include "model/widgets/PopUpMessage.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::ModalScript;
using cxtest::ShownBox;

// Every component made here shares the same diameters and weight; only its length and description
// vary.
PipeComponent Component(double length, QString const& description)
{
  return PipeComponent(Diameter(9.625), Diameter(8.681), 40.0f, Length(length), description);
}

class WellDetailsDialogTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    // Each test starts in metric with US separators; tests that need feet switch it themselves.
    UseUnitAndFormat(true, US);
  }

  std::unique_ptr<WellDetailsDialog> Open()
  {
    // The dialog is parented to the main window and reads its data from that window.
    auto dialog = std::make_unique<WellDetailsDialog>(frame_.get(), *frame_);
    // The spies start after the dialog is built. writes_ counts store requests to the data
    // container, and redraws_ counts requests to update the column windows.
    writes_ = std::make_unique<QSignalSpy>(&frame_->GetDataContainerWrapper(),
                                           &DataContainerWrapper::DataContainerWriteAccessRequested_Signal);
    redraws_ = std::make_unique<QSignalSpy>(dialog.get(), &WellDetailsDialog::UpdateColumnWindow_Signal);
    return dialog;
  }

  // Runs an apply whose message boxes are answered and noted.
  bool ApplyAnswering(WellDetailsDialog& dialog, ShownBox* shown)
  {
    // The script closes the first message box that appears during the apply and records its title
    // and text in `shown`. It stays armed until the function returns.
    ModalScript script;
    script.Then(CloseBox(shown));
    bool const result = dialog.ApplyData();
    return result;
  }

  template <typename T>
  static T* Child(WellDetailsDialog& dialog, char const* name)
  {
    // findChild matches on objectName and returns null when no child of type T has that name.
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }

  static IndividualPipeStringTabWidget* Page(WellDetailsDialog& dialog, int index)
  {
    // dynamic_cast gives null when the tab at that index is not a pipe-string page, and also when
    // widget() finds no tab at the index.
    return dynamic_cast<IndividualPipeStringTabWidget*>(dialog.GetPipeStringTabs()->widget(index));
  }

  static QList<QLineEdit*> PageEdits(WellDetailsDialog& dialog, int index)
  {
    // Only direct children are returned, so edits nested in child widgets, like those of the
    // cement row, are left out.
    return Page(dialog, index)->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  }

  void StoreStrings(std::vector<PipeString> const& strings)
  {
    // Stores the strings directly in the main window, so a dialog opened afterwards starts from
    // them.
    frame_->SetPipeStringData(strings);
  }

  std::unique_ptr<QSignalSpy> writes_;
  std::unique_ptr<QSignalSpy> redraws_;
};

TEST_F(WellDetailsDialogTest, TitleFollowsTheNumberFormatAndHintsFollowTheirCodes)
{
  struct Case
  {
    Separator_Selection selection;
    QString title;
  };
  // Selection 7 matches neither named format, so the title shows only the sample number.
  Case const cases[] = {
      {US, "Well Details    Number format: US - eg. 1,000.00"},
      {INTERNATIONAL, "Well Details    Number format: International - eg. 1.000,00"},
      {static_cast<Separator_Selection>(7), "Well Details    Number format: 1,000.00"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    SettingsSingleton::Instance()->SetSeparatorSelection(c.selection);
    if (c.selection == 7)
      UseUnitAndFormat(true, US), SettingsSingleton::Instance()->SetSeparatorSelection(c.selection);
    WellDetailsDialog dialog(frame_.get(), *frame_);
    EXPECT_EQ(dialog.windowTitle(), c.title);
  }
  UseUnitAndFormat(true, US);
  // From these cases: F gives a large sample number, f a small one, T a tab marker, D
  // "Description", and S copies the bracketed text. An unknown code gives "ERROR", while "SxD"
  // gives only the description.
  EXPECT_EQ(WellDetailsDialog::GeneratePasteFormatString("FTD"), "12,345.67 <TAB> Description");
  EXPECT_EQ(WellDetailsDialog::GeneratePasteFormatString("FTFTfTfTfTS<\"yes\"/\"no\">TD"),
            "12,345.67 <TAB> 12,345.67 <TAB> 4.500 <TAB> 4.500 <TAB> 4.500 <TAB> <\"yes\"/\"no\"> <TAB> Description");
  EXPECT_EQ(WellDetailsDialog::GeneratePasteFormatString("X"), "ERROR");
  EXPECT_EQ(WellDetailsDialog::GeneratePasteFormatString("SxD"), "Description");
}

TEST_F(WellDetailsDialogTest, EscapeKeepsItOpenAndDeleteWorksOnPerfosButNotOnComponents)
{
  frame_->SetPerforationZones({Zone(GenericInterval<Depth>(Depth(1000.0), Depth(1010.0)), "P", Qt::green)});
  frame_->SetComponents({WellComponent(GenericInterval<Depth>(Depth(900.0), Depth(901.0)), "N", WellComponentType::Nipple)});
  auto dialog = Open();
  dialog->show();
  // Escape would normally reject a QDialog; here the dialog must stay open.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());

  auto* tabs = Child<QTabWidget>(*dialog, "tab_widget");
  tabs->setCurrentIndex(1);
  auto* perfos = Child<ZoneTable>(*dialog, "perfos_table");
  perfos->selectRow(0);
  // The table leaves the key to the dialog.
  perfos->setFocus();
  // With the perforation table focused, Delete removes the selected row.
  QTest::keyClick(perfos, Qt::Key_Delete);
  EXPECT_EQ(perfos->model()->rowCount(), 0);

  tabs->setCurrentIndex(7);
  auto* components = Child<WellComponentTable>(*dialog, "component_table");
  components->selectRow(0);
  QTest::keyClick(dialog.get(), Qt::Key_Delete);
  EXPECT_EQ(components->model()->rowCount(), 1);
  Child<QPushButton>(*dialog, "pb_delete_component")->click();
  EXPECT_EQ(components->model()->rowCount(), 0);
}

TEST_F(WellDetailsDialogTest, EveryShowBringsANewHint)
{
  // QPointer is used so that a deleted hint shows up as null instead of as a dangling pointer.
  auto popups = [] {
    QList<QPointer<QWidget>> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<PopUpMessage*>(widget) != nullptr)
        found << widget;
    return found;
  };
  auto dialog = Open();
  dialog->show();
  auto const first = popups();
  ASSERT_EQ(first.size(), 1);
  dialog->hide();
  dialog->show();
  // After a hide and a show, the first hint has been deleted and exactly one new hint exists.
  EXPECT_TRUE(first.first().isNull());
  EXPECT_EQ(popups().size(), 1);
}

TEST_F(WellDetailsDialogTest, RecalculateShowsTheTrajectoryOfTheEditedStations)
{
  auto dialog = Open();
  auto* table = Child<DirectionalSurveyTable>(*dialog, "survey_table");
  // Two stations are typed into the table but not applied.
  table->AssignSurveyItemVector(std::vector<DirectionalSurveyItem>{
      DirectionalSurveyItem(Depth(0.0), 0.0f, 0.0f), DirectionalSurveyItem(Depth(100.0), 2.0f, 45.0f)});
  QString title;
  int rows = -1;
  ModalScript script;
  // Recalculate opens the trajectory modally. This step records its title and its table's row
  // count, then rejects it.
  script.Then([&](QWidget* widget) {
    title = widget->windowTitle();
    if (auto* view = widget->findChild<QTableView*>())
      rows = view->model()->rowCount();
    static_cast<QDialog*>(widget)->reject();
  });
  Child<QPushButton>(*dialog, "pb_recalculate_survey")->click();
  EXPECT_EQ(title, "Well Trajectory");
  // The row count must equal what DirectionalSurveyData computes from the same stations with a
  // default tie-in, and recalculating must store nothing.
  EXPECT_EQ(static_cast<std::size_t>(rows), DirectionalSurveyData(table->GetSurveyVector(), {}).GetWellTrajectoryData().size());
  EXPECT_EQ(writes_->count(), 0);
}

TEST_F(WellDetailsDialogTest, TabButtonsWithoutATabDoNothing)
{
  auto dialog = Open();
  // With no zone or pipe-string tabs, each of these buttons must do nothing, and no tab or marker
  // may appear.
  for (char const* name : {"pb_add_zones", "pb_delete_zones", "pb_add_pipe_component", "pb_delete_pipe_component",
                           "pb_delete_zone_track", "pb_delete_pipe_string", "generate_markers_pb"})
    Child<QPushButton>(*dialog, name)->click();
  EXPECT_EQ(dialog->GetZoneTabs()->count(), 0);
  EXPECT_EQ(dialog->GetPipeStringTabs()->count(), 0);
  EXPECT_EQ(Child<DepthMarkerTable>(*dialog, "markers_a_table")->model()->rowCount(), 0);
}

TEST_F(WellDetailsDialogTest, GenerateAppendsTheComponentTopsOrShowsTheSetDepthMessage)
{
  StoreStrings({PipeString("S", Depth(1000.0), false, {Component(10.0, "ten"), Component(5.0, "five")})});
  auto dialog = Open();
  Child<QComboBox>(*dialog, "depth_marker_cb")->setCurrentText("Marker B");
  Child<QPushButton>(*dialog, "generate_markers_pb")->click();
  auto const markers = Child<DepthMarkerTable>(*dialog, "markers_b_table")->GetMarkers();
  ASSERT_EQ(markers.size(), 2);
  // The components stack upward from the set depth: 10 + 5 = 15, so "ten" starts at 1000 − 15 =
  // 985 and "five" at 985 + 10 = 995.
  EXPECT_EQ(markers[0].depth.GetValue_metric(), 985.0);
  EXPECT_EQ(markers[0].text, "ten");
  EXPECT_EQ(markers[1].depth.GetValue_metric(), 995.0);

  // The added string has no set depth, so Generate shows the message box and adds no markers; the
  // two markers from the first run remain.
  Child<QPushButton>(*dialog, "pb_add_pipe_string")->click();
  ShownBox shown;
  {
    ModalScript script;
    script.Then(CloseBox(&shown));
    Child<QPushButton>(*dialog, "generate_markers_pb")->click();
  }
  EXPECT_EQ(shown.text, "Invalid set-depth value for <pipe string name>");
  EXPECT_EQ(Child<DepthMarkerTable>(*dialog, "markers_b_table")->GetMarkers().size(), 2);
}

TEST_F(WellDetailsDialogTest, OverlapCheckReportsEitherWay)
{
  auto dialog = Open();
  ShownBox shown;
  {
    ModalScript script;
    script.Then(CloseBox(&shown));
    // With no strings there is nothing to overlap.
    Child<QPushButton>(*dialog, "pb_check_diameter_overlap")->click();
  }
  EXPECT_EQ(shown.title, "Casing/tubing data");
  EXPECT_EQ(shown.text, "No diameter-overlaps found");

  // A tubing wider than the casing's bore, entered but not applied.
  std::vector<PipeString> const strings{
      PipeString("C", Depth(1000.0), false,
                 {PipeComponent(Diameter(7.0), Diameter(6.0), 26.0f, Length(1000.0), "casing")}),
      PipeString("T", Depth(900.0), true,
                 {PipeComponent(Diameter(6.5), Diameter(5.0), 12.0f, Length(900.0), "tubing")})};
  // The expected text comes from PipeStringData for the same strings. The assert confirms that
  // these strings do overlap: the tubing's outer diameter 6.5 exceeds the casing's inner 6.0.
  PipeStringData expected;
  expected.SetPipeStringVector(strings);
  ASSERT_FALSE(expected.CheckForDiameterOverlap().isEmpty());
  auto* tabs = dialog->GetPipeStringTabs();
  for (PipeString const& string : strings) {
    // AddPipeString returns the new tab's index. Making that tab current sends the paste to its
    // component table.
    tabs->setCurrentIndex(tabs->AddPipeString(string.GetName(), string.GetSetDepth(), string.GetIsTubing()));
    // Each clipboard row holds, tab-separated, outer and inner diameter, weight, length and
    // description, the same values as in `strings`.
    QApplication::clipboard()->setText(string.GetName() == "C" ? "7\t6\t26\t1000\tcasing" : "6.5\t5\t12\t900\ttubing");
    tabs->GetCurrentPipeComponentTable()->ParsePasteAction();
  }
  {
    ModalScript script;
    script.Then(CloseBox(&shown));
    Child<QPushButton>(*dialog, "pb_check_diameter_overlap")->click();
  }
  EXPECT_EQ(shown.title, "Inconsistent casing/tubing data");
  EXPECT_EQ(shown.text, expected.CheckForDiameterOverlap());
  // The check reads the unapplied edits and requests no store.
  EXPECT_EQ(writes_->count(), 0);
}

TEST_F(WellDetailsDialogTest, ApplyStoresOnlyWhatChanged)
{
  frame_->SetWellName("W1");
  frame_->SetMarkersA({DepthMarker(Depth(1000.0), "a"), DepthMarker(Depth(1100.0), "b")});
  {
    auto dialog = Open();
    // An apply without edits stores nothing but still asks once for a redraw.
    EXPECT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 0);
    EXPECT_EQ(redraws_->count(), 1);
    EXPECT_FALSE(dialog->InclinationDataChanged());

    // A perforation added and deleted again changes nothing.
    Child<QPushButton>(*dialog, "pb_add_perfos")->click();
    Child<ZoneTable>(*dialog, "perfos_table")->selectRow(0);
    Child<QPushButton>(*dialog, "pb_delete_perfos")->click();
    EXPECT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 0);

    Child<QLineEdit>(*dialog, "well_name_le")->setText("W2");
    EXPECT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 1);
    EXPECT_EQ(frame_->GetWellName(), "W2");
    EXPECT_FALSE(dialog->InclinationDataChanged());

    // EW of the tie-in only: the survey is stored.
    auto* ew = Child<TieInWidget>(*dialog, "tie_in_widget")->findChildren<QLineEdit*>().at(2);
    ew->setText("12");
    emit ew->editingFinished();
    EXPECT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 2);
    EXPECT_TRUE(dialog->InclinationDataChanged());
    EXPECT_EQ(frame_->GetDirectionalTieInData().ew.GetValue_metric(), 12.0);

    // Each changed section is stored on its own, so the markers bring the third write.
    Child<DepthMarkerTable>(*dialog, "markers_a_table")->AppendRow(DepthMarker(Depth(900.0), "c"));
    EXPECT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 3);
  }
  auto dialog = Open();
  auto const shown = Child<DepthMarkerTable>(*dialog, "markers_a_table")->GetMarkers();
  ASSERT_EQ(shown.size(), 3);
  // The reopened table lists the marker at 900 before the stored ones at 1000 and 1100.
  EXPECT_EQ(shown[0].text, "c");
}

TEST_F(WellDetailsDialogTest, AddedStringWithoutSetDepthKeepsOkOpenAndStoresNothing)
{
  auto dialog = Open();
  dialog->show();
  Child<QLineEdit>(*dialog, "well_name_le")->setText("changed");
  Child<QPushButton>(*dialog, "pb_add_pipe_string")->click();
  ShownBox shown;
  {
    ModalScript script;
    script.Then(CloseBox(&shown));
    // accept runs the apply. The new string without a set depth fails it, so the dialog stays open
    // and the changed well name is not stored either.
    dialog->accept();
  }
  EXPECT_EQ(shown.text, "Invalid set-depth value for <pipe string name>");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(writes_->count(), 0);
  EXPECT_EQ(redraws_->count(), 0);
}

TEST_F(WellDetailsDialogTest, PipeRowsBecomeStringsOnceAndTabEditsStay)
{
  StoreStrings({PipeString("A", Depth(1000.0), false, {Component(1000.0, "A")})});
  auto dialog = Open();
  auto* pipes = Child<PipeTable>(*dialog, "pipe_table");
  // A casing row from 0 to 500 is turned into a pipe string named after the row when the dialog
  // applies.
  pipes->AddPipe(Pipe(GenericInterval<Depth>(Depth(0.0), Depth(500.0)), Diameter(13.375), Diameter(12.4), 68.0f,
                      false, "C"));
  // Renames the stored string "A" to "B".
  PageEdits(*dialog, 0).at(0)->setText("B");  // the name field comes first among the page's edits
  ASSERT_TRUE(dialog->ApplyData());
  auto names = [this] {
    QStringList list;
    for (auto const& s : frame_->GetPipeStringData().GetPipeStringVector())
      list << s.GetName();
    list.sort();
    return list;
  };
  EXPECT_EQ(names(), QStringList({"B", "C"}));
  // A second apply must not turn the pipe row into a string again, so the names stay "B" and "C".
  ASSERT_TRUE(dialog->ApplyData());
  EXPECT_EQ(names(), QStringList({"B", "C"}));
  // accept applies once more and closes with Accepted, still without duplicates.
  dialog->accept();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(names(), QStringList({"B", "C"}));

  // Two casing rows and two contiguous tubing rows: three strings.
  StoreStrings({});
  auto fresh = Open();
  auto* rows = Child<PipeTable>(*fresh, "pipe_table");
  rows->AddPipe(Pipe(GenericInterval<Depth>(Depth(0.0), Depth(600.0)), Diameter(20.0), Diameter(19.0), 90.0f, false,
                     "D1"));
  rows->AddPipe(Pipe(GenericInterval<Depth>(Depth(0.0), Depth(700.0)), Diameter(16.0), Diameter(15.0), 80.0f, false,
                     "D2"));
  rows->AddPipe(Pipe(GenericInterval<Depth>(Depth(100.0), Depth(200.0)), Diameter(4.5), Diameter(3.9), 12.0f, true,
                     "T1"));
  rows->AddPipe(Pipe(GenericInterval<Depth>(Depth(200.0), Depth(300.0)), Diameter(4.5), Diameter(3.9), 12.0f, true,
                     "T2"));
  ASSERT_TRUE(fresh->ApplyData());
  // Each casing row becomes its own string under the row's name. The tubing rows 100–200 and
  // 200–300 meet at 200 and join one string named "Tubing".
  EXPECT_EQ(names(), QStringList({"D1", "D2", "Tubing"}));
}

TEST_F(WellDetailsDialogTest, UntouchedSetDepthsAndCementReadBackAtFullPrecision)
{
  struct Case
  {
    bool metric;
    double setDepth;
  };
  // Once in metric with 1000.123 and once in feet with 1000.0, an untouched dialog must store
  // nothing, although its fields show rounded values.
  for (Case const& c : {Case{true, 1000.123}, Case{false, 1000.0}}) {
    SCOPED_TRACE(c.metric);
    UseUnitAndFormat(c.metric, US);
    PipeString string("S", Depth(c.setDepth), false,
                      {Component(9.45, "a"), Component(10.1, "b"), Component(12.3, "c")});
    // The cement runs from the set depth up to 100.123 above it.
    string.SetOuterCementData(Depth(c.setDepth), Depth(c.setDepth - 100.123), "G");
    StoreStrings({string});
    auto dialog = Open();
    ASSERT_TRUE(dialog->ApplyData());
    EXPECT_EQ(writes_->count(), 0);
  }
  // Feet: an edited set depth is parsed.
  auto dialog = Open();
  auto* setDepth = PageEdits(*dialog, 0).at(1);
  EXPECT_EQ(setDepth->text(), "3,280.84");
  setDepth->setText("3,281");
  ASSERT_TRUE(dialog->ApplyData());
  EXPECT_EQ(writes_->count(), 1);
  EXPECT_EQ(frame_->GetPipeStringData().GetPipeStringVector().at(0).GetSetDepth().GetValue_metric(),
            3281 * 0.30480000376701355);
}

TEST_F(WellDetailsDialogTest, CementDescriptionWithoutDepthsIsRefused)
{
  StoreStrings({PipeString("S", Depth(1000.0), false, {Component(10.0, "a")})});
  auto dialog = Open();
  auto edits = PageEdits(*dialog, 0);
  // Name, set depth, then description, bottom and top of the cement row.
  auto cement = Page(*dialog, 0)->findChildren<QLineEdit*>();
  QLineEdit* description = nullptr;
  for (QLineEdit* edit : cement)
    if (edit->placeholderText() == "Leave empty for no cement")
      description = edit;
  ASSERT_NE(description, nullptr);
  description->setText("G");
  ShownBox shown;
  // A cement description without depths fails the apply with a message naming the string, and
  // nothing is stored.
  EXPECT_FALSE(ApplyAnswering(*dialog, &shown));
  EXPECT_EQ(shown.text, "Invalid cement depth for S");
  EXPECT_EQ(writes_->count(), 0);
}

TEST_F(WellDetailsDialogTest, ASingleStoredStationIsShownAndNotRewritten)
{
  // One station with a default tie-in.
  frame_->SetTrajectorySurvey({DirectionalSurveyItem(Depth(500.0), 1.5f, 45.0f)}, DirectionalSurveyTieInData{});
  auto dialog = Open();
  auto* table = Child<DirectionalSurveyTable>(*dialog, "survey_table");
  ASSERT_EQ(table->GetSurveyVector().size(), 1u);
  EXPECT_EQ(table->GetSurveyVector()[0].md.GetValue_metric(), 500.0);
  // The single station read back equals what is stored, so the apply writes nothing.
  ASSERT_TRUE(dialog->ApplyData());
  EXPECT_EQ(writes_->count(), 0);
  EXPECT_FALSE(dialog->InclinationDataChanged());
}

TEST_F(WellDetailsDialogTest, ApplyThenCancelStillRefreshesTheDeviationViews)
{
  int const key = NewSurvey("A");
  QPointer<ColumnWindow> columnWindow = frame_->GetColumnWindow(key);
  ASSERT_FALSE(columnWindow.isNull());
  QSignalSpy deviation(columnWindow.data(), &ColumnWindow::UpdateDeviationDataView_Signal);
  ModalScript script;
  // Runs when the main window's action opens the dialog modally: it changes the tie-in TVD,
  // applies, then cancels. The applied change must stay stored, and the deviation view must still
  // be told to refresh.
  script.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<WellDetailsDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    auto* tvd = dialog->findChild<TieInWidget*>("tie_in_widget")->findChildren<QLineEdit*>().at(0);
    tvd->setText("5");
    emit tvd->editingFinished();
    dialog->OnApply();
    dialog->reject();
  });
  Action("Well Details Window")->trigger();
  // The dialog is opened by the action, so the test waits until the script has run and no modal
  // window remains.
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0; }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 20000));
  EXPECT_GE(deviation.count(), 1);
  EXPECT_EQ(frame_->GetDirectionalTieInData().tvd.GetValue_metric(), 5.0);
}

TEST_F(WellDetailsDialogTest, AFailedSurveyImportKeepsTheTableAndShowsWhy)
{
  // Five stations, 100 apart from 0 to 400, that a failed import must leave in place.
  std::vector<DirectionalSurveyItem> five;
  for (int i = 0; i < 5; ++i)
    five.emplace_back(Depth(100.0 * i), 1.0f * i, 10.0f);
  // The third line's MD "abc" is not a number.
  QString const good = Path(Write("survey.txt", "100 0 0\n200 1 10\nabc 2 20\n300 3 30\n"));
  struct Case
  {
    QString path;
    int md;
    QString text;
  };
  // The cases are a missing file, an MD column 4 beyond the three the file has, and readable
  // columns that meet the "abc" line.
  Case const cases[] = {
      {Path("missing.txt"), 1, "Unable to open survey file: " + Path("missing.txt")},
      {good, 4,
       "Not enough data column in imported data. Did you correctly specify the line number of the first data row??"},
      {good, 1,
       "Error in Survey File: Unable to convert to number. MD: abc  Incl: 2  Azi: 20\n"
       "Confirm import number-format matches application settings and try again. Aborting!!"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    auto dialog = Open();
    auto* table = Child<DirectionalSurveyTable>(*dialog, "survey_table");
    table->AssignSurveyItemVector(five);
    ShownBox shown;
    ModalScript script;
    // Three steps: the first modal shown is rejected as it is; the second fills the import dialog
    // and accepts it through the event queue, after this step returns; the third closes the error
    // box and records its text.
    script.Then([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); })
        .Then([&c](QWidget* widget) {
          widget->findChild<QLineEdit*>("le_file_path")->setText(c.path);
          widget->findChild<QSpinBox*>("sb_first_data_line")->setValue(1);
          widget->findChild<QSpinBox*>("sb_md")->setValue(c.md);
          widget->findChild<QSpinBox*>("sb_incl")->setValue(2);
          widget->findChild<QSpinBox*>("sb_azi")->setValue(3);
          QMetaObject::invokeMethod(widget, "accept", Qt::QueuedConnection);
        })
        .Then(CloseBox(&shown));
    Child<QPushButton>(*dialog, "pb_import_survey")->click();
    // Every case must use all three steps.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shown.text, c.text);
    // After a failed import the table still holds its five stations.
    EXPECT_EQ(table->GetSurveyVector().size(), 5u);
  }
}

TEST_F(WellDetailsDialogTest, AClickOnASketchComponentShowsItsIntervalOverTheTracks)
{
  // Feet, so the overlay shows converted depths.
  UseUnitAndFormat(false, US);
  int const key = NewSurvey("A");
  QPointer<ColumnWindow> columnWindow = frame_->GetColumnWindow(key);
  ASSERT_FALSE(columnWindow.isNull());
  columnWindow->OnWellComponentClicked(GenericInterval<Depth>(Depth(1000.0), Depth(1010.0)), "Nipple X");
  // The overlay carries no meta-object of its own: look it up by its type.
  ComponentInfoOverlay* overlay = nullptr;
  for (QWidget* child : columnWindow->GetScrollAreaWrapper()->GetScrollArea()->findChildren<QWidget*>())
    if (auto* candidate = dynamic_cast<ComponentInfoOverlay*>(child))
      overlay = candidate;
  ASSERT_NE(overlay, nullptr);
  // 1000 m shows as 3,280.84 ft and 1010 m as 3,313.65 ft.
  EXPECT_EQ(overlay->findChild<QLineEdit*>("le_min_depth_md")->text(), "3,280.84");
  EXPECT_EQ(overlay->findChild<QLineEdit*>("le_max_depth_md")->text(), "3,313.65");
  EXPECT_EQ(overlay->findChild<QLabel*>("la_unit1")->text(), "ft");
  // No survey: the vertical depths stay empty.
  EXPECT_TRUE(overlay->findChild<QLineEdit*>("le_min_depth_tvd")->text().isEmpty());
  EXPECT_TRUE(overlay->findChild<QLineEdit*>("le_max_depth_tvd")->text().isEmpty());
}

}  // namespace
