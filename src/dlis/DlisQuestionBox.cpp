#include "dlis/DlisQuestionBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace {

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
  if (app == nullptr || QCoreApplication::closingDown() || qobject_cast<QApplication*>(app) == nullptr)
    return DlisLengthQuestion::Answer::No;
  if (QThread::currentThread() == app->thread()) return ShowBox(text);
  DlisLengthQuestion::Answer answer = DlisLengthQuestion::Answer::No;
  QMetaObject::invokeMethod(
      app, [&answer, &text] { answer = ShowBox(text); }, Qt::BlockingQueuedConnection);
  return answer;
}

void DlisQuestionBox::Install() { DlisLengthQuestion::InstallAsker(&DlisQuestionBox::Ask); }
