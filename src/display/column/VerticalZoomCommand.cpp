/*
 * Undoable vertical zoom. Execute sets the column window's visible depth interval to the new
 * range, and UnExecute sets it back to the old one.
 */
#include "display/column/VerticalZoomCommand.h"

#include "display/column/ColumnWindow.h"

VerticalZoomCommand::VerticalZoomCommand(GenericInterval<Depth> const& oldInterval,
                                         GenericInterval<Depth> const& newInterval, ColumnWindow* columnWindow)
  : old_interval_(oldInterval), new_interval_(newInterval), column_window_(columnWindow)
{
}

void VerticalZoomCommand::Execute()
{
  column_window_->SetVisibleDepthInterval(new_interval_);
}

void VerticalZoomCommand::UnExecute()
{
  column_window_->SetVisibleDepthInterval(old_interval_);
}
