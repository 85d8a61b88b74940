#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace cxtest {

// What a question box showed: "title|text", and its default button's text.
struct AskedQuestion
{
  QString question;
  QString defaultButton;
};

// Presses OK of the shown dialog; a question box that follows is noted in
// `asked` (when given) and answered with the button of the text `answer`.
// Returns the dialog's result code, -1 while the dialog stays open.
inline int PressOkAnswering(QDialog& dialog, QString const& answer, AskedQuestion* asked = nullptr)
{
  dialog.setResult(-1);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
      return;
    if (asked != nullptr)
    {
      asked->question = box->windowTitle() + "|" + box->text();
      if (box->defaultButton() != nullptr)
        asked->defaultButton = box->defaultButton()->text();
    }
    for (QAbstractButton* button : box->buttons())
      if (button->text() == answer)
        button->click();
  });
  poll.start(10);
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  return dialog.isVisible() ? -1 : dialog.result();
}

}  // namespace cxtest
