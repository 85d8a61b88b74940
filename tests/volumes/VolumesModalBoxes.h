#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace volumestest {

// Answers the modal windows that a call opens: each time one is active it is
// recorded and closed (message boxes with their default button, other dialogs
// by `onDialog`, or rejected). Create it before the call; it stops when
// destroyed.
class ModalAnswerer
{
public:
  struct Seen
  {
    QString title;
    QString text;
    QWidget* widget;
  };

  explicit ModalAnswerer(std::function<void(QDialog*)> onDialog = {}) : on_dialog_(std::move(onDialog))
  {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  std::vector<Seen> const& GetSeen() const { return seen_; }

private:
  void Answer()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_)
      return;
    last_ = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen_.push_back({box->windowTitle(), box->text(), box});
      QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
      return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      seen_.push_back({dialog->windowTitle(), QString(), dialog});
      if (on_dialog_)
        on_dialog_(dialog);
      QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }
  }

  std::function<void(QDialog*)> on_dialog_;
  QTimer timer_;
  QPointer<QWidget> last_;
  std::vector<Seen> seen_;
};

}  // namespace volumestest
