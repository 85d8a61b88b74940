#pragma once

#include "display/views/TimeCurve.h"

#include <QPushButton>

// A time-log channel shown in a curve track as a bar at its log's recording
// depth spanning its value range; a click opens a chart of the channel against
// time. The track places and shows it.
class TimeCurveOverlay : public QPushButton
{
  Q_OBJECT

public:
  TimeCurveOverlay(QWidget* parent, std::weak_ptr<TimeLogDataChannel const> channel);

  TimeCurve& GetTimeCurve() { return time_curve_; }
  TimeCurve const& GetTimeCurve() const { return time_curve_; }
  bool IsHovered() const { return hovered_; }

  // The chart's time series: the times narrowed to float, or, when narrowing
  // would move a time by more than 1 ms, the times after the first.
  static std::vector<float> ChartTimes(std::vector<double> const& times);

public slots:
  void OnClicked();

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void UpdateToolTip();

  TimeCurve time_curve_;
  bool hovered_ = false;
};
