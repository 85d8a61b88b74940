#include "display/column/ColumnWindow.h"

#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"

#include <limits>

ColumnWindow::ColumnWindow(int surveyKey, QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                           QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                           PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                           QList<Zone> const& interpretationZones, std::weak_ptr<DepthLogPass const>& currentLogPass,
                           DirectionalSurveyData const& surveyData)
  : QObject(nullptr),
    survey_data_(surveyData),
    pipe_strings_(pipeStrings),
    survey_key_(surveyKey),
    current_log_pass_(currentLogPass),
    undo_redo_(this)
{
  // The track lists are handed to the always-present tracks once they exist.
  Q_UNUSED(perforations)
  Q_UNUSED(zoneTracks)
  Q_UNUSED(markersA)
  Q_UNUSED(markersB)
  Q_UNUSED(components)
  Q_UNUSED(interpretationZones)

  base_view_widget_parameters_.SetVerticalZoomChecked(false);
  base_view_widget_parameters_.SetHorizontalZoomChecked(false);
  base_view_widget_parameters_.SetInterpretationZonesDefinitionChecked(false);
  base_view_widget_parameters_.SetShiftChecked(false);
  base_view_widget_parameters_.SetStretchChecked(false);

  // Until data arrives the column window scrolls over 0-5000 m, or 0-15000 ft.
  double const bottom = SettingsSingleton::Instance()->IsMetricDepth() ? 5000.0 : 15000.0;
  base_view_widget_parameters_.SetTotalDisplayedDepthInterval(
    GenericInterval<Depth>(Depth(Length::FROM_SETTINGS_UNIT(0.0)), Depth(Length::FROM_SETTINGS_UNIT(bottom))));
  RedrawAllViewWidgets();
}

ColumnWindow::~ColumnWindow() = default;

GenericInterval<Depth> ColumnWindow::GetViewDepth() const
{
  return base_view_widget_parameters_.GetViewDepthInterval();
}

GenericInterval<Depth> ColumnWindow::GetTotalDisplayedInterval() const
{
  return base_view_widget_parameters_.GetTotalDisplayedDepthInterval();
}

void ColumnWindow::SetVisibleDepthInterval(GenericInterval<Depth> const& interval)
{
  base_view_widget_parameters_.SetViewDepthInterval(interval);
  RedrawAllViewWidgets();
}

DisableToken ColumnWindow::GetUndoDisableToken() const
{
  return undo_redo_.GetDisableToken();
}

void ColumnWindow::Undo()
{
  undo_redo_.Undo();
}

void ColumnWindow::Redo()
{
  undo_redo_.Redo();
}

void ColumnWindow::RedrawAllViewWidgets()
{
  // The visible track frames are redrawn here once the track row exists.
}

void ColumnWindow::MoveCursors(int row, Depth const& depth, QString const& text)
{
  emit UpdateStatusBar_Signal(depth, text);
  last_cursor_row_ = row;
}

void ColumnWindow::RemoveCursors()
{
  emit UpdateStatusBar_Signal(Depth(std::numeric_limits<double>::quiet_NaN()), QString());
  last_cursor_row_ = -1;
}

void ColumnWindow::OnVerticalSelectionBegin(int row)
{
  Q_UNUSED(row)
}

void ColumnWindow::OnVerticalSelectionEnd(int upperRow, int lowerRow)
{
  Q_UNUSED(upperRow)
  Q_UNUSED(lowerRow)
}

void ColumnWindow::OnMoveViewWidget(QWidget* frame, QPointF const& globalPosition)
{
  Q_UNUSED(frame)
  Q_UNUSED(globalPosition)
}

void ColumnWindow::OnVisibleHeightChanged(int height)
{
  if (height == base_view_widget_parameters_.GetVisibleHeightPixels())
    return;
  base_view_widget_parameters_.SetVisibleHeightPixels(height);
}

void ColumnWindow::OnVisibleWidgetsChanged() {}

void ColumnWindow::OnScaleHeightChanged() {}

void ColumnWindow::PushUndo(QString const& trackName, DataChannelIdentifier const& channel, Interval const& oldScale,
                            Interval const& newScale)
{
  Q_UNUSED(trackName)
  Q_UNUSED(channel)
  Q_UNUSED(oldScale)
  Q_UNUSED(newScale)
}

void ColumnWindow::OnShiftCompleted()
{
  undo_redo_.StopBatch();
  emit DepthShiftCompleted_Signal();
  emit UpdateAllDepthIntervals_Signal();
  RedrawAllViewWidgets();
}

void ColumnWindow::OnDepthStretchStarted()
{
  undo_redo_.StartBatch();
}

void ColumnWindow::OnDepthStretchCompleted()
{
  undo_redo_.StopBatch();
  emit DepthStretchCompleted_Signal();
  emit UpdateAllDepthIntervals_Signal();
  RedrawAllViewWidgets();
}
