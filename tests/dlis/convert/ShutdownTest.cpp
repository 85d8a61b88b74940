#include "ConvertFixture.h"
#include "MessageBoxWatcher.h"

#include "dlis/DlisQuestionBox.h"
#include "dlis/convert/DlisExportingThread.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace converttest;

namespace {

// A depth frame whose fourth frame-data record is four bytes too long: the
// data pass asks its length question.
std::string LongRecordFile(QTemporaryDir const& dir) {
  File file;
  Frame f = DepthFrame("A", 10, 1, 3);
  file.frames = {f};
  dlistest::FileBuilder builder;
  AddLogicalFile(builder, file);
  builder.AddRecord(false, 0, Bytes().obname(1, 0, "A").uvari(4).raw(RowBytes(f, {13, 3}) + "XXXX").str());
  return dlistest::WriteFile(dir.filePath("long.dlis").toStdString(), builder.Finish());
}

std::unique_ptr<DlisExportingThread> Job(QTemporaryDir const& dir, std::string const& path) {
  const DlisExportingThread::SelectionMap selection{{"A", {{1, 0, "DEPT_A"}, {1, 0, "GR"}}}};
  return std::make_unique<DlisExportingThread>(nullptr, QString::fromStdString(path), dir.path(), selection,
                                               ExportResolutionSettings{0, QString()}, IntervalSelection_Struct{});
}

}  // namespace

// Deleting a job whose question waits for the GUI thread: the waiting
// destructor serves the question, so destruction ends.
TEST(ConversionShutdown, DestructorServesAPendingQuestion) {
  QTemporaryDir dir;
  const std::string path = LongRecordFile(dir);
  DlisQuestionBox::Install();
  MessageBoxWatcher watcher;
  auto job = Job(dir, path);
  job->start();
  job.reset();
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts[0].startsWith("IFLR FDATA length differs from logical record length."));
}

// Once the application is about to quit the question is answered No
// without a box, and the job reports the reader's error.
TEST(ConversionShutdown, NoQuestionOnceTheApplicationQuits) {
  QTemporaryDir dir;
  const std::string path = LongRecordFile(dir);
  DlisQuestionBox::Install();
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
  QCoreApplication::exec();  // emits aboutToQuit
  MessageBoxWatcher watcher;
  auto job = Job(dir, path);
  QSignalSpy spy(job.get(), &DlisExportingThread::resultReady);
  job->start();
  job->wait();
  ASSERT_TRUE(spy.count() == 1 || spy.wait(10000));
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_TRUE(spy.at(0).at(1).toString().startsWith("ERROR: IFLR FDATA length differs from logical record length."))
      << spy.at(0).at(1).toString().toStdString();
  EXPECT_TRUE(watcher.texts.isEmpty());
  DlisQuestionBox::Install();  // asks again for the tests that follow
}
