/*
 * Answers the data pass's length question with a modal Yes, Yes to All or No box. Ask shows it on
 * the GUI thread, blocking a calling worker until it is answered; without a widget application, or
 * while quitting, it answers No unseen. Install registers Ask and arms the quit flag.
 */
#include "dlis/DlisQuestionBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace {

// Set once the application is about to quit: from then on nobody is left to
// answer, and a worker waiting for a box would hold up the shutdown.
std::atomic<bool> quitting{false};

bool Quitting() { return quitting.load() || QCoreApplication::closingDown(); }

DlisLengthQuestion::Answer ShowBox(std::string const& text) {
  const QMessageBox::StandardButton button =
      QMessageBox::question(nullptr, QStringLiteral("Parse Warning"), QString::fromStdString(text),
                            QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
  if (button == QMessageBox::Yes) return DlisLengthQuestion::Answer::Yes;
  if (button == QMessageBox::YesToAll) return DlisLengthQuestion::Answer::YesToAll;
  return DlisLengthQuestion::Answer::No;
}

}  // namespace

DlisLengthQuestion::Answer DlisQuestionBox::Ask(std::string const& text) {
  QCoreApplication* app = QCoreApplication::instance();
  // qobject_cast fails for a plain QCoreApplication, which has no widgets to show.
  if (app == nullptr || Quitting() || qobject_cast<QApplication*>(app) == nullptr)
    return DlisLengthQuestion::Answer::No;
  // A blocking queued call from the GUI thread itself would deadlock, so that thread shows the box
  // directly.
  if (QThread::currentThread() == app->thread()) return ShowBox(text);
  DlisLengthQuestion::Answer answer = DlisLengthQuestion::Answer::No;
  // Quitting is checked again on the GUI thread, since the quit may begin while the call waits in
  // the queue.
  QMetaObject::invokeMethod(
      app, [&answer, &text] { answer = Quitting() ? DlisLengthQuestion::Answer::No : ShowBox(text); },
      Qt::BlockingQueuedConnection);
  return answer;
}

void DlisQuestionBox::Install() {
  DlisLengthQuestion::InstallAsker(&DlisQuestionBox::Ask);
  quitting = false;
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] { quitting = true; });
}
