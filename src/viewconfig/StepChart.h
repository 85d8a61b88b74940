#pragma once

#include "display/views/BaseChart.h"

#include <QColor>

// A histogram drawn as a step outline over the bin centres, with a translucent
// band over the x range that the current colour scale covers.
class StepChart : public BaseChart
{
  Q_OBJECT

public:
  StepChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle, QString const& yTitle,
            QString const& xUnit, QString const& yUnit, bool equalScale, float overlayLow, float overlayHigh,
            Qt::WindowFlags flags);

  // Replaces the band's bounds (x data units) and schedules a repaint.
  void AddOverlay(float low, float high);
  float GetOverlayLow() const { return overlay_low_; }
  float GetOverlayHigh() const { return overlay_high_; }

  static QColor const OVERLAY_COLOR;

  // The band over the whole plotting height, clipped to the x axis; nothing
  // when a bound is not finite.
  void DrawOverlay(QPainter& painter);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  float overlay_low_;
  float overlay_high_;
};
