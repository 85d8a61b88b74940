#pragma once

#include "display/column/BaseCommand.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"

class ColumnWindow;

// One depth-stretch step: the from depth moves to the to depth, the anchor stays.
// Swapping from and to about the same anchor is the exact inverse.
class StretchCommand final : public BaseCommand
{
public:
  StretchCommand(ColumnWindow* columnWindow, DataChannelIdentifier const& channel, Depth const& from,
                 Depth const& to, Depth const& anchor);

  void Execute() override;
  void UnExecute() override;
  virtual ~StretchCommand() = default;

private:
  ColumnWindow* column_window_;
  DataChannelIdentifier channel_;
  Depth from_;
  Depth to_;
  Depth anchor_;
};
