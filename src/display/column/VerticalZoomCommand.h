/*
 * Declares a command that holds both depth ranges of one zoom, so it can apply the zoom in either
 * direction.
 */
#pragma once

#include "display/column/BaseCommand.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

class ColumnWindow;

// A change of the visible depth range of a column window.
class VerticalZoomCommand final : public BaseCommand
{
public:
  VerticalZoomCommand(GenericInterval<Depth> const& oldInterval, GenericInterval<Depth> const& newInterval,
                      ColumnWindow* columnWindow);

  void Execute() override;
  void UnExecute() override;
  virtual ~VerticalZoomCommand() = default;

private:
  GenericInterval<Depth> old_interval_;
  GenericInterval<Depth> new_interval_;
  // Not owned and dereferenced on every call, so the command must not outlive its column window.
  ColumnWindow* column_window_;
};
