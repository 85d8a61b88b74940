/*
 * Exercises the main window's LAS import commands with files written to the test folder. The file
 * picker is answered by ModalScript steps, and the tests check the busy count, the spinner, the
 * pass list, the stored LAS path and the messages the reader shows. Loads run on threads, so tests
 * poll Idle before they look at results. The fixture helpers (NewSurvey, Import, Items, Stage,
 * Write) set up and read back the survey state.
 */
#include "FrameDataSupport.h"

#include "model/TimeLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using cxtest::AnswerText;
using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::LasFile;
using cxtest::ModalScript;
using cxtest::PickFiles;
using cxtest::ShownBox;

// Uses FrameDataTest unchanged; the empty class only gives these tests their own suite name.
class FrameImport : public FrameDataTest
{
};

TEST_F(FrameImport, SeveralFilesShareOneSpinnerUntilTheLastHasLoaded)
{
  NewSurvey("S");
  const QStringList names = {Write("a.las", LasFile(1000, 1100, 10, {"GR"})),
                             Write("b.las", LasFile(1000, 1200, 10, {"CCL"})),
                             Write("c.las", LasFile(900, 1100, 10, {"TEMP"}))};
  // A different stored path, so the later check shows that the picker's folder replaced it.
  SettingsSingleton::Instance()->SetLasPath("/nowhere");
  ModalScript script;
  script.Then(PickFiles(folder_.path(), names));
  Action("Add LAS File to Survey")->trigger();
  // Right after the command: one spinner for the three jobs.
  EXPECT_EQ(frame_->findChildren<BusyOverlay*>().size(), 1);
  // One busy mark per file, all raised before the command returns.
  EXPECT_EQ(frame_->GetBusyCount(), 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  EXPECT_EQ(Items("Passes").size(), 3);
  // Unordered because the three loads may finish in any order.
  EXPECT_THAT(Items("Passes"), ::testing::UnorderedElementsAre("a.las", "b.las", "c.las"));
  EXPECT_EQ(QFileInfo(SettingsSingleton::Instance()->GetLasPath()), QFileInfo(folder_.path()));
  // The loading threads are gone once the frame is idle.
  EXPECT_TRUE(frame_->findChildren<LasLoadingThread*>().isEmpty());
}

TEST_F(FrameImport, NothingWithoutSurveyOrFile)
{
  SettingsSingleton::Instance()->SetLasPath("/stored");
  {
    // No survey: no dialog at all.
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {}));
    Action("Add LAS File to Survey")->trigger();
    // Lets a dialog queued for later appear before the step count is checked.
    QApplication::processEvents();
    // One step left: without a survey the command opened no picker.
    EXPECT_EQ(script.Remaining(), 1u);
  }
  NewSurvey("S");
  {
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {}));
    Action("Add LAS File to Survey")->trigger();
    // The picker appeared, and an empty list of names ended it without files.
    EXPECT_EQ(script.Remaining(), 0u);
  }
  // Choosing no file leaves the stored LAS path as it was.
  EXPECT_EQ(SettingsSingleton::Instance()->GetLasPath(), "/stored");
  EXPECT_TRUE(Items("Passes").isEmpty());
  EXPECT_TRUE(Idle());
}

TEST_F(FrameImport, FilesTheReaderOrTheStepCheckRefuse)
{
  const int survey = NewSurvey("S");
  struct Case
  {
    QString name;
    QString message;  // the whole text, or its end when `endsWith`
    bool endsWith;
    bool added;
  };
  // The file is still added, but with a notice, as the first case expects.
  const QString stepZero = Write("step0.las", LasFile(1000, 1010, 1, {"GR"}, "0"));
  // Read with its CR line ends as its LF original: fewer rows than announced.
  const QString shortRows = Stage("las/sample_2.0_universal_newline.las");
  const QString revised = Stage("las/sample_rev.las");
  // Only the first case adds a pass; the other two are refused. Each case shows one untitled,
  // parentless box.
  const Case cases[] = {
      {stepZero,
       "NOTICE: LAS File has STEP == 0. It has been resampled to fixed depth steps to be compatible with Corevantis",
       false, true},
      {shortRows, ":<BR>Expected number of data-rows: 81   Actual rows read: 3", true, false},
      {revised, "Exception cought while importing " + Path(revised) + ":<BR>Unknown Version: 1.2", false, false},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name.toStdString());
    // Passes are counted per case because every case imports into the same survey.
    const qsizetype before = frame_->GetDepthLogNames(survey).size();
    ShownBox shown;
    Import({c.name}, {CloseBox(&shown)});
    EXPECT_EQ(shown.title, "");
    EXPECT_FALSE(shown.hasParent);
    if (c.endsWith)
    {
      // Only the ending is fixed, because the message begins with the file path, as the revised
      // case shows.
      EXPECT_THAT(shown.text.toStdString(), ::testing::EndsWith(c.message.toStdString()));
    }
    else
    {
      EXPECT_EQ(shown.text, c.message);
    }
    EXPECT_EQ(frame_->GetDepthLogNames(survey).size(), before + (c.added ? 1 : 0));
  }
  EXPECT_EQ(Items("Passes"), QStringList{"step0.las"});
}

TEST_F(FrameImport, SameFileTwiceAddsItOnceButMarksTheProject)
{
  const int survey = NewSurvey("S");
  const QString name = Write("a.las", LasFile(1000, 1100, 10, {"GR"}));
  Import({name});
  // Gives the project a file name and a title, so the second import's effect on the title can be
  // seen.
  frame_->SetProjectFilePath(folder_.filePath("Well A.cx1"));
  frame_->SetCorevantisTitle(false);
  Import({name});
  EXPECT_EQ(frame_->GetDepthLogNames(survey), QList<QString>{"a.las"});
  // The asterisk after the bracketed project name marks the project as modified, even though no
  // pass was added.
  EXPECT_TRUE(frame_->windowTitle().startsWith("[Well A.cx1]*"));
  // No duplicate channel with a "_#1" suffix was made.
  EXPECT_FALSE(Tracks(survey).first.contains("GR_#1"));
}

TEST_F(FrameImport, ATimeLogStaysOutOfThePassSelector)
{
  const int survey = NewSurvey("S");
  Import({Stage("las/column/timelog.las")});
  // Loading the time log asked exactly one recording-depth question.
  EXPECT_EQ(DepthQuestions(), 1);
  EXPECT_TRUE(Items("Passes").isEmpty());
  const QList<QString> hashes = frame_->GetTimeLogIdentifierHashes(survey);
  ASSERT_EQ(hashes.size(), 1);
  // The frame hands out a weak pointer; lock returns null if the log is gone.
  const std::shared_ptr<TimeLog const> log = frame_->GetTimeLog(LogPassIdentifier(survey, hashes.first())).lock();
  ASSERT_NE(log, nullptr);
  // A cancelled recording-depth question leaves the log at 0 m.
  EXPECT_EQ(log->GetLogDepth().GetValue_metric(), 0.0);
}

TEST_F(FrameImport, NewSurveyAsksForANameThenForFiles)
{
  struct Case
  {
    QString name;
    bool cancel;
    bool created;
  };
  // An empty name gets a warning box and no survey. A cancelled dialog creates nothing, whatever
  // its text. A valid name creates the survey and goes straight on to the file picker.
  const Case cases[] = {{"", false, false}, {"ignored", true, false}, {"A", false, true}};
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name.toStdString());
    const qsizetype before = frame_->GetAllSurveyKeys().size();
    ShownBox shown;
    ModalScript script;
    script.Then(AnswerText(c.name, c.cancel));
    if (c.name.isEmpty())
      script.Then(CloseBox(&shown));
    if (c.created)
      script.Then(PickFiles(folder_.path(), {}));
    Action("&New Survey")->trigger();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(frame_->GetAllSurveyKeys().size(), before + (c.created ? 1 : 0));
    if (c.name.isEmpty())
    {
      EXPECT_EQ(shown.title, "Empty survey name");
      EXPECT_EQ(shown.text, "Please enter valid survey name");
      EXPECT_FALSE(shown.hasParent);
    }
  }
  // Only the survey named "A" was created across the three cases.
  EXPECT_EQ(Items("Survey"), QStringList{"A"});
}

// While files load, keys aimed at the main window do nothing; afterwards they
// work again.
TEST_F(FrameImport, KeysAreIgnoredWhileFilesLoad)
{
  NewSurvey("S");
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  const QString name = Write("a.las", LasFile(0, 3000, 0.1, {"GR", "CCL", "TEMP"}));
  QAction* zoom = Action("Zoom to Horizontal Interval [Z]");
  {
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {name}));
    Action("Add LAS File to Survey")->trigger();
  }
  // The load must still be running when the keys arrive, or the test would prove nothing.
  ASSERT_GT(frame_->GetBusyCount(), 0);
  // The file dialog took the activation; give it back at once, without
  // running the event loop.
  QApplication::setActiveWindow(frame_.get());
  int dialogs = 0;
  {
    ModalScript script;
    script.Then([&](QWidget* widget) {
      ++dialogs;
      static_cast<QDialog*>(widget)->reject();
    });
    // Z would check the zoom action and the New shortcut would open the survey-name dialog;
    // neither may act while the frame is busy.
    QTest::keyClick(frame_.get(), Qt::Key_Z);
    QTest::keySequence(frame_.get(), QKeySequence::New);
    EXPECT_FALSE(zoom->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  }
  EXPECT_EQ(dialogs, 0);
  // The New shortcut made no second survey.
  EXPECT_EQ(frame_->GetAllSurveyKeys().size(), 1);
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  // Once idle, the same key checks zoom, which shows that the earlier silence came from the load.
  QTest::keyClick(frame_.get(), Qt::Key_Z);
  EXPECT_TRUE(zoom->isChecked());
}

TEST_F(FrameImport, DeletingTheSurveyDuringALoadDropsTheResult)
{
  const int keep = NewSurvey("Keep");
  Import({Write("keep.las", LasFile(1000, 1100, 10, {"GR"}))});
  const int doomed = NewSurvey("Doomed");
  {
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {Write("big.las", LasFile(0, 3000, 0.1, {"GR", "CCL"}))}));
    Action("Add LAS File to Survey")->trigger();
  }
  // The survey is deleted while its big file is still loading; the load's result must then be
  // dropped.
  frame_->OnSurveyDeleted(doomed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  // Lets a late queued result land before the checks.
  QTest::qWait(50);
  EXPECT_EQ(frame_->GetAllSurveyKeys(), QList<int>{keep});
  EXPECT_EQ(frame_->GetDepthLogNames(keep), QList<QString>{"keep.las"});
  EXPECT_EQ(Items("Survey"), QStringList{"Keep"});
  // The current survey falls back to the one that is left.
  EXPECT_EQ(*frame_->GetCurrentSurveyKey(), keep);
  EXPECT_TRUE(WindowShown(keep));
  EXPECT_EQ(Items("Passes"), QStringList{"keep.las"});
}

}  // namespace
