#pragma once

#include "display/column/BaseCommand.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Interval.h"

#include <QString>

class ColumnWindow;

// A change of one channel's horizontal scale in one track. The track is found
// again by its name, and by its kind when one was recorded, so a user track
// and an automatic track of the same name are told apart; when the track has
// gone or been renamed the command changes nothing.
class HorizontalZoomCommand final : public BaseCommand
{
public:
  HorizontalZoomCommand(QString const& viewName, DataChannelIdentifier const& channel, Interval const& oldScale,
                        Interval const& newScale, ColumnWindow* columnWindow, QString const& viewKind = QString());

  void Execute() override;
  void UnExecute() override;
  virtual ~HorizontalZoomCommand() = default;

private:
  void Apply(Interval const& scale) const;

  QString view_name_;
  DataChannelIdentifier channel_;
  Interval old_scale_;
  Interval new_scale_;
  ColumnWindow* column_window_;
  QString view_kind_;
};
