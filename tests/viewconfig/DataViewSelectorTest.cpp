// The track selector on a real column window, run from "Change Visible
// Dataviews" and on its own.
#include "ViewConfigFixture.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "viewconfig/DataViewSelectorDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

using namespace viewconfigtest;

// Returns the column-0 text of every row, top to bottom, so a model's list can be compared with a
// plain QStringList. An empty model gives an empty list.
QStringList Column0(QStandardItemModel const* model)
{
  QStringList names;
  for (int row = 0; row < model->rowCount(); ++row)
    names << model->item(row, 0)->text();
  return names;
}

// Each test starts from a survey "S" holding one LAS import with eight curves, C1 to C8, sampled
// from 1000 to 1100 in steps of 10. pass_ is the frame's current log pass after that import.
class SelectorTest : public ViewConfigTest
{
protected:
  void SetUp() override
  {
    ViewConfigTest::SetUp();
    survey_ = NewSurvey("S");
    QStringList curves;
    for (int i = 1; i <= 8; ++i)
      curves << QStringLiteral("C%1").arg(i);
    Import({Write("eight.las", cxtest::LasFile(1000, 1100, 10, curves))});
    // value_or leaves pass_ as a default-built identifier when the frame reports no current pass,
    // instead of throwing on an empty optional.
    pass_ = frame_->GetCurrentLogPassIdentifier().value_or(LogPassIdentifier());
  }

  QList<BaseCombinedViewWidget const*> Frames() const
  {
    // std::as_const selects the const overload of Window, so the list holds const pointers. It
    // includes hidden widgets, which the tests tell apart with isHidden.
    return std::as_const(*Window(survey_)).FindAllCombinedViewWidgets();
  }

  // (kind, name) of every track, in row order.
  QList<QPair<QString, QString>> AllTracks() const
  {
    // The object name serves as the track's kind and the widget name as its label. Passing this
    // list to UpdateVisibleViewWidgets is how a test makes every track visible.
    QList<QPair<QString, QString>> tracks;
    for (BaseCombinedViewWidget const* frame : Frames())
      tracks.append(qMakePair(frame->GetBaseViewWidgetObjectName(), frame->GetBaseViewWidgetName()));
    return tracks;
  }

  QStringList ShownNames() const { return Tracks(survey_).second; }

  // Runs "Change Visible Dataviews" with the script acting on the open dialog.
  bool RunAction(std::function<void(DataViewSelectorDlg&)> const& script)
  {
    // singleShot(0) queues the lambda, so it first runs inside the modal loop that trigger starts.
    // trigger does not return until the dialog closes, so the script must close it through accept,
    // reject or a button. If no DataViewSelectorDlg is the active modal widget, the lambda returns
    // early, the script never runs, and the result stays false.
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<DataViewSelectorDlg*>(QApplication::activeModalWidget());
      if (dialog == nullptr)
        return;
      opened = true;
      script(*dialog);
    });
    Action("Change Visible Dataviews")->trigger();
    return opened;
  }

  // Both helpers look children up by object name and give null when no child has that name.
  static QPushButton* Button(DataViewSelectorDlg& d, char const* name) { return d.findChild<QPushButton*>(name); }
  static QTableView* View(DataViewSelectorDlg& d, char const* name) { return d.findChild<QTableView*>(name); }

  // The row is scrolled into view first. For a row outside the viewport, visualRect lies off
  // screen and the click would miss it. The click goes through real mouse handling, so a Ctrl
  // modifier adds to the selection instead of replacing it.
  static void ClickRow(QTableView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    view->scrollTo(view->model()->index(row, 0));
    QRect const rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
  }
};

TEST_F(SelectorTest, ShowListsTheVisibleTracksInRowOrder)
{
  // Making every track visible first leaves nothing for the hide model, so the show model alone
  // must match the window's track list in row order.
  Window(survey_)->UpdateVisibleViewWidgets(AllTracks());
  DataViewSelectorDlg dialog(frame_.get(), Frames());
  EXPECT_EQ(dialog.windowTitle(), "View Selector");
  EXPECT_EQ(dialog.GetHideModel()->rowCount(), 0);
  EXPECT_EQ(Column0(dialog.GetShowModel()), ShownNames());
  EXPECT_EQ(dialog.GetTargetList(), ShownNames());
  EXPECT_EQ(dialog.GetShowModel()->horizontalHeaderItem(0)->text(), "Mnem");
  EXPECT_EQ(dialog.GetShowModel()->horizontalHeaderItem(1)->text(), "Description");
}

TEST_F(SelectorTest, SelectionMovesInSelectionOrder)
{
  // With nothing visible, every track starts in the hide list, which the test expects to be sorted
  // by name.
  Window(survey_)->UpdateVisibleViewWidgets(QList<QPair<QString, QString>>());
  DataViewSelectorDlg dialog(frame_.get(), Frames());
  dialog.show();
  QStandardItemModel* hide = dialog.GetHideModel();
  ASSERT_GE(hide->rowCount(), 5);
  QStringList const before = Column0(hide);
  QStringList sorted = before;
  sorted.sort();
  EXPECT_EQ(before, sorted);
  // Row 4 is clicked before row 1. The move must keep that click order, so the target becomes
  // before[4], then before[1], not row order.
  ClickRow(View(dialog, "tv_source"), 4);
  ClickRow(View(dialog, "tv_source"), 1, Qt::ControlModifier);
  Button(dialog, "btn_selection_to_target")->click();
  EXPECT_EQ(dialog.GetTargetList(), (QStringList{before[4], before[1]}));
  QStringList rest = before;
  // Index 4 is removed before index 1 because removing 1 first would shift the old element 4 to
  // index 3.
  rest.removeAt(4);
  rest.removeAt(1);
  EXPECT_EQ(Column0(hide), rest);
}

TEST_F(SelectorTest, UpAndDownStopAtTheEnds)
{
  // The default visible tracks must number at least three, so that rows 0 and 1 differ from the
  // last row. Up on the top row and down on the bottom row must leave the list unchanged.
  DataViewSelectorDlg dialog(frame_.get(), Frames());
  dialog.show();
  QStringList const before = dialog.GetTargetList();
  ASSERT_GE(before.size(), 3);
  QTableView* target = View(dialog, "tv_target");
  ClickRow(target, 0);
  Button(dialog, "btn_move_up")->click();
  EXPECT_EQ(dialog.GetTargetList(), before);
  ClickRow(target, static_cast<int>(before.size()) - 1);
  Button(dialog, "btn_move_down")->click();
  EXPECT_EQ(dialog.GetTargetList(), before);
  // Moving row 1 up swaps it with row 0, and the selection must follow the moved track to row 0.
  ClickRow(target, 1);
  Button(dialog, "btn_move_up")->click();
  QStringList swapped = before;
  swapped.swapItemsAt(0, 1);
  EXPECT_EQ(dialog.GetTargetList(), swapped);
  ASSERT_EQ(target->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(target->selectionModel()->selectedRows().front().row(), 0);
}

TEST_F(SelectorTest, UncheckingAutomaticViewsFiltersOnlyTheHideList)
{
  DataViewSelectorDlg dialog(frame_.get(), Frames());
  QStringList const shown = dialog.GetTargetList();
  QStringList hiddenAutomatic;
  QStringList hiddenOther;
  // Hidden frames are split by kind. Only automatic-dataview and depth-axis kinds go to
  // hiddenAutomatic, which the checkbox should filter.
  for (BaseCombinedViewWidget const* frame : Frames()) {
    if (!frame->isHidden())
      continue;
    QString const kind = frame->GetBaseViewWidgetObjectName();
    (kind == "VIEW_WIDGET_AUTOMATIC_DATAVIEW" || kind == "VIEW_WIDGET_DEPTHAXIS" ? hiddenAutomatic : hiddenOther)
      << frame->GetBaseViewWidgetName();
  }
  // Without at least one hidden automatic track, the checks that follow would pass without testing
  // anything.
  ASSERT_FALSE(hiddenAutomatic.isEmpty());
  dialog.findChild<QCheckBox*>("check_box_automatic")->setChecked(false);
  QStringList const hide = Column0(dialog.GetHideModel());
  for (QString const& name : hiddenAutomatic)
    EXPECT_FALSE(hide.contains(name)) << name.toStdString();
  EXPECT_EQ(dialog.GetTargetList(), shown);
  dialog.findChild<QCheckBox*>("check_box_automatic")->setChecked(true);
  for (QString const& name : hiddenAutomatic)
    EXPECT_TRUE(Column0(dialog.GetHideModel()).contains(name)) << name.toStdString();
}

TEST_F(SelectorTest, DoubleClickMovesTheRowAndKeepsTheScrollPosition)
{
  Window(survey_)->UpdateVisibleViewWidgets(QList<QPair<QString, QString>>());
  DataViewSelectorDlg dialog(frame_.get(), Frames());
  // The small size makes the source list tall enough to scroll. processEvents lets the layout
  // settle, so the scroll bar's maximum is real before it is set.
  dialog.resize(400, 200);
  dialog.show();
  QTableView* source = View(dialog, "tv_source");
  QApplication::processEvents();
  source->verticalScrollBar()->setValue(source->verticalScrollBar()->maximum());
  int const position = source->verticalScrollBar()->value();
  int const last = dialog.GetHideModel()->rowCount() - 1;
  QString const name = dialog.GetHideModel()->item(last, 0)->text();
  QRect const rect = source->visualRect(dialog.GetHideModel()->index(last, 0));
  QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  QTest::mouseDClick(source->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  EXPECT_EQ(dialog.GetTargetList(), QStringList{name});
  EXPECT_FALSE(Column0(dialog.GetHideModel()).contains(name));
  // Taking a row out can lower the scroll maximum, so the expected value is the old position
  // clamped to the new maximum.
  EXPECT_EQ(source->verticalScrollBar()->value(), std::min(position, source->verticalScrollBar()->maximum()));
}

TEST_F(SelectorTest, ActionAppliesOnOkOnly)
{
  // Cancel must leave the tracks as they were. OK after "all to source" must hide them all. accept
  // after "all to target" must show as many tracks as the window has frames.
  QStringList const before = ShownNames();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_TRUE(RunAction([](DataViewSelectorDlg& d) {
    Button(d, "btn_all_to_source")->click();
    d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
  }));
  EXPECT_EQ(ShownNames(), before);
  EXPECT_TRUE(RunAction([](DataViewSelectorDlg& d) {
    Button(d, "btn_all_to_source")->click();
    EXPECT_TRUE(d.GetTargetList().isEmpty());
    d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  }));
  EXPECT_TRUE(ShownNames().isEmpty());
  EXPECT_TRUE(RunAction([](DataViewSelectorDlg& d) {
    Button(d, "btn_all_to_target")->click();
    d.accept();
  }));
  // ">>" offers every track of the kinds the selector knows.
  QList<BaseCombinedViewWidget const*> const frames = Frames();
  EXPECT_EQ(ShownNames().size(), frames.size());
}

TEST_F(SelectorTest, ActionNeedsASurvey)
{
  // The action is enabled while the survey has a column window. After DeleteColumnWindow, no modal
  // dialog is open and the queued script finds nothing to act on.
  EXPECT_TRUE(Action("Change Visible Dataviews")->isEnabled());
  frame_->DeleteColumnWindow(survey_);
  ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
  // Without a column window the command opens nothing.
  EXPECT_FALSE(RunAction([](DataViewSelectorDlg& d) { d.reject(); }));
}

TEST_F(SelectorTest, TracksThatShareANameAreToldApartByKind)
{
  // A user track "C1" beside the automatic "C1", as a restored project may hold them.
  UserView("X", {0})->SetName("C1");
  Window(survey_)->UpdateVisibleViewWidgets(AllTracks());
  // Lists the kinds of the visible frames labelled "C1", so a count of two shows that both
  // survived an accept.
  auto shownKinds = [this] {
    QStringList kinds;
    for (BaseCombinedViewWidget const* frame : Frames())
      if (!frame->isHidden() && frame->GetBaseViewWidgetName() == "C1")
        kinds << frame->GetBaseViewWidgetObjectName();
    return kinds;
  };
  ASSERT_EQ(shownKinds().size(), 2);
  EXPECT_TRUE(RunAction([](DataViewSelectorDlg& d) {
    EXPECT_EQ(d.GetTargetList().count("C1"), 2);
    d.accept();
  }));
  EXPECT_EQ(shownKinds().size(), 2);
  EXPECT_TRUE(RunAction([](DataViewSelectorDlg& d) {
    QStandardItemModel* show = d.GetShowModel();
    // The user track's row is found by a description containing "User". Only that row is moved
    // back, so one "C1" stays in the target and only the automatic kind remains shown.
    for (int row = 0; row < show->rowCount(); ++row)
      if (show->item(row, 0)->text() == "C1" && show->item(row, 1)->text().contains("User")) {
        d.findChild<QTableView*>("tv_target")->selectRow(row);
        break;
      }
    Button(d, "btn_selection_to_source")->click();
    EXPECT_EQ(d.GetTargetList().count("C1"), 1);
    d.accept();
  }));
  EXPECT_EQ(shownKinds(), QStringList{"VIEW_WIDGET_AUTOMATIC_DATAVIEW"});
}

}  // namespace
