/*
 * Undoable depth stretch, replayed through the column window's stretch signal and followed by a
 * redraw of every view.
 */
#include "display/column/StretchCommand.h"

#include "display/column/ColumnWindow.h"

StretchCommand::StretchCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel, Depth const& from,
                               Depth const& to, Depth const& anchor)
  : column_window_(columnWindow), channel_(channel), from_(from), to_(to), anchor_(anchor)
{
}

void StretchCommand::Execute()
{
  emit column_window_->ApplyStretch_Signal(channel_, from_, to_, anchor_);
  // The redraw comes after the emit, so the views paint the channel with its new depths.
  column_window_->RedrawAllViewWidgets();
}

void StretchCommand::UnExecute()
{
  emit column_window_->ApplyStretch_Signal(channel_, to_, from_, anchor_);
  column_window_->RedrawAllViewWidgets();
}
