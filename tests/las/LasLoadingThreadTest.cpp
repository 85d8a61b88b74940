// The loading thread reads on a real worker thread and reports once, queued.
#include "las/LasLoadingThread.h"

#include "LasTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lastest;

namespace {

// Receives the result on the test's thread and records what arrived.
class Receiver : public QObject
{
  Q_OBJECT

public:
  void OnResult(int surveyKey, std::shared_ptr<LASFile> file, QString const& filename, bool success,
                QString const& message, DisableToken token)
  {
    ++calls;
    this->surveyKey = surveyKey;
    this->file = std::move(file);
    this->filename = filename;
    this->success = success;
    this->message = message;
    tokenDisabledInSlot = token.IsDisabled();
    onReceiverThread = QThread::currentThread() == thread();
    emit Handled();
  }

signals:
  void Handled();

public:
  int calls = 0;
  int surveyKey = -1;
  std::shared_ptr<LASFile> file;
  QString filename;
  bool success = false;
  QString message;
  bool tokenDisabledInSlot = false;
  bool onReceiverThread = false;
};

// Runs one loading thread for the path and waits for its queued result.
void Load(QString const& path, Receiver& receiver, DisableToken const& owner)
{
  auto* thread = new LasLoadingThread(nullptr, 7, path, owner);
  QObject::connect(thread, &LasLoadingThread::resultReady, &receiver, &Receiver::OnResult);
  // The spy's event loop delivers the queued result on this thread.
  QSignalSpy handled(&receiver, &Receiver::Handled);
  thread->start();
  EXPECT_TRUE(handled.wait(60000));
  delete thread;  // waits for run() to return
}

}  // namespace

TEST(LasLoadingThread, ReportsALoadedFileQueuedWithTheTokenCopy)
{
  Fixtures fixtures;
  const QString path = QString::fromStdString(fixtures.Write(F1));
  DisableToken owner;
  Receiver receiver;
  Load(path, receiver, owner);
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_TRUE(receiver.success);
  EXPECT_TRUE(receiver.message.isEmpty());
  ASSERT_TRUE(receiver.file);
  EXPECT_EQ(receiver.file->GetDepthVector().size(), 3u);
  EXPECT_EQ(receiver.filename, path);
  EXPECT_EQ(receiver.surveyKey, 7);
  EXPECT_TRUE(receiver.tokenDisabledInSlot);
  EXPECT_TRUE(receiver.onReceiverThread);
  EXPECT_FALSE(owner.IsDisabled());  // every copy is gone with the thread and the call
}

TEST(LasLoadingThread, ReportsFailuresAsRichTextMessages)
{
  Fixtures fixtures;
  const QString missing = QString::fromStdString(fixtures.Path("missing.las"));
  const QString oldVersion =
      QString::fromStdString(fixtures.Write(Replace(F1, "VERS.   2.0", "VERS.   1.2"), "v12.las"));
  struct Case
  {
    QString path;
    QString message;
  };
  const Case cases[] = {
      {missing, "Exception cought while importing " + missing +
                    ":<BR>Error Msg: No such file or directory<BR>Filepath: " + missing},
      {oldVersion, "Exception cought while importing " + oldVersion + ":<BR>Unknown Version: 1.2"},
  };
  for (Case const& c : cases)
  {
    DisableToken owner;
    Receiver receiver;
    Load(c.path, receiver, owner);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_FALSE(receiver.success);
    EXPECT_FALSE(receiver.file);
    EXPECT_EQ(receiver.message, c.message);
    EXPECT_EQ(receiver.filename, c.path);
  }
}

#include "LasLoadingThreadTest.moc"
