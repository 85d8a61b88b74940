#pragma once

#include "display/views/IntermediateDataView.h"
#include "project/FillAreaDefinition.h"

#include <vector>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
struct USER_DATAVIEW_STRUCT;

// A curve track whose channels the user chooses, by dropping depth-pass or
// storage channels from the project tree on it. Each curve keeps its own pen
// and scale; area fills between the curves are drawn beneath them; the
// selected curve can be shifted or stretched by dragging; the track saves its
// channels, pens, scales and fills.
class UserDataView : public IntermediateDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  UserDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
               QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
               DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;
  // Fills first, then the curves, overlays and markers over them.
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override;
  // A new curve gets the default scale of its own values; the others keep theirs.
  using BaseDataView::AssignDepthDataChannel;
  std::pair<bool, DepthCurve*> AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                      QPen const& pen) override;
  // A new time-log overlay likewise gets the default scale of its values.
  bool AssignTimeDataChannel(std::weak_ptr<TimeLogDataChannel const> channel) override;

  // Renames the track and its header.
  void SetName(QString const& name);

  DepthCurve* GetCurve(DataChannelIdentifier const& identifier);
  DepthCurve const* GetCurve(DataChannelIdentifier const& identifier) const;
  // Pen and scale of one curve; std::invalid_argument when the track has no
  // curve of that channel.
  QPen GetPenFromDci(DataChannelIdentifier const& identifier) const;
  void SetPen(DataChannelIdentifier const& identifier, QPen const& pen);
  void SetScaleInterval(DataChannelIdentifier const& identifier, Interval const& scale);

  std::vector<FillAreaDefinition> const& GetFillAreaDefinitions() const { return fills_; }
  // Replaces the fills; the caller redraws.
  void SetFillAreaDefinitions(std::vector<FillAreaDefinition> const& fills) { fills_ = fills; }

  std::vector<DataChannelIdentifier> GetDataChannelIDs() const { return depth_curves_.WriteState(); }

  USER_DATAVIEW_STRUCT WriteState_UserDataView() const;
  // The channels are those of the record's curves; a channel that no longer
  // exists is left out together with its pen and scale.
  void RestoreState_UserDataView(USER_DATAVIEW_STRUCT const& record,
                                 std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels);

signals:
  void DataChannelDroppedOnUserDataView_Signal(QString const& trackName, DataChannelIdentifier const& channel);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  // The curve of the selected header line; null when no line is selected or
  // its curve has left the track.
  DepthCurve const* SelectedUserCurve() const;

  std::vector<FillAreaDefinition> fills_;
};
