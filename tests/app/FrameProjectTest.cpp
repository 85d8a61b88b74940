/*
 * Tests that drive the main window through saving and loading project files, refused and damaged
 * loads, a failed save, a save held on its worker thread, proposed file names, the recent-files
 * list, saved screens and the data browser after a load. The FrameProject fixture builds a
 * standard project, and its SaveAs and Load helpers wait for Idle() so each check sees a finished
 * operation. Modal boxes are answered from timers scheduled before the call that opens them,
 * because that call blocks in the box's own event loop. FrameScreens adds a window of four tracks
 * with helpers that read their row order and splitter widths.
 */
#include "FrameDataSupport.h"

#include "app/ProjectThreads.h"
#include "browser/DataBrowser.h"
#include "browser/DataBrowserTree.h"
#include "app/RecentFiles.h"
#include "display/views/UserDataView.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/core/SettingsSingleton.h"
#include "project/FillAreaDefinition.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cstring>

using namespace cxtest;

namespace {

// Fixture whose helpers wrap the window's asynchronous save and load in waits and answer message
// boxes from timers; BuildProject gives the project most tests save.
class FrameProject : public FrameDataTest
{
protected:
  // Saves through the command's path handling and waits for the result.
  void SaveAs(QString const& name)
  {
    // The save finishes on a worker thread, so this polls Idle() for up to 60 s; a failed ASSERT
    // inside a helper leaves only the helper, and the calling test goes on.
    frame_->SaveProjectAs(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  }

  void Load(QString const& path)
  {
    frame_->LoadProject(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
    // qWait(20) keeps processing events a little longer, so work queued by the load is handled
    // before the test inspects the window.
    QTest::qWait(20);
  }

  // Answers the next modal box and returns its text.
  std::shared_ptr<QString> AnswerBox()
  {
    // Shared, so the timer chain and the caller hold the same string; the caller reads it once the
    // call that opened the box returns.
    auto text = std::make_shared<QString>();
    // A zero timer fires when any event loop next runs, including the modal box's own exec, so
    // this must be scheduled before the call that opens the box.
    QTimer::singleShot(0, [text] { CloseBox(text); });
    return text;
  }

  static void CloseBox(std::shared_ptr<QString> const& text)
  {
    // Only a QMessageBox counts; any other modal widget, or none yet, falls through to a retry.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    {
      *text = box->text();
      box->accept();
      return;
    }
    // Polls again every 10 ms with no limit, so the text stays empty until a box appears.
    QTimer::singleShot(10, [text] { CloseBox(text); });
  }

  // A survey with a pass, a user track with two curves and a fill, and a
  // hidden automatic track.
  int BuildProject()
  {
    const int survey = NewSurvey("S0");
    Import({Write("a.las", LasFile(1000, 1100, 10, {"GR", "SP"}))});
    // Dereferenced without a check: the import above must have made a current log pass.
    const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
    EXPECT_EQ(frame_->CreateUserDataView(survey, "U"), "U");
    ColumnWindow* window = Window(survey);
    // Channels 0 and 1 of that pass become U's two curves; the browser test below lists them as GR
    // and SP.
    emit window->DataChannelDroppedOnUserDataView_Signal("U", DataChannelIdentifier(pass, 0));
    emit window->DataChannelDroppedOnUserDataView_Signal("U", DataChannelIdentifier(pass, 1));
    // A fill with a non-default method, value, pattern and colour, so a round trip that loses a
    // field changes the saved bytes.
    FillAreaDefinition fill;
    fill.curve_a = DataChannelIdentifier(pass, 0);
    fill.method = A_LEFT_OF_VALUE;
    fill.pattern = static_cast<Qt::BrushStyle>(14);
    fill.value = 2.5f;
    fill.colour = QColor(1, 2, 3);
    frame_->SetAreaFillDefinitions(survey, "U", {fill});
    // The slash and colon exercise name handling: ProposedProjectFileName turns A/B:C into A-B-C.
    frame_->GetDataContainerWrapper().GetWriteAccess(true).SetWellName("A/B:C");
    // Hiding SP gives the hidden automatic track; if no SP widget were found this step would be
    // skipped without a failure.
    if (BaseCombinedViewWidget* sp = window->FindCombinedViewWidget("SP"))
      sp->hide();
    return survey;
  }
};

TEST_F(FrameProject, SaveLoadSaveThroughTheMainWindow)
{
  const int survey = BuildProject();
  const auto tracksBefore = Tracks(survey);
  // Typed without a suffix, the file lands at first.cx1, and no .tmp file may be left next to it.
  SaveAs(Path("first"));
  ASSERT_TRUE(QFile::exists(Path("first.cx1")));
  EXPECT_FALSE(QFile::exists(Path("first.cx1.tmp")));
  EXPECT_EQ(frame_->GetProjectFilePath(), Path("first.cx1"));
  // The saved file moves to the front of the stored recent list.
  EXPECT_EQ(SettingsSingleton::Instance()->GetRecentFiles().value(0), Path("first.cx1"));

  // A fresh window of the same size loads it.
  RestartFrame();
  Load(Path("first.cx1"));
  EXPECT_EQ(frame_->GetAllSurveyKeys(), (QList<int>{survey}));
  EXPECT_EQ(frame_->GetWellName(), "A/B:C");
  EXPECT_EQ(frame_->GetProjectFilePath(), Path("first.cx1"));
  // The title begins with the bracketed file name followed by six spaces.
  EXPECT_TRUE(frame_->windowTitle().startsWith("[first.cx1]      "));
  EXPECT_EQ(Tracks(survey), tracksBefore);
  UserDataView* user = frame_->FindUserView(survey, "U");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetDataChannelIDs().size(), 2u);
  ASSERT_EQ(frame_->GetAreaFillDefinitions(survey, "U").size(), 1u);
  EXPECT_EQ(frame_->GetAreaFillDefinitions(survey, "U")[0].value, 2.5f);

  SaveAs(Path("second.cx1"));
  QByteArray a = ReadFileBytes(Path("first.cx1"));
  QByteArray b = ReadFileBytes(Path("second.cx1"));
  // Track widths come back within the splitter's rounding; everything else
  // byte for byte.
  ASSERT_EQ(a.size(), b.size());
  // Each occurrence of the marker is followed directly by an int32 count and then that many int32
  // widths, read in native byte order.
  for (qsizetype at = a.indexOf("SPLITTER_WINDOW_SIZES_DATA"); at >= 0;
       at = a.indexOf("SPLITTER_WINDOW_SIZES_DATA", at + 1))
  {
    // 26 is the marker's length, so counted points at the count; for example, a count of 3 puts
    // the widths at counted+4, +8 and +12. The same offsets are read in b, which the size check
    // keeps in range.
    qsizetype const counted = at + 26;
    std::int32_t count = 0;
    std::memcpy(&count, a.constData() + counted, 4);
    for (std::int32_t i = 0; i < count; ++i)
    {
      std::int32_t wa = 0;
      std::int32_t wb = 0;
      std::memcpy(&wa, a.constData() + counted + 4 + 4 * i, 4);
      std::memcpy(&wb, b.constData() + counted + 4 + 4 * i, 4);
      EXPECT_LE(std::abs(wa - wb), 2) << "track " << i;
      // Zeroing the widths in both copies after the 2-pixel check lets the whole-file comparison
      // ignore them; the marker text is left intact, so the search still finds later markers.
      std::memset(a.data() + counted + 4 + 4 * i, 0, 4);
      std::memset(b.data() + counted + 4 + 4 * i, 0, 4);
    }
  }
  // Index of the first differing byte, used only in the failure message.
  qsizetype differs = 0;
  while (differs < a.size() && differs < b.size() && a.at(differs) == b.at(differs))
    ++differs;
  // On failure, prints 120 bytes in hex from each file, starting 60 bytes before the difference
  // (clamped at 0).
  EXPECT_TRUE(a == b) << "sizes " << a.size() << " " << b.size() << ", first difference at " << differs << ": "
                      << a.mid(std::max<qsizetype>(0, differs - 60), 120).toHex().toStdString() << " / "
                      << b.mid(std::max<qsizetype>(0, differs - 60), 120).toHex().toStdString();
}

TEST_F(FrameProject, RefusedFilesKeepTheOpenProject)
{
  const int survey = BuildProject();
  SaveAs(Path("good.cx1"));
  QByteArray const good = ReadFileBytes(Path("good.cx1"));
  ASSERT_FALSE(good.isEmpty());
  // Unsaved work on top of the saved file: it must survive every refusal.
  frame_->GetDataContainerWrapper().GetWriteAccess(false).SetWellName("W");
  // The unsaved well name W sits on top of good.cx1, and every refused load below must keep it.
  ASSERT_TRUE(frame_->IsProjectModified());
  auto const tracks = Tracks(survey);

  // A vanished file and a foreign version.
  auto text = AnswerBox();
  // Called directly: LoadProject shows the box itself, and the timer scheduled just before closes
  // it.
  frame_->LoadProject(Path("gone.cx1"));
  EXPECT_EQ(*text, "File Not Found");
  QFile version(Path("v4.cx1"));
  ASSERT_TRUE(version.open(QIODevice::WriteOnly));
  // The magic word followed by an 8-byte field that the reader rejects as an unsupported version.
  version.write(QByteArray("FILEFORMAT_MAGIC_WORD") + QByteArray("\x04\0\0\0\0\0\0\0", 8));
  version.close();
  text = AnswerBox();
  frame_->LoadProject(Path("v4.cx1"));
  EXPECT_TRUE(text->startsWith("Exception cought while restoring " + Path("v4.cx1") + ": Unsupported CX1 version"));
  // The refusal leaves the surveys and the project path as they were.
  EXPECT_EQ(frame_->GetAllSurveyKeys(), (QList<int>{survey}));
  EXPECT_EQ(frame_->GetProjectFilePath(), Path("good.cx1"));

  // Damaged copies of the saved project, found only once the file is read.
  qsizetype const countAt = good.indexOf("SURVEY_MAP_SIZE_DATA") + 20;
  // 20 is the length of SURVEY_MAP_SIZE_DATA, so countAt is the 4-byte count that follows it; a
  // missing marker gives -1 + 20 = 19, which this check rejects.
  ASSERT_GT(countAt, 20);
  // Copies the good bytes with the survey count overwritten in native byte order.
  auto withSurveyCount = [&](std::uint32_t count) {
    QByteArray bytes = good;
    std::memcpy(bytes.data() + countAt, &count, 4);
    return bytes;
  };
  struct Case
  {
    const char* name;
    QByteArray bytes;
    QString says;
  };
  QString const damaged = ": The project file is damaged: ";
  // Counts are reported as signed 32-bit values, so 0xFFFFFFFF reads as -1. A count of 0 leaves
  // the surveys as trailing bytes of no fixed number, so only the end of that message is matched.
  Case const cases[] = {
      {"cut inside its data", good.left(good.size() / 2), "Error Code: 1)"},
      {"survey count 0xFFFFFFFF", withSurveyCount(0xFFFFFFFFu), damaged + "its survey count is -1"},
      {"survey count 0x80000000", withSurveyCount(0x80000000u), damaged + "its survey count is -2147483648"},
      // The surveys and windows that follow the well details are left over.
      {"survey count 0", withSurveyCount(0), " bytes follow its last record"},
      {"data after the last record", good + QByteArray(7, 'x'), damaged + "7 bytes follow its last record"},
  };
  // Each damaged file must be refused with a box and leave the surveys, well name, path, modified
  // flag, tracks and recent list unchanged.
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    QFile file(Path("damaged.cx1"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    text = AnswerBox();
    // Load waits for Idle() after the timer has answered the box.
    Load(Path("damaged.cx1"));
    EXPECT_TRUE(text->contains(c.says)) << text->toStdString();
    EXPECT_TRUE(text->startsWith("Exception cought while restoring " + Path("damaged.cx1"))) << text->toStdString();
    EXPECT_EQ(frame_->GetAllSurveyKeys(), (QList<int>{survey}));
    EXPECT_EQ(frame_->GetWellName(), "W");
    EXPECT_EQ(frame_->GetProjectFilePath(), Path("good.cx1"));
    EXPECT_TRUE(frame_->IsProjectModified());
    EXPECT_EQ(Tracks(survey), tracks);
    EXPECT_EQ(SettingsSingleton::Instance()->GetRecentFiles().value(0), Path("good.cx1"));
  }

  // The undamaged file still loads, in place of the open project.
  Load(Path("good.cx1"));
  // After the refusals, the good file still loads, replacing the unsaved name W and clearing the
  // modified flag.
  EXPECT_EQ(frame_->GetAllSurveyKeys(), (QList<int>{survey}));
  EXPECT_EQ(frame_->GetWellName(), "A/B:C");
  EXPECT_FALSE(frame_->IsProjectModified());
  EXPECT_EQ(Tracks(survey), tracks);
}

TEST_F(FrameProject, FailedSaveChangesNothing)
{
  BuildProject();
  SaveAs(Path("kept.cx1"));
  auto text = AnswerBox();
  // The parent folder does not exist, so the save fails; neither the project path nor the recent
  // list moves to the new name.
  SaveAs(Path("missing/folder/x.cx1"));
  EXPECT_TRUE(text->startsWith("Exception cought while saving " + Path("missing/folder/x.cx1"))) << text->toStdString();
  EXPECT_EQ(frame_->GetProjectFilePath(), Path("kept.cx1"));
  EXPECT_EQ(SettingsSingleton::Instance()->GetRecentFiles().value(0), Path("kept.cx1"));
}

TEST_F(FrameProject, SaverWritesTheStateCapturedAtTheCommand)
{
  const int survey = BuildProject();
  std::atomic<bool> release{false};
  std::atomic<bool> waiting{false};
  // The static hook runs on the saving thread and spins until the GUI thread sets release, so both
  // flags are atomics.
  ProjectSavingThread::BeforeWriteHook() = [&] {
    waiting = true;
    while (!release)
      QThread::msleep(5);
  };
  frame_->SaveProjectAs(Path("held.cx1"));
  // Once the worker is parked in the hook, the hide below falls between the command and the write.
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.load(); }, 10000));
  // A pending save keeps the busy count above zero.
  EXPECT_GT(frame_->GetBusyCount(), 0);
  // Hidden while the worker waits: the file keeps the earlier state.
  Window(survey)->FindCombinedViewWidget("GR")->hide();
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  // The hook is process-wide, so it is cleared before any later save could block on it.
  ProjectSavingThread::BeforeWriteHook() = nullptr;

  frame_->FindUserView(survey, "U");
  Load(Path("held.cx1"));
  // GR, hidden only after the command was given, must still be listed in Tracks().second after the
  // reload.
  EXPECT_TRUE(Tracks(survey).second.contains("GR"));
}

TEST_F(FrameProject, ProposedNameAndSuffixes)
{
  SettingsSingleton::Instance()->SetCx1Path(folder_.path());
  frame_->GetDataContainerWrapper().GetWriteAccess(true).SetWellName("A/B:C");
  // '/' and ':' in the well name become '-', and the proposal lies in the cx1 folder with no
  // suffix.
  EXPECT_EQ(frame_->ProposedProjectFileName(), QDir(folder_.path()).absolutePath() + "/A-B-C");
  // The suffix check is case-sensitive, so well.CX1 gets .cx1 appended.
  SaveAs(Path("well.CX1"));
  EXPECT_TRUE(QFile::exists(Path("well.CX1.cx1")));
  SaveAs(Path("plain"));
  EXPECT_TRUE(QFile::exists(Path("plain.cx1")));
  // A name that is only the suffix leaves no file called .cx1.
  SaveAs(Path(".cx1"));
  EXPECT_FALSE(QFile::exists(Path(".cx1")));
}

// A name typed without ".cx1" is completed; the file under the completed
// name is replaced only after a question answered Yes.
TEST_F(FrameProject, SaveAsAsksBeforeReplacingTheCompletedName)
{
  NewSurvey("S0");
  struct Case
  {
    const char* typed;
    const char* written;  // the completed name, a file before the save
    bool dialogAsks;  // completed by the dialog, which asks itself and stays open on No
    QMessageBox::StandardButton answer;
  };
  Case const cases[] = {
      {"well", "well.cx1", true, QMessageBox::No},
      {"well", "well.cx1", true, QMessageBox::Yes},
      // Completed after the dialog, which saw no such file.
      {"well.CX1", "well.CX1.cx1", false, QMessageBox::No},
      {"well.CX1", "well.CX1.cx1", false, QMessageBox::Yes},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::string(c.typed) + (c.answer == QMessageBox::Yes ? " replaced" : " kept"));
    QFile old(Path(c.written));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("the previous project");
    old.close();
    // An empty project path makes Save Project ask for a name through the file dialog the script
    // drives.
    frame_->SetProjectFilePath(QString());

    ShownBox question;
    ModalScript script;
    // The name is taken from outside the script's step: the dialog's own
    // question then comes while the script can still answer it.
    ModalScript::Step const pick = PickFiles(folder_.path(), {c.typed});
    // The first step defers the pick to a zero timer on the dialog and returns at once, so the
    // next step can answer the question that the pick raises.
    script.Then([pick](QWidget* dialog) { QTimer::singleShot(0, dialog, [pick, dialog] { pick(dialog); }); })
        .Then(cxtest::CloseBox(&question, c.answer));
    // On No, the dialog stays open after its own question, so one more step answers it with an
    // empty pick.
    if (c.dialogAsks && c.answer == QMessageBox::No)
      script.Then(PickFiles(folder_.path(), {}));
    Action("&Save Project")->trigger();
    // Waits until every step has been used and the window is idle; a step left over means an
    // expected modal never came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));

    // In every case, a question naming the completed file was shown, whether it came from the
    // dialog or after it.
    EXPECT_TRUE(question.text.contains(c.written)) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains("already exists")) << question.text.toStdString();
    if (c.answer == QMessageBox::No)
    {
      EXPECT_EQ(ReadFileBytes(Path(c.written)), "the previous project");
      EXPECT_TRUE(frame_->GetProjectFilePath().isEmpty());
    }
    else
    {
      EXPECT_TRUE(ReadFileBytes(Path(c.written)).startsWith("FILEFORMAT_MAGIC_WORD"));
      EXPECT_EQ(frame_->GetProjectFilePath(), Path(c.written));
    }
    // The name as typed is never written.
    EXPECT_FALSE(QFile::exists(Path(c.typed)));
  }
}

TEST_F(FrameProject, RecentFilesKeepTenNewestFirst)
{
  RecentFiles* recent = frame_->GetRecentFiles();
  ASSERT_NE(recent, nullptr);
  QStringList paths;
  // Twelve changes to a list that keeps ten: p0 and p1 fall off, and p11 is first.
  for (int i = 0; i < 12; ++i)
  {
    paths << Path(QString("p%1.cx1").arg(i));
    recent->AdjustForFileChange(paths.last());
  }
  QStringList stored = SettingsSingleton::Instance()->GetRecentFiles();
  ASSERT_EQ(stored.size(), 10);
  EXPECT_EQ(stored.first(), paths.last());
  // The third entry moves to the front; a relative spelling replaces it.
  QString const third = stored.at(2);
  // Newest first, the third entry is p9; with the folder as the current directory, its bare name
  // is a relative spelling of the same file.
  QDir::setCurrent(folder_.path());
  Write(QFileInfo(third).fileName(), "x");
  // The relative spelling goes to the front and the absolute p9 entry is removed, so the list
  // stays at ten.
  recent->AdjustForFileChange(QFileInfo(third).fileName());
  stored = SettingsSingleton::Instance()->GetRecentFiles();
  EXPECT_EQ(stored.size(), 10);
  EXPECT_EQ(stored.first(), QFileInfo(third).fileName());
  EXPECT_EQ(stored.count(third), 0);
  QAction* first = recent->GetActions().first();
  EXPECT_EQ(first->text(), QFileInfo(third).fileName());
  EXPECT_TRUE(first->isVisible());
  // Vanished files are culled at the start.
  recent->CullFileList();
  EXPECT_EQ(SettingsSingleton::Instance()->GetRecentFiles(), QStringList{QFileInfo(third).fileName()});
}

}  // namespace

namespace {

TEST_F(FrameProject, ClosingDuringASaveFinishesTheFile)
{
  BuildProject();
  frame_->SaveProjectAs(Path("closing.cx1"));
  // Destroying the window while the save is pending must still leave the complete file on disk by
  // the time reset returns.
  frame_.reset();
  ASSERT_TRUE(QFile::exists(Path("closing.cx1")));
  RestartFrame();
  Load(Path("closing.cx1"));
  EXPECT_EQ(frame_->GetWellName(), "A/B:C");
}

TEST_F(FrameProject, UnresolvableChannelsAreLeftOutWithOneWarning)
{
  const int survey = BuildProject();
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  COLUMN_WINDOW_Struct record;
  auto user = std::make_unique<USER_DATAVIEW_STRUCT>();
  user->view_name = "V";
  user->shown = true;
  // The pass has no channel 99, so one of V's two curves cannot be resolved.
  user->curves = {DataChannelIdentifier(pass, 0), DataChannelIdentifier(pass, 99)};
  record.view_records.push_back(std::move(user));
  auto missing = std::make_unique<VIEW_WIDGET_STRUCT>();
  // A view record the window cannot restore, named Nowhere.
  missing->object_name = "VIEW_WIDGET_ZONE_VIEW";
  missing->view_name = "Nowhere";
  record.view_records.push_back(std::move(missing));
  record.view_top = Depth(1000.0);
  record.view_bottom = Depth(1050.0);

  auto first = AnswerBox();
  auto second = std::make_shared<QString>();
  // AnswerBox's zero timer is queued first and answers the first box; polling for the second box
  // starts 50 ms after this timer fires, so the first box's text cannot land in second.
  QTimer::singleShot(0, [first, second] {
    // The second box opens once the first is answered.
    QTimer::singleShot(50, [second] { CloseBox(second); });
  });
  // Restores the hand-built record into the existing window; each problem must bring exactly one
  // box.
  frame_->RestoreColumnWindow(record, survey, *Window(survey));
  EXPECT_EQ(*first, "Unable to restore all channels of DataView named: V. Missing channels were left out.");
  EXPECT_TRUE(second->startsWith("Unable to restore ViewWidget named: Nowhere.")) << second->toStdString();
  UserDataView* view = frame_->FindUserView(survey, "V");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDataChannelIDs().size(), 1u);
  // The restored V is placed at the end of the track order.
  EXPECT_EQ(Tracks(survey).first.last(), "V");
}

}  // namespace

#include "display/column/ScreensManager.h"

#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>

namespace {

// Waits (up to `tries` times 10 ms) for the screen-name question, records the
// name it proposes and answers it with `name`.
void AnswerScreenName(QString const& name, std::shared_ptr<QString> const& proposal, int tries)
{
  auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
  if (!input)
  {
    // After the last try it gives up without a sign; the test's 500 tries allow about 5 s.
    if (tries > 0)
      QTimer::singleShot(10, [name, proposal, tries] { AnswerScreenName(name, proposal, tries - 1); });
    return;
  }
  *proposal = input->textValue();
  // The proposed name was recorded just above, before this types over it.
  input->setTextValue(name);
  input->accept();
}

// A fixture whose Build gives a window of four shown tracks in the order C, X, A, B.
class FrameScreens : public FrameProject
{
protected:
  int Build()
  {
    const int survey = NewSurvey("S0");
    // The curve order here gives the row C, X, A, B that the screen tests reorder.
    Import({Write("abc.las", LasFile(1000, 1100, 10, {"C", "X", "A", "B"}))});
    window_ = Window(survey);
    for (QString const& name : QStringList{"A", "B", "C", "X"})
      window_->FindCombinedViewWidget(name)->show();
    // Lets the splitter lay out the shown tracks before any widths are read.
    QTest::qWait(50);
    return survey;
  }

  // The named tracks in row order.
  QStringList Order(QStringList const& names) const
  {
    QStringList order;
    // Filters Tracks().first and keeps its order.
    for (QString const& track : Tracks(window_->GetSurveyKey()).first)
      if (names.contains(track))
        order << track;
    return order;
  }

  int Width(QString const& name) const
  {
    ScrollAreaWrapper* wrapper = window_->GetScrollAreaWrapper();
    QList<int> const sizes = wrapper->GetSplitter()->sizes();
    // Splitter index i matches index i of sizes; a name with no widget gives -1.
    for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
      if (wrapper->GetSplitterWidget(i)->GetBaseViewWidgetName() == name)
        return sizes.at(i);
    return -1;
  }

  ColumnWindow* window_ = nullptr;
};

TEST_F(FrameScreens, ManagerSavesReplacesListsAndDeletes)
{
  Build();
  ScreensManager dialog(window_);
  auto* list = dialog.findChild<QListWidget*>("lw_screens");
  auto* save = dialog.findChild<QPushButton*>("pb_save");
  auto* remove = dialog.findChild<QPushButton*>("pb_delete");
  ASSERT_TRUE(list && save && remove);

  // Answers the name question: records the proposal, types the name.
  auto answer = [](QString name, std::shared_ptr<QString> proposal) {
    // save->click() blocks in the name dialog's exec, so the answer is scheduled beforehand and
    // retried up to 500 times.
    QTimer::singleShot(0, [name, proposal] { AnswerScreenName(name, proposal, 500); });
  };
  auto proposal = std::make_shared<QString>();
  answer("alpha", proposal);
  save->click();
  EXPECT_EQ(*proposal, "Screen Name");
  answer("Zeta", proposal);
  save->click();
  ASSERT_EQ(list->count(), 2);
  // Zeta is listed before alpha, which matches ordering by character code, where capital letters
  // come first.
  EXPECT_EQ(list->item(0)->text(), "Zeta");
  list->setCurrentRow(1);
  answer("alpha", proposal);
  save->click();
  // With alpha as the current row, its name is proposed, and saving under it replaces the entry
  // instead of adding one.
  EXPECT_EQ(*proposal, "alpha");
  EXPECT_EQ(list->count(), 2);

  // Deleting the current screen keeps the current name.
  EXPECT_EQ(window_->GetScreenNames().second, "alpha");
  list->setCurrentRow(1);
  // Deleting alpha leaves only Zeta, but the window's current screen name stays alpha.
  remove->click();
  EXPECT_EQ(window_->GetScreenNames().first, (QList<QString>{"Zeta"}));
  EXPECT_EQ(window_->GetScreenNames().second, "alpha");
}

TEST_F(FrameScreens, ApplyingPlacesOrderWidthsAndVisibility)
{
  Build();
  // A, B, C applied to a row C, X, A, B gives A, B, C, X.
  auto screen = std::make_shared<ScreenEntries>(ScreenEntries{{"A", 100}, {"B", 0}, {"C", 50}});
  window_->GetScreensMap().AddScreen("S", screen);
  ASSERT_EQ(Order({"A", "B", "C", "X"}), (QStringList{"C", "X", "A", "B"}));
  window_->RestoreScreen("S");
  EXPECT_EQ(Order({"A", "B", "C", "X"}), (QStringList{"A", "B", "C", "X"}));
  EXPECT_TRUE(window_->FindCombinedViewWidget("B")->isHidden());
  // The splitter fills its width: the screen's widths keep their proportions.
  EXPECT_NEAR(Width("A"), 2 * Width("C"), 2);
  EXPECT_EQ(window_->GetScreenNames().second, "S");

  // A saved screen with a hidden track hides it again.
  window_->FindCombinedViewWidget("X")->hide();
  window_->SaveScreen("hidden X");
  window_->FindCombinedViewWidget("X")->show();
  window_->RestoreScreen("hidden X");
  EXPECT_TRUE(window_->FindCombinedViewWidget("X")->isHidden());

  // A track gone from the row: the widths follow the names; X, which the
  // screen does not name, keeps the width it has (in proportion, as the
  // splitter fills its width), none of B's.
  window_->DeleteCustomDataView("B");
  // The widget is deleted after its view is removed, so the screen now names a track that no
  // longer exists.
  delete window_->FindCombinedViewWidget("B");
  window_->FindCombinedViewWidget("X")->show();
  QTest::qWait(50);
  int const xWidth = Width("X");
  window_->RestoreScreen("S");
  EXPECT_EQ(Order({"A", "C", "X"}), (QStringList{"A", "C", "X"}));
  EXPECT_NEAR(Width("A"), 2 * Width("C"), 2);
  EXPECT_FALSE(window_->FindCombinedViewWidget("X")->isHidden());
  ASSERT_GT(Width("C"), 0);
  // The splitter scales the screen's units by one factor f, so Width(C) is 50f;
  // 50*Width(X)/Width(C) undoes f and must match X's width before the restore, within 3.
  EXPECT_NEAR(50.0 * Width("X") / Width("C"), xWidth, 3.0);
}

TEST_F(FrameScreens, SelectorAppliesOnlyTheUsersChoiceAndScreensAreSaved)
{
  Build();
  window_->SaveScreen("B");
  window_->SaveScreen("A");
  frame_->UpdateScreensCombobox();
  QComboBox* box = Selector("Screens Toolbar");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->count(), 2);
  // The selector shows the screen that was saved last.
  EXPECT_EQ(box->currentText(), "A");
  // Refilling the selector applies nothing; a user's choice does.
  window_->FindCombinedViewWidget("A")->hide();
  // Refilling the selector must not apply screen A, so A stays hidden.
  frame_->UpdateScreensCombobox();
  EXPECT_TRUE(window_->FindCombinedViewWidget("A")->isHidden());
  // Choosing B applies it, which shows A again because A was visible when B was saved.
  emit box->textActivated("B");
  EXPECT_FALSE(window_->FindCombinedViewWidget("A")->isHidden());
  EXPECT_EQ(window_->GetScreenNames().second, "B");

  SaveAs(Path("screens.cx1"));
  Load(Path("screens.cx1"));
  window_ = Window(frame_->GetAllSurveyKeys().first());
  // The names come back as A, B rather than in save order, and B is still the current screen.
  EXPECT_EQ(window_->GetScreenNames(), (std::pair<QList<QString>, QString>{{"A", "B"}, "B"}));
}

}  // namespace

#include "display/views/AutomaticDataView.h"

namespace {

TEST_F(FrameProject, UserTrackNamedLikeAnAutomaticTrackComesBackIntoItself)
{
  const int survey = NewSurvey("S0");
  // The user track exists before the import adds an automatic track with the same name.
  EXPECT_EQ(frame_->CreateUserDataView(survey, "GR"), "GR");
  Import({Write("gr.las", LasFile(1000, 1100, 10, {"GR", "SP"}))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  ColumnWindow* window = Window(survey);
  // The automatic GR is looked up by its object name, which tells it apart from the user track.
  ASSERT_NE(window->FindCombinedViewWidget(AutomaticDataView::OBJECT_NAME_, "GR"), nullptr);
  emit window->DataChannelDroppedOnUserDataView_Signal("GR", DataChannelIdentifier(pass, 0));
  emit window->DataChannelDroppedOnUserDataView_Signal("GR", DataChannelIdentifier(pass, 1));
  FillAreaDefinition fill;
  fill.curve_a = DataChannelIdentifier(pass, 0);
  fill.method = A_RIGHT_OF_VALUE;
  fill.value = 1.5f;
  frame_->SetAreaFillDefinitions(survey, "GR", {fill});
  SaveAs(Path("gr.cx1"));

  // Any box during the load is recorded and closed.
  auto boxes = std::make_shared<QStringList>();
  // Polls every 10 ms during the load; any box is recorded as a failure and accepted so the load
  // can go on.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    {
      boxes->append(box->text());
      box->accept();
    }
  });
  watcher.start(10);
  Load(Path("gr.cx1"));
  watcher.stop();
  EXPECT_TRUE(boxes->isEmpty()) << boxes->join(" | ").toStdString();
  window = Window(survey);
  UserDataView* user = frame_->FindUserView(survey, "GR");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetDataChannelIDs().size(), 2u);
  ASSERT_EQ(frame_->GetAreaFillDefinitions(survey, "GR").size(), 1u);
  EXPECT_EQ(frame_->GetAreaFillDefinitions(survey, "GR")[0].value, 1.5f);
  // Both tracks named GR exist after the load, and the user view has its own channels and fill
  // back.
  EXPECT_NE(window->FindCombinedViewWidget(AutomaticDataView::OBJECT_NAME_, "GR"), nullptr);
}

// The texts of a node's children, in tree order.
QStringList projecttestChildren(QTreeWidgetItem const* item)
{
  // A null item gives an empty list, so a path that was not found compares as having no children.
  QStringList texts;
  for (int i = 0; item != nullptr && i < item->childCount(); ++i)
    texts << item->child(i)->text(0);
  return texts;
}

// The node reached from the tree's project node by the given texts.
QTreeWidgetItem* projecttestNode(DataBrowserTree* tree, QStringList const& path)
{
  QTreeWidgetItem* item = tree->GetProjectItem();
  for (QString const& text : path)
  {
    QTreeWidgetItem* next = nullptr;
    // Takes the first child whose text matches; a text with no match makes the item null, and
    // later steps then stay null.
    for (int i = 0; item != nullptr && i < item->childCount() && next == nullptr; ++i)
      if (item->child(i)->text(0) == text)
        next = item->child(i);
    item = next;
  }
  return item;
}

TEST_F(FrameProject, LoadedProjectIsListedInTheDataBrowser)
{
  // With the browser open during the load, and opened only afterwards.
  for (bool const openBeforeLoad : {true, false})
  {
    SCOPED_TRACE(openBeforeLoad ? "browser open during the load" : "browser opened after the load");
    // Each round starts from an empty project.
    frame_->OnNewProject();
    const int survey = BuildProject();
    const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
    DataContainerWrapper& data = frame_->GetDataContainerWrapper();
    // Copies channel 0 into the survey's data storage and drops the copy on U, so U lists three
    // curves.
    const int stored = data.GetWriteAccess(false).CopyDataChannelToStorage(DataChannelIdentifier(pass, 0), survey);
    const DataChannelIdentifier storedId(survey, Survey::DATA_STORAGE_NAME_IDENTIFIER, stored);
    emit Window(survey)->DataChannelDroppedOnUserDataView_Signal("U", storedId);
    const QString storedName = data.GetReadAccess().GetStorageDataChannel(survey, stored).lock()->GetName();
    // An empty second survey, to check that a survey with no data still gets its nodes.
    NewSurvey("S1");
    const QString file = Path(openBeforeLoad ? "browser_open.cx1" : "browser_later.cx1");
    SaveAs(file);
    // Cleared before the load, so the tree can only show what the file brings back.
    frame_->OnNewProject();
    if (openBeforeLoad)
    {
      Action("&DataBrowser")->trigger();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_->GetDataBrowser()));
    }
    Load(file);
    if (!openBeforeLoad)
    {
      Action("&DataBrowser")->trigger();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_->GetDataBrowser()));
    }

    DataBrowserTree* tree = frame_->GetDataBrowser()->GetTree();
    EXPECT_EQ(projecttestChildren(tree->GetProjectItem()), (QStringList{"S0", "S1"}));
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0"})), (QStringList{"Log Data", "Data Storage", "Views"}));
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0", "Log Data"})), QStringList{"a.las"});
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0", "Log Data", "a.las"})), (QStringList{"GR", "SP"}));
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0", "Data Storage"})), QStringList{storedName});
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0", "Views", "User Views"})), QStringList{"U"});
    EXPECT_EQ(projecttestChildren(projecttestNode(tree, {"S0", "Views", "User Views", "U"})),
              (QStringList{"GR", "SP", storedName}));
    EXPECT_TRUE(projecttestChildren(projecttestNode(tree, {"S1", "Log Data"})).isEmpty());
    EXPECT_TRUE(projecttestChildren(projecttestNode(tree, {"S1", "Views", "User Views"})).isEmpty());
    // Closed so that the next round's trigger opens the browser again.
    frame_->GetDataBrowser()->close();
  }
}

}  // namespace
