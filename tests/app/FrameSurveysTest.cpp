/*
 * Drives the frame's survey and log-pass handling through FrameDataTest. It covers creating,
 * renaming and deleting surveys, importing LAS files written during the test, the pass selector
 * and pass toolbar, the display-interval dialog, channel lookups, storage channels, interpretation
 * zones, user data views, undo after a pass was deleted, error boxes and survey notes. Modal
 * dialogs are answered by ModalScript steps queued before the action that opens them, and
 * Remaining() confirms that each step ran. Changes to the project are counted by a QSignalSpy on
 * the container wrapper's write-access signal. Writes() recreates that spy, so only writes after
 * the call are counted.
 */
#include "FrameDataSupport.h"

#include "app/DisplayedIntervalDialog.h"
#include "display/views/UserDataView.h"
#include "model/DepthLogPass.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

using cxtest::FrameDataTest;
using cxtest::LasFile;
using cxtest::ModalScript;

class FrameSurveys : public FrameDataTest
{
protected:
  // Replaces any earlier spy, so counting restarts at zero with each call. The returned pointer
  // stays valid until the next call or the end of the test.
  QSignalSpy* Writes()
  {
    writes_ = std::make_unique<QSignalSpy>(&frame_->GetDataContainerWrapper(),
                                           &DataContainerWrapper::DataContainerWriteAccessRequested_Signal);
    return writes_.get();
  }

  // Held by the fixture, so the spy outlives the call that created it.
  std::unique_ptr<QSignalSpy> writes_;
};

TEST_F(FrameSurveys, NamesAreMadeUniqueAndASwitchShowsOnlyThatSurvey)
{
  const int a = NewSurvey("A");
  const int a1 = NewSurvey("A");
  // Survey keys start at 0 and count up. A duplicate name gets the suffix "_#1".
  EXPECT_EQ(a, 0);
  EXPECT_EQ(a1, 1);
  EXPECT_EQ(Items("Survey"), (QStringList{"A", "A_#1"}));
  EXPECT_EQ(frame_->GetSurveyName(a1), "A_#1");
  // Only the newly created survey's window is shown.
  EXPECT_TRUE(WindowShown(a1));
  EXPECT_FALSE(WindowShown(a));

  QSignalSpy browserSelections(frame_->GetDataBrowser(), &DataBrowser::SurveySelected_Signal);
  QList<QAction*> modes = {Action("Zoom to Vertical Interval"), Action("Zoom to Horizontal Interval [Z]")};
  // Both zoom modes are turned on so the survey switch can be seen to clear them.
  for (QAction* mode : modes)
    mode->trigger();
  Selector("Survey")->setCurrentIndex(0);
  EXPECT_EQ(frame_->GetCurrentSurveyKey(), a);
  // A survey switch sends exactly one selection to the data browser, carrying the new key.
  ASSERT_EQ(browserSelections.count(), 1);
  EXPECT_EQ(browserSelections.takeFirst().at(0).toInt(), a);
  for (QAction* mode : modes)
    EXPECT_FALSE(mode->isChecked());
  Action("&Shift Pass [S]")->trigger();
  Selector("Survey")->setCurrentIndex(1);
  // A survey switch clears the shift mode as well.
  EXPECT_FALSE(Action("&Shift Pass [S]")->isChecked());
  EXPECT_TRUE(WindowShown(a1));
  EXPECT_FALSE(WindowShown(a));

  // Actions of later features stay disabled with a survey selected.
  for (QAction* action : frame_->GetUnwiredActions())
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  // Spinner calibration stays disabled until a zone exists and the change is announced through
  // OnInterpretationZonesChanged.
  frame_->AddInterpretationZone(a1, Zone(GenericInterval<Depth>(Depth(10.0), Depth(20.0)), "z", Qt::red));
  frame_->OnInterpretationZonesChanged();
  EXPECT_TRUE(Action("&Spinner Calibration")->isEnabled());
}

TEST_F(FrameSurveys, RenamingWritesOnlyForANewName)
{
  const int a = NewSurvey("A");
  const int b = NewSurvey("B");
  QSignalSpy* writes = Writes();
  // Renaming to the current name returns it unchanged and writes nothing.
  EXPECT_EQ(frame_->RenameSurvey(a, "A"), "A");
  EXPECT_EQ(writes->count(), 0);
  // The stored, unique name is shown and returned.
  EXPECT_EQ(frame_->RenameSurvey(b, "A"), "A_#1");
  EXPECT_GT(writes->count(), 0);
  EXPECT_EQ(Items("Survey"), (QStringList{"A", "A_#1"}));
}

TEST_F(FrameSurveys, DeletingSurveysAndPasses)
{
  const int a = NewSurvey("A");
  // Survey A gets two passes and survey B one. B is current afterwards, so the selector lists only
  // B's pass.
  Import({Write("a1.las", LasFile(1000, 1100, 10, {"GR"})), Write("a2.las", LasFile(1000, 1100, 10, {"CCL"}))});
  const int b = NewSurvey("B");
  Import({Write("b.las", LasFile(1000, 1100, 10, {"TEMP"}))});
  ASSERT_EQ(Items("Passes"), QStringList{"b.las"});

  // A pass of the survey that is not selected: the selector stays as it is.
  QSignalSpy passSelections(Selector("Passes"), &QComboBox::currentIndexChanged);
  // Deletes A's first pass by its hash. A keeps one pass.
  frame_->DeleteLogPass(LogPassIdentifier(a, frame_->GetDepthLogIdentifierHashes(a).first()));
  EXPECT_EQ(frame_->GetDepthLogNames(a).size(), 1);
  EXPECT_EQ(Items("Passes"), QStringList{"b.las"});
  EXPECT_EQ(passSelections.count(), 0);

  // Deleting the current survey selects the remaining one, keeps the interval action enabled and
  // shows its window.
  frame_->OnSurveyDeleted(b);
  EXPECT_EQ(frame_->GetCurrentSurveyKey(), a);
  EXPECT_TRUE(Action("Set Display Interval")->isEnabled());
  EXPECT_TRUE(WindowShown(a));
  // The deleted survey has no window left, and looking it up throws std::out_of_range.
  EXPECT_THROW(frame_->GetColumnWindow(b), std::out_of_range);

  // The data browser's delete request removes the survey everywhere.
  emit frame_->GetDataBrowser()->DeleteSurvey_Signal(a);
  // With the last survey gone, nothing is current and the survey-bound toolbars checked here are
  // disabled.
  EXPECT_EQ(frame_->GetCurrentSurveyKey(), std::nullopt);
  EXPECT_FALSE(Action("Set Display Interval")->isEnabled());
  for (QToolBar* bar : frame_->findChildren<QToolBar*>())
  {
    if (QStringList{"Zoom", "Survey", "Interpretation", "Screens Toolbar"}.contains(bar->windowTitle()))
    {
      EXPECT_FALSE(bar->isEnabled()) << bar->windowTitle().toStdString();
    }
  }
  EXPECT_TRUE(frame_->GetAllSurveyKeys().isEmpty());
  EXPECT_TRUE(Items("Passes").isEmpty());
}

TEST_F(FrameSurveys, PassSelectorAndPassToolbar)
{
  const int survey = NewSurvey("S");
  Import({Write("one.las", LasFile(1000, 1100, 10, {"GR"}))});
  // A single pass leaves nothing to step to, so both arrows are off.
  EXPECT_FALSE(Action("&Previous Pass")->isEnabled());
  EXPECT_FALSE(Action("&Next Pass")->isEnabled());

  Import({Write("two.las", LasFile(1000, 1100, 10, {"CCL"})), Write("three.las", LasFile(1000, 1100, 10, {"TEMP"}))});
  QComboBox* passes = Selector("Passes");
  ASSERT_EQ(passes->count(), 3);
  // A refill kept the pass selected before.
  EXPECT_EQ(passes->currentText(), "one.las");
  // The middle of three passes enables both arrows.
  passes->setCurrentIndex(1);
  EXPECT_TRUE(Action("&Previous Pass")->isEnabled());
  EXPECT_TRUE(Action("&Next Pass")->isEnabled());
  // The current pass is the one whose hash is the selected item's data.
  EXPECT_EQ(frame_->GetCurrentDepthLogPass().lock()->GetLogPassIdentifier(),
            LogPassIdentifier(survey, passes->currentData().toString()));
  Action("&Next Pass")->trigger();
  // Next moves to the last pass, which disables Next.
  EXPECT_EQ(passes->currentIndex(), 2);
  EXPECT_FALSE(Action("&Next Pass")->isEnabled());

  // "&Hide Pass" stores the flag with one write.
  QSignalSpy* writes = Writes();
  Action("&Hide Pass")->trigger();
  EXPECT_EQ(writes->count(), 1);
  EXPECT_TRUE(frame_->GetLogPassProperties(*frame_->GetCurrentLogPassIdentifier()).hidden);
  Action("&Highlight Pass")->trigger();
  // Highlighting sets its own flag on the same pass.
  EXPECT_TRUE(frame_->GetLogPassProperties(*frame_->GetCurrentLogPassIdentifier()).highlighted);

  // When the selected pass goes, the first is selected.
  const LogPassIdentifier removed = *frame_->GetCurrentLogPassIdentifier();
  frame_->DeleteLogPass(removed);
  EXPECT_EQ(passes->count(), 2);
  // Two passes remain and the first, index 0, is selected.
  EXPECT_EQ(passes->currentIndex(), 0);
  // The first pass is not hidden: the action follows it.
  EXPECT_FALSE(Action("&Hide Pass")->isChecked());
}

TEST_F(FrameSurveys, DisplayIntervalCommand)
{
  struct Case
  {
    bool metric;
    double top;
    double bottom;
  };
  // The typed 1000 and 2000 are in the settings unit. In feet they become about 304.8 m and 609.6
  // m. The expected values are pinned to the digits the conversion yields and compared to 1e-9.
  const Case cases[] = {{true, 1000.0, 2000.0}, {false, 304.80000376701355, 609.6000075340271}};
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.metric ? "metric" : "feet");
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    // A fresh survey per case. It is deleted at the end of the loop so that the next case starts
    // the same way.
    const int survey = NewSurvey("S");
    Import({Write("a.las", LasFile(1000, 1100, 10, {"GR"}))});
    ColumnWindow* window = Window(survey);
    // The automatic and visible intervals are kept for the later comparisons.
    const GenericInterval<Depth> automatic = window->GetTotalDisplayedInterval();
    const GenericInterval<Depth> visible = window->GetViewDepth();

    // Queues one step that answers the DisplayedIntervalDialog, triggers the action that opens it,
    // and checks the step ran. A step that meets another widget fails at its ASSERT.
    auto runDialog = [&](std::function<void(DisplayedIntervalDialog*)> answer) {
      ModalScript script;
      script.Then([answer](QWidget* widget) {
        auto* dialog = qobject_cast<DisplayedIntervalDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
      });
      Action("Set Display Interval")->trigger();
      EXPECT_EQ(script.Remaining(), 0u);
    };

    // Without override: the visible interval, fields disabled; Cancel keeps it.
    runDialog([&](DisplayedIntervalDialog* dialog) {
      EXPECT_FALSE(dialog->findChild<QGroupBox*>("gb_interval")->isEnabled());
      // The top field shows the visible top in the settings unit with 2 decimals.
      EXPECT_EQ(dialog->findChild<QLineEdit*>("le_top_interval")->text(), visible.top.GetString_settings_unit(2, false));
      dialog->findChild<QCheckBox*>("cb_override_interval")->setChecked(true);
      EXPECT_TRUE(dialog->findChild<QGroupBox*>("gb_interval")->isEnabled());
      dialog->reject();
    });
    // Cancel leaves the override off, even though the box was checked inside the dialog.
    EXPECT_FALSE(window->GetOverrideAutomaticDisplayedInterval());

    runDialog([&](DisplayedIntervalDialog* dialog) {
      dialog->findChild<QCheckBox*>("cb_override_interval")->setChecked(true);
      dialog->findChild<QLineEdit*>("le_top_interval")->setText("1000");
      dialog->findChild<QLineEdit*>("le_bottom_interval")->setText("2000");
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // OK with the box checked stores the typed interval as an override.
    EXPECT_TRUE(window->GetOverrideAutomaticDisplayedInterval());
    EXPECT_NEAR(window->GetTotalDisplayedInterval().top.GetValue_metric(), c.top, 1e-9);
    EXPECT_NEAR(window->GetTotalDisplayedInterval().bottom.GetValue_metric(), c.bottom, 1e-9);

    // Unchecked: back to the automatic interval, whatever the fields hold.
    runDialog([&](DisplayedIntervalDialog* dialog) {
      // The override from the previous run is shown again, so the group starts enabled.
      EXPECT_TRUE(dialog->findChild<QGroupBox*>("gb_interval")->isEnabled());
      dialog->findChild<QLineEdit*>("le_top_interval")->setText("nonsense");
      dialog->findChild<QCheckBox*>("cb_override_interval")->setChecked(false);
      dialog->accept();
    });
    EXPECT_FALSE(window->GetOverrideAutomaticDisplayedInterval());
    EXPECT_NEAR(window->GetTotalDisplayedInterval().top.GetValue_metric(), automatic.top.GetValue_metric(), 1e-9);
    EXPECT_NEAR(window->GetTotalDisplayedInterval().bottom.GetValue_metric(), automatic.bottom.GetValue_metric(),
                1e-9);

    frame_->OnSurveyDeleted(survey);
  }
}

TEST_F(FrameSurveys, FacadeLookupsAndSetters)
{
  const int survey = NewSurvey("S");
  // Survey selected, no pass: an identifier with an empty hash finds nothing.
  ASSERT_TRUE(frame_->GetCurrentLogPassIdentifier().has_value());
  // Even with no pass imported, a survey selection yields an identifier.
  EXPECT_EQ(frame_->GetCurrentLogPassIdentifier()->hash, "");
  EXPECT_TRUE(frame_->GetDepthLogPass(*frame_->GetCurrentLogPassIdentifier()).expired());

  Import({Write("pfc.las", LasFile(1000, 1100, 10, {"PFC1", "PFC2", "PFC12", "spif2"}))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  auto names = [&](std::list<DataChannelIdentifier> const& found) {
    QStringList result;
    const QList<QString> channels = frame_->GetDataChannelNames(pass);
    for (DataChannelIdentifier const& id : found)
      result << channels.at(id.channelIndex);
    return result;
  };
  // Patterns are matched one after another and the results are concatenated, so a channel matching
  // two patterns appears twice. "PFC[12]" matches one character after PFC, giving PFC1 and PFC2.
  // "PFC*" then gives PFC1, PFC2 and PFC12.
  EXPECT_EQ(names(frame_->GetDataChannelIdentifiers(pass, QList<QString>{"PFC[12]", "PFC*"})),
            (QStringList{"PFC1", "PFC2", "PFC1", "PFC2", "PFC12"}));
  // Matching ignores case: "SPIF*" finds "spif2".
  EXPECT_EQ(names(frame_->GetDataChannelIdentifiers(pass, QString("SPIF*"))), QStringList{"spif2"});
  // An unknown hash or an unknown survey key gives an empty list.
  EXPECT_TRUE(frame_->GetDataChannelIdentifiers(LogPassIdentifier(survey, "nohash"), QString("*")).empty());
  EXPECT_TRUE(frame_->GetDataChannelIdentifiers(LogPassIdentifier(42, pass.hash), QString("*")).empty());

  QSignalSpy* writes = Writes();
  frame_->SetWellName("Well");
  frame_->SetWellName("Well");
  // Setting the same well name twice still writes twice.
  EXPECT_EQ(writes->count(), 2);
  (void)frame_->GetWellName();
  (void)frame_->GetMarkersA();
  // Reading the well name or the markers writes nothing.
  EXPECT_EQ(writes->count(), 2);

  frame_->SetDepthStretchShift(pass, 1.0000000001, Depth(0.0));
  // A stretch of 1.0000000001 is stored as 1.0f widened to double, so it reads back exactly as
  // 1.0.
  EXPECT_EQ(frame_->GetDepthLogPass(pass).lock()->GetStretch(), static_cast<double>(1.0f));
  // An unknown survey key throws std::out_of_range for both the window and the user views.
  EXPECT_THROW(frame_->GetColumnWindow(survey + 1), std::out_of_range);
  EXPECT_THROW(frame_->GetUserViews(survey + 1), std::out_of_range);
}

TEST_F(FrameSurveys, StorageChannels)
{
  const int survey = NewSurvey("S");
  Import({Write("a.las", LasFile(1000, 1100, 10, {"GR", "CCL"}))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  const int first = frame_->CopyDataChannelToStorage(DataChannelIdentifier(pass, 0), survey);
  const int second = frame_->CopyDataChannelToStorage(DataChannelIdentifier(pass, 1), survey);
  // Storage keys come back in the order the channels were copied.
  EXPECT_EQ(frame_->GetStorageKeys(survey), (QList<int>{first, second}));
  // A storage channel is addressed by the survey key, the fixed hash "DATA_STORAGE_IDENTIFIER",
  // and the storage key as its index.
  const DataChannelIdentifier firstId(survey, "DATA_STORAGE_IDENTIFIER", first);
  const QString firstName = frame_->GetStorageDataChannel(survey, first).lock()->GetName();
  const QString secondName = frame_->GetStorageDataChannel(survey, second).lock()->GetName();

  // The own name still counts as a change of the project.
  QSignalSpy* writes = Writes();
  EXPECT_EQ(frame_->RenameStorageDataChannel(firstId, firstName), firstName);
  EXPECT_GT(writes->count(), 0);
  // Taking another storage channel's name yields that name with "_#1".
  EXPECT_EQ(frame_->RenameStorageDataChannel(firstId, secondName), secondName + "_#1");

  HeaderRow row = frame_->GetCurveInfo(firstId);
  row.unit = "GAPI";
  frame_->SetStorageDataChannelCurveInfo(survey, first, row);
  // A header row set on a storage channel is read back through GetCurveInfo.
  EXPECT_EQ(frame_->GetCurveInfo(firstId).unit, "GAPI");

  frame_->DeleteStorageDataChannel(firstId);
  EXPECT_EQ(frame_->GetStorageKeys(survey), QList<int>{second});
  // Once deleted, the channel's key is gone and a lookup throws.
  EXPECT_THROW(frame_->GetStorageDataChannel(survey, first), std::out_of_range);
}

TEST_F(FrameSurveys, ZoneSelectionIsStoredOnlyInZoneMode)
{
  const int survey = NewSurvey("S");
  const Zone zone(GenericInterval<Depth>(Depth(100.0), Depth(120.0)), "", Qt::green);
  QAction* zones = Action("&Define Interpretation Zones [I]");
  QAction* vertical = Action("Zoom to Vertical Interval");

  vertical->trigger();
  // A selection made in vertical zoom mode stores no zone, but it still ends that mode.
  frame_->OnSelectionEnd(zone);
  EXPECT_TRUE(frame_->GetInterpretationZones(survey).isEmpty());
  EXPECT_FALSE(vertical->isChecked());

  zones->trigger();
  // A zone with an infinite bottom is rejected, though the zones mode still ends.
  frame_->OnSelectionEnd(Zone(GenericInterval<Depth>(Depth(100.0), Depth(std::numeric_limits<double>::infinity())),
                              "", Qt::green));
  EXPECT_TRUE(frame_->GetInterpretationZones(survey).isEmpty());
  EXPECT_FALSE(zones->isChecked());

  zones->trigger();
  frame_->OnSelectionEnd(zone);
  // A finite selection in zones mode is stored as given, and the mode ends after one zone.
  EXPECT_EQ(frame_->GetInterpretationZones(survey), QList<Zone>{zone});
  EXPECT_FALSE(zones->isChecked());
}

TEST_F(FrameSurveys, UserViewsAndDroppedChannels)
{
  const int survey0 = NewSurvey("S0");
  NewSurvey("S1");
  NewSurvey("S2");
  // With four surveys, survey3 holds key 3 and is current.
  const int survey3 = NewSurvey("S3");
  // A user track "GR" first, then a pass whose automatic "GR" is moved left of it.
  EXPECT_EQ(frame_->CreateUserDataView(survey3, "GR"), "GR");
  Import({Write("gr.las", LasFile(1000, 1100, 10, {"GR", "CCL"}))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  ColumnWindow* window = Window(survey3);
  BaseCombinedViewWidget* automatic = window->FindCombinedViewWidget("VIEW_WIDGET_AUTOMATIC_DATAVIEW", "GR");
  ASSERT_NE(automatic, nullptr);
  // Moves the automatic GR track to splitter index 0, to the left of the user track of the same
  // name.
  window->GetScrollAreaWrapper()->GetSplitter()->insertWidget(0, automatic);
  UserDataView* user = frame_->FindUserView(survey3, "GR");
  ASSERT_NE(user, nullptr);
  auto* automaticView = qobject_cast<BaseDataView*>(automatic->GetBaseViewWidget());
  const std::size_t automaticCurves = automaticView->GetScales().size();

  // Dropped while survey 0 is selected: it lands in survey 3's user track.
  Selector("Survey")->setCurrentIndex(Selector("Survey")->findText("S0"));
  ASSERT_EQ(frame_->GetCurrentSurveyKey(), survey0);
  // The drop comes from survey 3's window, so the channel joins survey 3's user view while survey
  // 0 is current. The automatic view keeps its curve count.
  emit window->DataChannelDroppedOnUserDataView_Signal("GR", DataChannelIdentifier(pass, 1));
  EXPECT_EQ(user->GetScales().size(), 1u);
  EXPECT_EQ(automaticView->GetScales().size(), automaticCurves);
  // A user view name that does not exist makes the add return false.
  EXPECT_FALSE(frame_->AddDataChannelToUserDataView(survey3, "none", DataChannelIdentifier(pass, 1), true));

  EXPECT_EQ(frame_->CreateUserDataView(survey3, "View"), "View");
  // A second view of the same name is created as "View_#1".
  EXPECT_EQ(frame_->CreateUserDataView(survey3, "View"), "View_#1");
  EXPECT_EQ(frame_->RenameUserDataView(survey3, "View", "View"), "View");
  EXPECT_NE(frame_->FindUserView(survey3, "View"), nullptr);
  EXPECT_EQ(frame_->RenameUserDataView(survey3, "View", "Other"), "Other");
  EXPECT_EQ(frame_->FindUserView(survey3, "View"), nullptr);
  // The three views are "GR", "View_#1" and "Other".
  EXPECT_EQ(frame_->GetUserViews(survey3).size(), 3);
  frame_->DeleteCustomDataView(survey3, "Other");
  EXPECT_EQ(frame_->GetUserViews(survey3).size(), 2);
}

// An undo of a shift whose pass has been deleted meanwhile changes nothing and
// reports nothing.
TEST_F(FrameSurveys, UndoingTheShiftOfADeletedPassDoesNothing)
{
  const int survey = NewSurvey("S");
  Import({Write("keep.las", LasFile(1000, 1100, 10, {"GR"})), Write("moved.las", LasFile(1000, 1100, 10, {"CCL"}))});
  QComboBox* passes = Selector("Passes");
  // Selects moved, then keep, then moved again. This captures both identifiers and leaves moved
  // current for the shift.
  passes->setCurrentIndex(passes->findText("moved.las"));
  const LogPassIdentifier moved = *frame_->GetCurrentLogPassIdentifier();
  passes->setCurrentIndex(passes->findText("keep.las"));
  const LogPassIdentifier keep = *frame_->GetCurrentLogPassIdentifier();
  passes->setCurrentIndex(passes->findText("moved.las"));
  // The interval of the kept pass before any shift, compared at the end.
  const GenericInterval<Depth> keepBefore = frame_->GetDepthLogPass(keep).lock()->GetDepth().GetDepthInterval();

  ColumnWindow* window = Window(survey);
  Action("&Shift Pass [S]")->trigger();
  // A shift is a start, one move of 5 m and a completion. The shift mode then ends by itself.
  window->OnShiftStart();
  window->OnShift(nullptr, Depth(5.0));
  window->OnShiftCompleted();
  EXPECT_NEAR(frame_->GetDepthLogPass(moved).lock()->GetShift().GetValue_metric(), 5.0, 1e-9);
  EXPECT_FALSE(Action("&Shift Pass [S]")->isChecked());

  frame_->DeleteLogPass(moved);
  int boxes = 0;
  ModalScript script;
  // Any box that appears is counted and rejected, so the test cannot hang on it.
  script.Then([&](QWidget* widget) {
    ++boxes;
    static_cast<QDialog*>(widget)->reject();
  });
  // Undo, redo, a stretch and a shift all name the deleted pass.
  Action("Undo View Change")->trigger();
  Action("Redo View Change")->trigger();
  frame_->OnApplyStretch(DataChannelIdentifier(moved, -1), Depth(1000.0), Depth(1010.0), Depth(1100.0));
  frame_->OnApplyShift(DataChannelIdentifier(moved, 0), Depth(3.0));
  // Lets any queued box appear before the count is checked.
  QApplication::processEvents();
  EXPECT_EQ(boxes, 0);
  const GenericInterval<Depth> keepAfter = frame_->GetDepthLogPass(keep).lock()->GetDepth().GetDepthInterval();
  // The other pass's interval is compared exactly, so even a rounding change would fail.
  EXPECT_EQ(keepAfter.top.GetValue_metric(), keepBefore.top.GetValue_metric());
  EXPECT_EQ(keepAfter.bottom.GetValue_metric(), keepBefore.bottom.GetValue_metric());
}

// A command that fails reports the error in a box and the program goes on.
TEST_F(FrameSurveys, AFailingCommandShowsItsErrorAndGoesOn)
{
  const int survey = NewSurvey("S");
  Import({Write("a.las", LasFile(1000, 1100, 10, {"GR"}))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  // The selector still names a pass that the container no longer holds.
  frame_->GetDataContainerWrapper().GetWriteAccess(true).DeleteLogPass(pass);
  cxtest::ShownBox shown;
  ModalScript script;
  script.Then(cxtest::CloseBox(&shown));
  Action("&Hide Pass")->trigger();
  EXPECT_EQ(script.Remaining(), 0u);
  // The box carries the error text, has no parent and an empty title. The survey itself survives.
  EXPECT_FALSE(shown.text.isEmpty());
  EXPECT_FALSE(shown.hasParent);
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(frame_->GetAllSurveyKeys(), QList<int>{survey});
}

}  // namespace

namespace {

// Edits the notes of the current survey in the "Survey Notes" editor: `text`
// typed over the old one, then Save (or Cancel when `save` is false).
cxtest::ModalScript::Step EditNotes(QString const& text, bool save, QString* shownTitle)
{
  // Captures by value, so the step can run after EditNotes returns. Only shownTitle is a pointer,
  // which the caller must keep alive until the step runs.
  return [text, save, shownTitle](QWidget* widget) {
    *shownTitle = widget->windowTitle();
    auto* editor = widget->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setPlainText(text);
    if (save)
      static_cast<QDialog*>(widget)->accept();
    else
      static_cast<QDialog*>(widget)->reject();
  };
}

TEST_F(FrameSurveys, SurveyNotesAreStoredOnlyWhenSavedAndChanged)
{
  const int key = NewSurvey("A");
  struct Case
  {
    QString typed;
    bool save;
    QString stored;
    int writes;
  };
  // A save writes once. A cancel writes nothing and keeps the old text. Saving the same text again
  // writes nothing.
  const Case cases[] = {
      {"first notes", true, "first notes", 1},
      {"thrown away", false, "first notes", 0},
      {"first notes", true, "first notes", 0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.typed.toStdString());
    // A fresh spy per case, so each case counts only its own writes.
    QSignalSpy* writes = Writes();
    QString title;
    ModalScript script;
    script.Then(EditNotes(c.typed, c.save, &title));
    Action("&Edit Survey Notes")->trigger();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(title, "Survey Notes");
    EXPECT_EQ(frame_->GetDataContainerWrapper().GetReadAccess().GetSurveyText(key), c.stored);
    EXPECT_EQ(writes->count(), c.writes);
  }
}

}  // namespace
