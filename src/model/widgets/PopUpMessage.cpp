/*
 * Builds a frameless tool window that shows without taking focus: a bold white label on a rounded,
 * translucent blue panel. show fades it in and starts the display timer, and the timeout runs
 * hideAnimation. The animation's finished signal calls hide after both fades, and hide hides the
 * window only once the opacity is zero.
 */
#include "model/widgets/PopUpMessage.h"

#include <QPainter>
#include <QScreen>

PopUpMessage::PopUpMessage(int displayTime, QString const& text, QWidget* parent)
    : QWidget(parent), display_time_(displayTime)
{
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);

  animation_.setTargetObject(this);
  animation_.setPropertyName("windowOpacity");
  connect(&animation_, &QAbstractAnimation::finished, this, &PopUpMessage::hide);

  label_.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label_.setStyleSheet(QStringLiteral(
      "QLabel { color : white; margin-top: 6px;margin-bottom: 6px;margin-left: 10px;"
      "margin-right: 10px; }"));
  layout_.addWidget(&label_, 0, 0);
  setLayout(&layout_);

  connect(&timer_, &QTimer::timeout, this, &PopUpMessage::hideAnimation);

  QFont font = label_.font();
  font.setWeight(QFont::Bold);
  font.setPointSize(13);
  label_.setFont(font);
  label_.setText(text);
  adjustSize();
}

void PopUpMessage::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 255, 180));
  // Inset by 5 pixels on each side with 10-pixel corner radii, leaving a transparent margin around
  // the panel.
  painter.drawRoundedRect(QRect(5, 5, width() - 10, height() - 10), 10, 10, Qt::AbsoluteSize);
}

void PopUpMessage::ShowDesktopCorner()
{
  QScreen const* desktop = screen();
  if (desktop == nullptr)
    return show();
  const QRect available = desktop->availableGeometry();
  const int w = width();
  const int h = height();
  // With the available area at the origin and 1920 by 1040 in size, a 300 by 60 message goes to
  // (1584, 944).
  setGeometry(available.right() - 35 - w, available.bottom() - 35 - h, w, h);
  show();
}

void PopUpMessage::ShowWindowCorner(QWidget const* widget)
{
  if (widget == nullptr)
    return show();
  const QRect corner = widget->geometry();
  const int w = width();
  const int h = height();
  setGeometry(corner.right() - w, corner.top(), w, h);
  show();
}

void PopUpMessage::show()
{
  // Starting from zero opacity keeps the window from appearing fully opaque before the first
  // animation step.
  setWindowOpacity(0.0);
  animation_.setDuration(500);
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  QWidget::show();
  animation_.start();
  timer_.start(display_time_);
}

void PopUpMessage::hideAnimation()
{
  // The timer repeats, so without stopping it the fade-out would restart every display period.
  timer_.stop();
  animation_.setDuration(1000);
  animation_.setStartValue(1.0);
  animation_.setEndValue(0.0);
  animation_.start();
}

void PopUpMessage::hide()
{
  if (windowOpacity() == 0.0)
    QWidget::hide();
}
