#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every message box that opens while it lives: records its text and
// closes it with its default (or escape) button.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible() || box->property("cx_seen").toBool()) continue;
        box->setProperty("cx_seen", true);
        texts << box->text();
        box->done(QMessageBox::No);
      }
    });
    timer_.start();
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// Runs `action` once the event loop of a modal dialog is running.
inline void WhenModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}
