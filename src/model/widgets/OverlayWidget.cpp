/*
 * Keeps a translucent widget sized to and stacked above its parent by filtering the parent's
 * resize and child-added events. Whenever its own parent changes, it moves that filter from the
 * old parent to the new one.
 */
#include "model/widgets/OverlayWidget.h"

#include <QEvent>
#include <QResizeEvent>

OverlayWidget::OverlayWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  if (parent != nullptr)
    NewParent();
}

void OverlayWidget::NewParent()
{
  QWidget* parent = parentWidget();
  if (parent == nullptr)
    return;
  // The resize and raise cover the state before any filtered event arrives.
  parent->installEventFilter(this);
  resize(parent->size());
  raise();
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == parent())
  {
    if (event->type() == QEvent::Resize)
      resize(static_cast<QResizeEvent*>(event)->size());
    else if (event->type() == QEvent::ChildAdded)
      raise();
  }
  return QWidget::eventFilter(watched, event);
}

bool OverlayWidget::event(QEvent* event)
{
  if (event->type() == QEvent::ParentAboutToChange)
  {
    if (parent() != nullptr)
      parent()->removeEventFilter(this);
  }
  else if (event->type() == QEvent::ParentChange)
  {
    NewParent();
  }
  return QWidget::event(event);
}
