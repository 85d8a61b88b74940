/*
 * Replays or reverts the stored count of history commands as one undo step, through the history's
 * batch redo and batch undo.
 */
#include "display/column/BatchCommand.h"

#include "display/column/UndoRedo.h"

BatchCommand::BatchCommand(UndoRedo* history, int count) : history_(history), count_(count) {}

void BatchCommand::Execute()
{
  history_->BatchRedo(count_);
}

void BatchCommand::UnExecute()
{
  history_->BatchUndo(count_);
}
