#pragma once

#include <QLabel>
#include <QPointF>

// The title of a track header. Dragging it reports the pointer's global
// position; releasing it reports the global row of the release.
class ScaleLabel : public QLabel
{
  Q_OBJECT

public:
  explicit ScaleLabel(QWidget* parent = nullptr);

signals:
  void MoveViewWidget_Signal(QPointF const& globalPosition);
  void MoveButtonReleased_Signal(int globalY);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
