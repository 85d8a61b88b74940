#pragma once

#include "model/widgets/BusyOverlay.h"

#include <QObject>
#include <QPointer>

// A counted handle on one busy spinner shared by all running jobs: the first
// live wrapper creates the spinner over its widget, the last one to go deletes
// it. Create and destroy wrappers on the GUI thread only (a job's wrapper is
// usually deleted through deleteLater after its thread has finished).
class BusyOverlayWrapper : public QObject
{
public:
  // The arguments are those of BusyOverlay; they are used only when no
  // spinner exists yet.
  BusyOverlayWrapper(QWidget* parent, int period, double sizeFactor);
  ~BusyOverlayWrapper() override;

private:
  static int reference_counter_;
  // Guarded: the spinner is a child of the covered widget and dies with it,
  // possibly while wrappers are still alive.
  static QPointer<BusyOverlay> overlay_pointer_;
};
