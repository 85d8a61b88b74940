/*
 * Undoable depth shift: Execute emits the shift through the column window, then redraws. UnExecute
 * emits the negated shift, so a shift of +2 is undone by -2.
 */
#include "display/column/ShiftCommand.h"

#include "display/column/ColumnWindow.h"

ShiftCommand::ShiftCommand(Depth const& shift, DataChannelIdentifier const& channel, ColumnWindow* columnWindow)
  : shift_(shift), channel_(channel), column_window_(columnWindow)
{
}

void ShiftCommand::Execute()
{
  emit column_window_->ApplyShift_Signal(channel_, shift_);
  column_window_->RedrawAllViewWidgets();
}

void ShiftCommand::UnExecute()
{
  emit column_window_->ApplyShift_Signal(channel_, Depth(shift_ * -1.0));
  column_window_->RedrawAllViewWidgets();
}
