#pragma once

// One recorded view change of a column window. The change has already been made
// when the command is recorded; Execute makes it again (redo) and UnExecute
// reverts it (undo). Commands are owned through shared pointers of their concrete
// type, so they are never deleted through this base.
class BaseCommand
{
public:
  virtual void Execute() = 0;
  virtual void UnExecute() = 0;

protected:
  BaseCommand() = default;
  BaseCommand(BaseCommand const&) = default;
  BaseCommand& operator=(BaseCommand const&) = default;
  ~BaseCommand() = default;
};
