#pragma once

#include "model/widgets/OverlayWidget.h"

#include <QColor>

#include <memory>

class QPainter;
class QTimer;

// A busy spinner over its parent: eight dots on a circle, each one eighth more
// transparent and one sixteenth smaller than the one before, turned by 45
// degrees at every timer tick. Visible from construction until deleted.
class BusyOverlay : public OverlayWidget
{
  Q_OBJECT

public:
  // `period` is the time between ticks in milliseconds; `sizeFactor` the size
  // of the spinner as a fraction of the covered area.
  BusyOverlay(QWidget* parent, int period, double sizeFactor);
  ~BusyOverlay() override;

public slots:
  void OnTimeOut();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawSpinIndicator(QPainter* painter);

  QColor color_ = Qt::black;
  int angle_ = 0;  // degrees, a multiple of 45 in [0, 360)
  std::unique_ptr<QTimer> timer_;
  int period_;
  double size_factor_;
};
