// Unsaved work is never dropped without a question, and a project saved,
// opened and saved again gives the same bytes.
#include "FrameDataSupport.h"

#include "app/ProjectThreads.h"
#include "app/RecentFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSessionManager>
#include <QSplitter>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using namespace cxtest;

namespace {

// The ways a project is left: each runs with the modal boxes answered by the
// script; `picks` is the step for the open dialog that Open Project shows.
enum class Leave
{
  Close,
  Exit,
  NewProject,
  OpenProject,
  RecentFile,
};

class FrameUnsavedWork : public FrameDataTest
{
protected:
  void SaveAs(QString const& name)
  {
    ASSERT_TRUE(frame_->SaveProjectAs(name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  }

  // A saved project "p.cx1" with survey S0, then a survey S1 added: modified.
  void ModifiedProject()
  {
    NewSurvey("S0");
    SaveAs(Path("p.cx1"));
    ASSERT_FALSE(frame_->IsProjectModified());
    saved_ = ReadFileBytes(Path("p.cx1"));
    NewSurvey("S1");
    ASSERT_TRUE(frame_->IsProjectModified());
  }

  QStringList SurveyNames() const
  {
    QStringList names;
    for (int key : frame_->GetAllSurveyKeys())
      names << frame_->GetDataContainerWrapper().GetReadAccess().GetSurveyName(key);
    return names;
  }

  // Takes the path with the script inside the application's loop, as a user
  // does (closing ends that loop); waits until every step ran and no job is left.
  void Run(Leave leave, ModalScript& script)
  {
    QTimer::singleShot(0, frame_.get(), [&] {
      switch (leave)
      {
      case Leave::Close: frame_->close(); break;
      case Leave::Exit: Action("E&xit")->trigger(); break;
      case Leave::NewProject: Action("New Project")->trigger(); break;
      case Leave::OpenProject: Action("&Open Project")->trigger(); break;
      case Leave::RecentFile:
        for (QAction* action : frame_->GetRecentFiles()->GetActions())
          if (action->data().toString() == Path("other.cx1"))
            action->trigger();
        break;
      }
      QCoreApplication::exit(0);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
    QTest::qWait(20);
  }

  QByteArray saved_;
};

TEST_F(FrameUnsavedWork, EveryWayOutAsksAndDoesWhatTheAnswerSays)
{
  char const* const names[] = {"close", "E&xit", "New Project", "Open Project", "Recent Files"};
  for (Leave const leave : {Leave::Close, Leave::Exit, Leave::NewProject, Leave::OpenProject, Leave::RecentFile})
  {
    for (QMessageBox::StandardButton const answer : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
    {
      SCOPED_TRACE(std::string(names[static_cast<int>(leave)]) + " answered " +
                   (answer == QMessageBox::Save ? "Save" : answer == QMessageBox::Discard ? "Discard" : "Cancel"));
      // A fresh window; another project to open, then the modified one.
      frame_.reset();
      for (QString const& name : QDir(folder_.path()).entryList(QDir::Files))
        QFile::remove(Path(name));
      RestartFrame();
      NewSurvey("Other");
      SaveAs(Path("other.cx1"));
      frame_->ClearProject();
      ModifiedProject();

      ShownBox question;
      ModalScript script;
      script.Then(CloseBox(&question, answer));
      bool const goesOn = answer != QMessageBox::Cancel;
      if (goesOn && leave == Leave::OpenProject)
        script.Then(PickFiles(folder_.path(), {"other.cx1"}));
      Run(leave, script);

      EXPECT_EQ(question.text, "Save changes to the project?");
      // Saved only on Save; the file is never touched otherwise.
      if (answer == QMessageBox::Save)
        EXPECT_NE(ReadFileBytes(Path("p.cx1")), saved_);
      else
        EXPECT_EQ(ReadFileBytes(Path("p.cx1")), saved_);
      bool const closes = leave == Leave::Close || leave == Leave::Exit;
      EXPECT_EQ(frame_->isVisible(), !(goesOn && closes));
      if (!goesOn)
      {
        EXPECT_EQ(SurveyNames(), (QStringList{"S0", "S1"}));
        EXPECT_TRUE(frame_->IsProjectModified());
      }
      else if (leave == Leave::NewProject)
      {
        EXPECT_TRUE(SurveyNames().isEmpty());
      }
      else if (!closes)
      {
        EXPECT_EQ(SurveyNames(), QStringList{"Other"});
      }
    }
  }
}

TEST_F(FrameUnsavedWork, SaveAsksForANameWhenTheProjectHasNone)
{
  NewSurvey("S0");
  ASSERT_TRUE(frame_->IsProjectModified());
  ModalScript script;
  script.Then(CloseBox(nullptr, QMessageBox::Save)).Then(PickFiles(folder_.path(), {"named.cx1"}));
  Action("New Project")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
  EXPECT_FALSE(ReadFileBytes(Path("named.cx1")).isEmpty());
  EXPECT_TRUE(frame_->GetAllSurveyKeys().isEmpty());

  // Cancelling the name keeps everything.
  NewSurvey("S1");
  ModalScript cancelled;
  cancelled.Then(CloseBox(nullptr, QMessageBox::Save)).Then(PickFiles(folder_.path(), {}));
  frame_->SetProjectFilePath(QString());
  EXPECT_FALSE(frame_->close());
  EXPECT_EQ(cancelled.Remaining(), 0u);
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_EQ(SurveyNames(), QStringList{"S1"});
}

TEST_F(FrameUnsavedWork, AFailedSaveKeepsTheProgramOpenWithTheData)
{
  ModifiedProject();
  // The project's folder is gone: the save cannot succeed.
  frame_->SetProjectFilePath(Path("gone/p.cx1"));
  ShownBox failure;
  ModalScript script;
  script.Then(CloseBox(nullptr, QMessageBox::Save)).Then(CloseBox(&failure));
  Action("E&xit")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));
  EXPECT_TRUE(failure.text.contains("does not exist")) << failure.text.toStdString();
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_EQ(SurveyNames(), (QStringList{"S0", "S1"}));
  EXPECT_TRUE(frame_->IsProjectModified());
}

TEST_F(FrameUnsavedWork, AnUnmodifiedProjectIsNeverAskedAbout)
{
  NewSurvey("S0");
  SaveAs(Path("p.cx1"));
  // A question would be answered Cancel and counted.
  int asked = 0;
  ModalScript script;
  script.Then([&asked](QWidget* box) {
    ++asked;
    CloseBox(nullptr, QMessageBox::Cancel)(box);
  });
  Action("New Project")->trigger();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(frame_->GetAllSurveyKeys().isEmpty());
  EXPECT_FALSE(frame_->IsProjectModified());
}

TEST_F(FrameUnsavedWork, SaveOpenSaveGivesTheSameBytes)
{
  // Three passes sharing track names, imported against the order of their
  // keys, so that a reload in key order would list the channels otherwise.
  QStringList names{"a.las", "b.las", "c.las"};
  // Each file describes its curves in its own words.
  auto described = [](QByteArray text, QByteArray const& file) {
    for (QByteArray const curve : {"GR", "CALI", "SP"})
      text.replace(".API : " + curve + "\n", ".API : " + curve + " of " + file + "\n");
    return text;
  };
  Write("a.las", described(LasFile(1000, 1100, 10, {"GR", "CALI"}), "a"));
  Write("b.las", described(LasFile(1050, 1150, 5, {"GR", "CALI", "SP"}), "b"));
  Write("c.las", described(LasFile(990, 1080, 10, {"CALI", "SP"}), "c"));
  auto key = [this](QString const& name) {
    return QCryptographicHash::hash(Path(name).toUtf8(), QCryptographicHash::Md5);
  };
  std::sort(names.begin(), names.end(), [&](QString const& a, QString const& b) { return key(a) > key(b); });
  const int survey = NewSurvey("S0");
  for (QString const& name : names)
    Import({name});
  // Tracks of several widths.
  QSplitter* splitter = Window(survey)->GetScrollAreaWrapper()->GetSplitter();
  ASSERT_NE(splitter, nullptr);
  QList<int> sizes = splitter->sizes();
  for (qsizetype i = 0; i < sizes.size(); ++i)
    if (sizes[i] > 0)
      sizes[i] = 60 + 17 * static_cast<int>(i);
  splitter->setSizes(sizes);
  QTest::qWait(20);
  // A second survey is the current one: the first one's window is not shown
  // after the reload.
  NewSurvey("S1");
  SaveAs(Path("p.cx1"));
  QByteArray const first = ReadFileBytes(Path("p.cx1"));

  LoadFresh(Path("p.cx1"));
  SaveAs(Path("p.cx1"));
  QByteArray const second = ReadFileBytes(Path("p.cx1"));
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
}

// Requests to leave that come while the save started by the question runs
// (a second close, the session ending) neither ask nor save again; the first
// close ends the program once its save is done.
TEST_F(FrameUnsavedWork, ASecondCloseDuringTheSaveIsIgnored)
{
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  ModifiedProject();
  std::atomic<int> saves{0};
  std::atomic<bool> release{false};
  // Only the first save waits, so that a second one would show, not hang.
  ProjectSavingThread::BeforeWriteHook() = [&] {
    if (++saves == 1)
      while (!release)
        QThread::msleep(5);
  };
  ShownBox again;
  ModalScript script;
  script.Then(CloseBox(nullptr, QMessageBox::Save)).Then(CloseBox(&again, QMessageBox::Save));
  bool asked = false;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (saves.load() != 1 || asked)
      return;
    asked = true;
    frame_->close();
    emit qApp->commitDataRequest(*manager);
    release = true;
  });
  during.start(10);
  QTimer::singleShot(0, frame_.get(), [&] {
    frame_->close();
    QCoreApplication::exit(0);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  during.stop();
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 60000));
  ProjectSavingThread::BeforeWriteHook() = nullptr;

  EXPECT_TRUE(asked);
  EXPECT_TRUE(again.text.isEmpty()) << again.text.toStdString();
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_EQ(saves.load(), 1);
  EXPECT_FALSE(frame_->isVisible());
  EXPECT_NE(ReadFileBytes(Path("p.cx1")), saved_);
  EXPECT_FALSE(frame_->IsProjectModified());
}

// The end of the desktop session asks as closing does, through the slot the
// session manager's request reaches; the program itself stays open, since the
// session ends it.
TEST_F(FrameUnsavedWork, EndingTheSessionAsks)
{
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  for (QMessageBox::StandardButton const answer : {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save})
  {
    SCOPED_TRACE(answer == QMessageBox::Save ? "Save" : answer == QMessageBox::Discard ? "Discard" : "Cancel");
    frame_->ClearProject();
    ModifiedProject();
    ShownBox question;
    ModalScript script;
    script.Then(CloseBox(&question, answer));
    emit qApp->commitDataRequest(*manager);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 0 && Idle(); }, 60000));

    EXPECT_EQ(question.text, "Save changes to the project?");
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(SurveyNames(), (QStringList{"S0", "S1"}));
    if (answer == QMessageBox::Save)
    {
      EXPECT_NE(ReadFileBytes(Path("p.cx1")), saved_);
      EXPECT_FALSE(frame_->IsProjectModified());
    }
    else
    {
      EXPECT_EQ(ReadFileBytes(Path("p.cx1")), saved_);
      EXPECT_TRUE(frame_->IsProjectModified());
    }
  }
  // Nothing to lose: no question.
  emit qApp->commitDataRequest(*manager);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
