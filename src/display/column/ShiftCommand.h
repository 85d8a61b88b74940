#pragma once

#include "display/column/BaseCommand.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"

class ColumnWindow;

// One depth-shift step of a channel (channel index -1: a whole log pass).
class ShiftCommand final : public BaseCommand
{
public:
  ShiftCommand(Depth const& shift, DataChannelIdentifier const& channel, ColumnWindow* columnWindow);

  void Execute() override;
  void UnExecute() override;
  virtual ~ShiftCommand() = default;

private:
  Depth shift_;
  DataChannelIdentifier channel_;
  ColumnWindow* column_window_;
};
