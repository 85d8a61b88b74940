/*
 * Checks that a frame length question raised while a worker thread reads data is shown as a
 * message box on the GUI thread. The worker reads a file whose two frame data records each carry
 * four extra bytes. Meanwhile the GUI thread pumps events, and a 20 ms timer checks the visible
 * box and clicks Yes to All, which must answer both records.
 */
#include "DlisFileMaker.h"
#include "dlis/DLIS_File.h"
#include "dlis/DlisQuestionBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace dlistest;

namespace {

// A worker's data pass meets two records four bytes too long; the box appears
// on the GUI thread and Yes to All ends the questions.
TEST(DlisQuestionBox, WorkerAsksTheGuiThread) {
  QTemporaryDir dir;
  const std::vector<ChannelSpec> channels = {{"I"}, {"V"}};
  FileBuilder builder;
  builder.AddRecord(true, 3, ChannelSet(channels)).AddRecord(true, 4, FrameSet("A", channels));
  // The four extra bytes make this record longer than its frame data of two FSINGL values, which
  // is what raises the question.
  builder.AddRecord(false, 0, FrameData("A", 1, Fsingls({1, 10}) + "XXXX"));
  builder.AddRecord(false, 0, FrameData("A", 2, Fsingls({2, 20}) + "XXXX"));
  const std::string path = WriteFile(dir.filePath("long.dlis").toStdString(), builder.Finish());

  DlisQuestionBox::Install();
  std::atomic<bool> done{false};
  std::string error;
  std::size_t rows = 0;
  std::thread worker([&] {
    try {
      DLIS_File file(path);
      file.ReadData({{"A", file.GetChannelOBNAMEs("A")}});
      rows = file.GetLogData().at("A")[1].size();
    } catch (std::exception const& e) {
      error = e.what();
    }
    done = true;
  });

  int boxes = 0;
  QTimer timer;
  // Runs on the GUI thread; a second box here would mean Yes to All did not cover the second long
  // record.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr || !box->isVisible()) continue;
      ++boxes;
      EXPECT_EQ(box->windowTitle(), "Parse Warning");
      EXPECT_TRUE(box->text().startsWith("IFLR FDATA length differs from logical record length. Proceed? ( Frame Sequence: 1"));
      EXPECT_EQ(box->buttons().size(), 3);
      box->button(QMessageBox::YesToAll)->click();
    }
  });
  timer.start(20);
  QElapsedTimer guard;
  guard.start();
  while (!done && guard.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  timer.stop();
  worker.join();
  // Resets the asker so that later tests in the same process do not reach the GUI box.
  DlisLengthQuestion::InstallAsker(nullptr);
  EXPECT_EQ(error, "");
  EXPECT_EQ(rows, 2u);
  EXPECT_EQ(boxes, 1);
}

}  // namespace
