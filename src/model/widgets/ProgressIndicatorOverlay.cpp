/*
 * Polls a shared progress counter on a timer and paints its description and percentage, centred
 * and bold, over translucent white. The counter is held weakly, so the overlay does not keep it
 * alive. Each tick copies both values into members and requests a repaint, and painting reads only
 * those members.
 */
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QPainter>
#include <QTimer>

ProgressIndicatorOverlay::ProgressIndicatorOverlay(QWidget* parent, int period, int fontSize,
                                                   std::weak_ptr<ProgressCounter const> counter)
    : OverlayWidget(parent), timer_(std::make_unique<QTimer>()), period_(period),
      font_size_(fontSize), counter_(std::move(counter))
{
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFocusPolicy(Qt::NoFocus);
  setVisible(true);
  connect(timer_.get(), &QTimer::timeout, this, &ProgressIndicatorOverlay::OnTimeOut);
  timer_->start(period_);
}

ProgressIndicatorOverlay::~ProgressIndicatorOverlay() = default;

void ProgressIndicatorOverlay::OnTimeOut()
{
  const std::shared_ptr<ProgressCounter const> counter = counter_.lock();
  if (!counter)
    return;
  std::tie(description_, percent_) = counter->GetProgress();
  update();
}

// With description "Loading" and 42 this gives "Loading \n 42 %", including the spaces around the
// line break.
QString ProgressIndicatorOverlay::GetText() const
{
  // One call, so that a "%2" in the description is not replaced.
  return QStringLiteral("%1 \n %2 %").arg(description_, QString::number(percent_));
}

void ProgressIndicatorOverlay::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DrawSpinIndicator(painter);
}

void ProgressIndicatorOverlay::DrawSpinIndicator(QPainter& painter)
{
  painter.fillRect(rect(), QColor(255, 255, 255, 200));
  // save and restore keep the bold, resized font from outliving this drawing.
  painter.save();
  QFont font = painter.font();
  font.setPointSize(font_size_);
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, GetText());
  painter.restore();
}
