/*
 * Swallows key and shortcut events aimed at a guarded widget's tree while a busy count is
 * positive. Installed on the application object, the filter sees each event before its target
 * does. Raise and Lower move the count, and IsGuarded walks the target's parent chain, stopping at
 * the first dialog it meets.
 */
#include "app/BusyInputFilter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

BusyInputFilter::BusyInputFilter(QWidget* guarded) : guarded_(guarded)
{
  QCoreApplication::instance()->installEventFilter(this);
}

BusyInputFilter::~BusyInputFilter()
{
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

void BusyInputFilter::Raise()
{
  ++busyCount_;
}

void BusyInputFilter::Lower()
{
  if (busyCount_ > 0)
    --busyCount_;
}

bool BusyInputFilter::IsGuarded(QObject const* object) const
{
  for (QObject const* current = object; current != nullptr; current = current->parent())
  {
    if (current == guarded_)
      return true;
    // A dialog keeps its keys even when the main window is its parent.
    if (qobject_cast<QDialog const*>(current) != nullptr)
      return false;
  }
  return false;
}

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* event)
{
  // A guarded widget that was destroyed leaves the QPointer null, which turns filtering off.
  if (busyCount_ <= 0 || !guarded_)
    return false;
  switch (event->type())
  {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      if (IsGuarded(watched))
      {
        event->accept();
        // Returning true consumes the event, so neither the target nor the shortcut system sees
        // it.
        return true;
      }
      return false;
    default:
      return false;
  }
}
