#pragma once

#include "display/column/BaseCommand.h"

class UndoRedo;

// Groups the n commands recorded below it in the history into one undo step.
class BatchCommand final : public BaseCommand
{
public:
  BatchCommand(UndoRedo* history, int count);

  void Execute() override;
  void UnExecute() override;

private:
  UndoRedo* history_;
  int count_;
};
