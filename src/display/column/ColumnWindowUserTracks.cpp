// The column window's accessors of one user track's pens, scales and fills.
#include "display/column/ColumnWindow.h"

#include "display/views/UserDataView.h"
#include "project/SavedValues.h"

// Each setter marks the project (SavedStateChanged_Signal) only when the value
// that the project file keeps has changed.

void ColumnWindow::SetUserDataViewPen(QString const& trackName, DataChannelIdentifier const& channel,
                                      QPen const& pen)
{
  // An unknown track name does nothing and emits no signal.
  if (UserDataView* view = FindUserDataView(trackName)) {
    // The comparison is made before SetPen because the old pen is gone afterwards.
    bool const same = SavedValues::Same(view->GetPenFromDci(channel), pen);
    view->SetPen(channel, pen);
    if (!same)
      emit SavedStateChanged_Signal();
  }
}

// An unknown track name yields a default QPen.
QPen ColumnWindow::GetUserDataViewPen(QString const& trackName, DataChannelIdentifier const& channel) const
{
  if (UserDataView const* view = FindUserDataView(trackName))
    return view->GetPenFromDci(channel);
  return QPen();
}

void ColumnWindow::SetUserDataViewScaleInterval(QString const& trackName, DataChannelIdentifier const& channel,
                                                Interval const& scale)
{
  if (UserDataView* view = FindUserDataView(trackName)) {
    // This setter makes no comparison and emits on every call that finds the track.
    view->SetScaleInterval(channel, scale);
    emit SavedStateChanged_Signal();
  }
}

std::vector<FillAreaDefinition> const& ColumnWindow::GetAreaFillDefinitions(QString const& trackName) const
{
  if (UserDataView const* view = FindUserDataView(trackName))
    return view->GetFillAreaDefinitions();
  // A static empty vector keeps the returned reference valid for an unknown track name.
  static std::vector<FillAreaDefinition> const none;
  return none;
}

void ColumnWindow::SetAreaFillDefinitions(QString const& trackName, std::vector<FillAreaDefinition> const& fills)
{
  if (UserDataView* view = FindUserDataView(trackName)) {
    // The comparison is made before the fills are replaced, for the same reason as the pen setter.
    bool const same = SavedValues::SameAll(view->GetFillAreaDefinitions(), fills);
    view->SetFillAreaDefinitions(fills);
    if (!same)
      emit SavedStateChanged_Signal();
  }
}
