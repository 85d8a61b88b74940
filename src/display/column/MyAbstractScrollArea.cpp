/*
 * Turns scroll-area events into signals for a listener: Ctrl+wheel, showing and scrolling are all
 * emitted. Only a wheel turned without Ctrl reaches the base class.
 */
#include "display/column/MyAbstractScrollArea.h"

#include <QGuiApplication>
#include <QWheelEvent>

MyAbstractScrollArea::MyAbstractScrollArea(QWidget* parent) : QAbstractScrollArea(parent) {}

void MyAbstractScrollArea::wheelEvent(QWheelEvent* event)
{
  if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
    emit OnScrollZoomEvent_Signal(event);
    // Returning here keeps the base class from also scrolling on a zoom gesture.
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

void MyAbstractScrollArea::showEvent(QShowEvent* event)
{
  // The base handling runs first, so the area is already shown when the signal fires.
  QAbstractScrollArea::showEvent(event);
  emit OnShowEvent_Signal();
}

void MyAbstractScrollArea::scrollContentsBy(int dx, int dy)
{
  emit OnscrollContentsBy_Signal(dx, dy);
}
