/*
 * Drives and paints a spinner over the parent. Each timer timeout calls OnTimeOut, which advances
 * the angle and requests a repaint. Each paint covers the whole area in translucent white, then
 * draws the dots around the centre from the current angle.
 */
#include "model/widgets/BusyOverlay.h"

#include <QPainter>
#include <QTimer>

BusyOverlay::BusyOverlay(QWidget* parent, int period, double sizeFactor)
    : OverlayWidget(parent), timer_(std::make_unique<QTimer>()), period_(period),
      size_factor_(sizeFactor)
{
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFocusPolicy(Qt::NoFocus);
  setVisible(true);
  connect(timer_.get(), &QTimer::timeout, this, &BusyOverlay::OnTimeOut);
  timer_->start(period_);
}

BusyOverlay::~BusyOverlay() = default;

void BusyOverlay::OnTimeOut()
{
  // Wraps at 360, so eight ticks make one full turn: 315 goes to 0.
  angle_ = (angle_ + 45) % 360;
  update();
}

void BusyOverlay::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DrawSpinIndicator(&painter);
}

void BusyOverlay::DrawSpinIndicator(QPainter* painter)
{
  painter->fillRect(rect(), QColor(255, 255, 255, 200));

  const int side = qMin(width(), height());
  // Starts from the shorter side less 4 pixels: a 200 by 100 area with size factor 0.8 gives outer
  // 38, inner 29 and a dot offset of 4.
  const int outer = int(float((side - 4) * 0.5f) * size_factor_);
  const int inner = int(float(outer) * 0.78f);
  const int dot = (outer - inner) / 2;
  const QPoint centre((width() - 1) / 2, (height() - 1) / 2);

  painter->setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i)
  {
    QColor dotColor = color_;
    dotColor.setAlphaF(float(1.0 - 0.125 * i));
    painter->setBrush(dotColor);

    painter->save();
    painter->translate(centre);
    painter->rotate(angle_ - 45.0 * i);
    const double s = (1.0 - 0.0625 * i) * dot;
    // A circle of radius 2s centred at (-dot, -(inner + dot)).
    painter->drawEllipse(QRectF(-dot - 2 * s, -(inner + dot) - 2 * s, 4 * s, 4 * s));
    painter->restore();
  }
}
