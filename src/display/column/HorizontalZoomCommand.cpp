/*
 * Records one scale change of one channel as an undoable command. Execute applies the new interval
 * and UnExecute the old one. Each call searches the column window's data views afresh instead of
 * holding a pointer to a view.
 */
#include "display/column/HorizontalZoomCommand.h"

#include "display/column/ColumnWindow.h"
#include "display/views/BaseDataView.h"

HorizontalZoomCommand::HorizontalZoomCommand(QString const& viewName, DataChannelIdentifier const& channel,
                                             Interval const& oldScale, Interval const& newScale,
                                             ColumnWindow* columnWindow, QString const& viewKind)
  : view_name_(viewName),
    channel_(channel),
    old_scale_(oldScale),
    new_scale_(newScale),
    column_window_(columnWindow),
    view_kind_(viewKind)
{
}

void HorizontalZoomCommand::Execute()
{
  Apply(new_scale_);
}

void HorizontalZoomCommand::UnExecute()
{
  Apply(old_scale_);
}

void HorizontalZoomCommand::Apply(Interval const& scale) const
{
  for (BaseDataView* view : column_window_->FindAllDataViews()) {
    if (view->GetName() != view_name_)
      continue;
    // An empty recorded kind matches every view of that name, so each of them gets the scale.
    if (!view_kind_.isEmpty() && view->objectName() != view_kind_)
      continue;
    view->SetScales(channel_, scale);
  }
}
