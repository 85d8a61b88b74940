#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

// A small frameless message that fades in at a corner of the screen or of a
// widget, stays for the display time and fades out, without taking the
// keyboard focus. Created hidden; showing it again repeats the cycle.
class PopUpMessage : public QWidget
{
  Q_OBJECT

public:
  // `displayTime` in milliseconds, counted from the start of the fade-in.
  PopUpMessage(int displayTime, QString const& text, QWidget* parent);

  // Starts the 500 ms fade-in and the display timer.
  void show();

public slots:
  // Shows the message 36 pixels inside the bottom-right corner of the
  // available area of its screen.
  void ShowDesktopCorner();
  // Shows the message in the top-right corner of the given widget's geometry.
  void ShowWindowCorner(QWidget const* widget);
  // Starts the 1000 ms fade-out.
  void hideAnimation();
  // Hides the message once it has faded out completely.
  void hide();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QLabel label_;
  QGridLayout layout_;
  QPropertyAnimation animation_;
  QTimer timer_;
  int display_time_;
};
