/*
 * Keeps one static count and one guarded pointer for all wrappers, so the spinner lives from the
 * first wrapper's construction to the last one's destruction, unless its widget destroys it first.
 */
#include "model/widgets/BusyOverlayWrapper.h"

int BusyOverlayWrapper::reference_counter_ = 0;
QPointer<BusyOverlay> BusyOverlayWrapper::overlay_pointer_;

BusyOverlayWrapper::BusyOverlayWrapper(QWidget* parent, int period, double sizeFactor)
    : QObject(nullptr)
{
  if (reference_counter_++ == 0)
    overlay_pointer_ = new BusyOverlay(parent, period, sizeFactor);
}

BusyOverlayWrapper::~BusyOverlayWrapper()
{
  if (--reference_counter_ == 0 && overlay_pointer_)
  {
    delete overlay_pointer_.data();
    overlay_pointer_.clear();
  }
}
