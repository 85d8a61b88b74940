#pragma once

#include <QAbstractScrollArea>
#include <QWheelEvent>

class QShowEvent;

// The scroll area of a column window. Its vertical scroll bar stands for the
// position of the visible depth range inside the total range, so it never moves
// pixels itself: scrolling, Ctrl+wheel and showing are reported as signals and
// the column window moves its depth window.
class MyAbstractScrollArea : public QAbstractScrollArea
{
  Q_OBJECT

public:
  explicit MyAbstractScrollArea(QWidget* parent = nullptr);

signals:
  void OnScrollZoomEvent_Signal(QWheelEvent* event);
  void OnscrollContentsBy_Signal(int dx, int dy);
  void OnShowEvent_Signal();

protected:
  // With Ctrl held the wheel zooms (reported only); otherwise it scrolls.
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Reports the move; the viewport is not scrolled.
  void scrollContentsBy(int dx, int dy) override;
};
