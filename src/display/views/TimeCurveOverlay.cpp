/*
 * Draws a time-log channel as a button: a thick line in the channel's pen between two circles,
 * with a vertical tick where the average falls within the value range. While hovered, the colour
 * turns to its complementary hue. Each hover also rewrites the tooltip with the average and
 * deviation. A click copies the channel's samples and times into new shared series and opens them
 * in a separate chart window parented to the button.
 */
#include "display/views/TimeCurveOverlay.h"

#include "display/views/XYChart.h"
#include "model/LogPassProperties.h"
#include "model/TimeLog.h"
#include "model/TimeLogDataChannel.h"
#include "model/core/Corevantis.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TimeCurveOverlay::TimeCurveOverlay(QWidget* parent, std::weak_ptr<TimeLogDataChannel const> channel)
  : QPushButton(parent), time_curve_(channel)
{
  // Mouse tracking and the hover attribute make Qt send the enter and leave events that switch the
  // hover colour.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover, true);
  UpdateToolTip();
  connect(this, &QPushButton::clicked, this, &TimeCurveOverlay::OnClicked);
}

void TimeCurveOverlay::mouseMoveEvent(QMouseEvent* event)
{
  // The track under the button keeps tracking the pointer.
  event->ignore();
}

void TimeCurveOverlay::UpdateToolTip()
{
  setToolTip(QStringLiteral("Average value: %1, Standard Deviation: %2")
               .arg(Corevantis::FloatTypeToString(time_curve_.GetAverageValue(), 2, false),
                    Corevantis::FloatTypeToString(time_curve_.GetStandardDeviation(), 2, false)));
}

void TimeCurveOverlay::enterEvent(QEnterEvent*)
{
  // Written again on each visit, in the number format of the moment.
  UpdateToolTip();
  hovered_ = true;
  update();
}

void TimeCurveOverlay::leaveEvent(QEvent*)
{
  hovered_ = false;
  update();
}

void TimeCurveOverlay::paintEvent(QPaintEvent*)
{
  static int const THICKNESS_PX = height() / 2;
  int const T = THICKNESS_PX;
  int const W = width();
  int const H = height();

  QPen pen;
  if (auto channel = time_curve_.GetDataChannel().lock())
    pen = channel->GetLogPassProperties().pen;
  if (hovered_) {
    QColor const colour = pen.color().toHsv();
    // An achromatic colour reports hue -1 and takes 180; any other turns half way round, e.g. 300
    // becomes 120.
    int const hue = colour.hsvHue() < 0 ? 180 : (colour.hsvHue() + 180) % 360;
    pen.setColor(QColor::fromHsv(hue, colour.hsvSaturation(), colour.value(), 255));
  }
  pen.setWidth(T);

  QPainter painter(this);
  painter.setPen(pen);
  painter.drawLine(T, H / 2, W - T, H / 2);
  painter.drawEllipse(QRect(T / 2, T / 2, T, T));
  painter.drawEllipse(QRect(static_cast<int>(W - 1.5 * T), T / 2, T, T));

  Interval const range = time_curve_.GetMinMax();
  double const average = time_curve_.GetAverageValue();
  if (range.max - range.min > 0.00001 && std::isfinite(average)) {
    // The tick's x is the average's fraction of the range times the width, less half the pen
    // width; e.g. range 0 to 10, average 2.5, width 200 and T 8 give 50 - 4 = 46.
    int const xa = static_cast<int>(W * (average - range.min) / (range.max - range.min)) - T / 2;
    painter.drawLine(xa, 0, xa, H);
  }
}

std::vector<float> TimeCurveOverlay::ChartTimes(std::vector<double> const& times)
{
  std::vector<float> result(times.size());
  bool narrowingMoves = false;
  for (std::size_t i = 0; i < times.size(); ++i) {
    result[i] = static_cast<float>(times[i]);
    if (std::isfinite(times[i]) && std::fabs(static_cast<double>(result[i]) - times[i]) > 0.001)
      narrowingMoves = true;
  }
  // Once any time moves, every time becomes its offset from the first; e.g. 1000000.0004 and
  // 1000000.0011 both narrow to 1000000, the second moving by more than 0.001, so the series
  // becomes 0 and about 0.0007.
  if (narrowingMoves) {
    double const t0 = times.front();
    for (std::size_t i = 0; i < times.size(); ++i)
      result[i] = static_cast<float>(times[i] - t0);
  }
  return result;
}

void TimeCurveOverlay::OnClicked()
{
  auto values = std::make_shared<std::vector<float>>();
  auto times = std::make_shared<std::vector<float>>();
  HeaderRow info;
  if (auto channel = time_curve_.GetDataChannel().lock()) {
    // A gone channel still opens a chart, with empty series and a blank header row.
    values->assign(channel->begin(), channel->end());
    *times = ChartTimes(channel->GetTime());
    info = channel->GetCurveInfo();
  }
  auto* chart = new XYChart(this, times, values, QStringLiteral("Time Log"), QStringLiteral("Time"), info.mnemonic,
                            QStringLiteral("sec"), info.unit, false, Qt::Window);
  chart->show();
}
