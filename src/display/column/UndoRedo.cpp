/*
 * Keeps two stacks of shared commands. Inserting a command pushes it on the undo stack and empties
 * the redo stack. Undo calls UnExecute and moves the top command to the redo stack, and Redo calls
 * Execute and moves it back. Each change emits whether undo and redo are available. A batch is
 * recorded as one BatchCommand that counts the commands pushed since StartBatch and is placed
 * after them.
 */
#include "display/column/UndoRedo.h"

#include "display/column/BatchCommand.h"
#include "display/column/ColumnWindow.h"
#include "display/column/HorizontalZoomCommand.h"
#include "display/column/ShiftCommand.h"
#include "display/column/StretchCommand.h"
#include "display/column/VerticalZoomCommand.h"

UndoRedo::UndoRedo(ColumnWindow* columnWindow)
{
  // Forwarded to the column window's signal of the same name, so its listeners see every
  // availability change.
  connect(this, &UndoRedo::UpdateUndoRedoStatus_Signal, columnWindow, &ColumnWindow::UpdateUndoRedoStatus_Signal);
}

void UndoRedo::InsertVerticalZoomCommand(ColumnWindow* columnWindow, GenericInterval<Depth> const& oldInterval,
                                         GenericInterval<Depth> const& newInterval)
{
  // Each Insert method drops the change while recording is suspended.
  if (IsRecordingSuspended())
    return;
  std::shared_ptr<BaseCommand> command = std::make_shared<VerticalZoomCommand>(oldInterval, newInterval, columnWindow);
  InsertCommand(command);
}

void UndoRedo::InsertHorizontalZoomCommand(ColumnWindow* columnWindow, QString const& viewName,
                                           DataChannelIdentifier const& channel, Interval const& oldScale,
                                           Interval const& newScale, QString const& viewKind)
{
  if (IsRecordingSuspended())
    return;
  std::shared_ptr<BaseCommand> command =
    std::make_shared<HorizontalZoomCommand>(viewName, channel, oldScale, newScale, columnWindow, viewKind);
  InsertCommand(command);
}

void UndoRedo::InsertShiftCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel,
                                  Depth const& shift)
{
  if (IsRecordingSuspended())
    return;
  std::shared_ptr<BaseCommand> command = std::make_shared<ShiftCommand>(shift, channel, columnWindow);
  InsertCommand(command);
}

void UndoRedo::InsertStretchCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel,
                                    Depth const& from, Depth const& to, Depth const& anchor)
{
  if (IsRecordingSuspended())
    return;
  std::shared_ptr<BaseCommand> command = std::make_shared<StretchCommand>(columnWindow, channel, from, to, anchor);
  InsertCommand(command);
}

void UndoRedo::InsertCommand(std::shared_ptr<BaseCommand>& command)
{
  undo_list_.push_back(command);
  // A new change discards the redo branch. After this, undo is always available and redo never is,
  // hence the fixed flags.
  redo_list_.clear();
  emit UpdateUndoRedoStatus_Signal(true, false);
}

void UndoRedo::StartBatch()
{
  if (IsRecordingSuspended())
    return;
  batch_start_ = static_cast<int>(undo_list_.size());
  batch_open_ = true;
}

void UndoRedo::StopBatch()
{
  if (!batch_open_)
    return;
  batch_open_ = false;
  if (IsRecordingSuspended())
    return;
  // Undo and redo inside the batch may have shortened the list below its start.
  int const count = static_cast<int>(undo_list_.size()) - batch_start_;
  // Example: a batch started at 3 entries and stopped at 5 entries counts 2. If undos inside the
  // batch left 2 entries, the count is -1 and is clamped to 0.
  std::shared_ptr<BaseCommand> command = std::make_shared<BatchCommand>(this, count > 0 ? count : 0);
  InsertCommand(command);
}

void UndoRedo::Undo()
{
  if (undo_list_.empty())
    return;
  std::shared_ptr<BaseCommand> command = undo_list_.back();
  undo_list_.pop_back();
  // The command leaves the undo stack before UnExecute runs and reaches the redo stack only
  // afterwards.
  command->UnExecute();
  redo_list_.push_back(command);
  emit UpdateUndoRedoStatus_Signal(!undo_list_.empty(), !redo_list_.empty());
}

void UndoRedo::Redo()
{
  if (redo_list_.empty())
    return;
  std::shared_ptr<BaseCommand> command = redo_list_.back();
  redo_list_.pop_back();
  command->Execute();
  undo_list_.push_back(command);
  emit UpdateUndoRedoStatus_Signal(!undo_list_.empty(), !redo_list_.empty());
}

void UndoRedo::BatchUndo(int count)
{
  // Repeats single steps. Once the stack is empty, the remaining steps return at once, so a count
  // larger than the stack does nothing more.
  for (int i = 0; i < count; ++i)
    Undo();
}

void UndoRedo::BatchRedo(int count)
{
  for (int i = 0; i < count; ++i)
    Redo();
}

void UndoRedo::UpdateButtons()
{
  emit UpdateUndoRedoStatus_Signal(UndoAvailable(), RedoAvailable());
}
