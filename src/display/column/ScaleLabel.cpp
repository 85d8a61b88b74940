/*
 * A track header title that passes mouse drags and releases on as signals carrying global
 * positions.
 */
#include "display/column/ScaleLabel.h"

#include "display/views/SaturatingCast.h"

#include <QMouseEvent>

ScaleLabel::ScaleLabel(QWidget* parent) : QLabel(parent)
{
  setMinimumWidth(1);
}

void ScaleLabel::mouseMoveEvent(QMouseEvent* event)
{
  emit MoveViewWidget_Signal(event->globalPosition());
}

void ScaleLabel::mouseReleaseEvent(QMouseEvent* event)
{
  emit MoveButtonReleased_Signal(SaturatingCast::Truncate(event->globalPosition().y()));
}
