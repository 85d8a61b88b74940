/*
 * Runs a user-composed curve track. It takes depth channels and time-log channels, giving new ones
 * their own pens and default scales, and draws fills beneath the base rendering. It answers pen
 * and scale requests by channel identifier and saves and restores its channels with their pens,
 * scales and fills. It turns pointer drags into shift or stretch requests for the selected curve.
 * Drags from the project tree are taken only when they carry a depth-pass or storage channel, and
 * a drop is reported by signal with the track's name rather than assigned here.
 */
#include "display/views/UserDataView.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/FillArea.h"
#include "display/views/SaturatingCast.h"
#include "display/views/TimeCurve.h"
#include "model/TreeItemData.h"
#include "project/ViewRecords.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

QString const UserDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_USER_DATAVIEW");

namespace {

// This is the format Qt's item views give dragged rows, and the project tree's drags are
// recognised by it.
QString const kItemModelFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The channel a drag from the project tree carries, when the track takes it.
std::optional<DataChannelIdentifier> AcceptedChannel(QMimeData const* mime)
{
  // Tree nodes of any other type yield no channel.
  TreeItemData const data = InterpretTreeItemDropData(mime->data(kItemModelFormat));
  if (data.type == LOG_PASS_DATA_CHANNEL_ITEM || data.type == STORAGE_DATA_CHANNEL_ITEM)
    return data.identifier;
  return std::nullopt;
}

template <typename Event>
void AcceptChannelDrag(Event* event)
{
  QMimeData const* mime = event->mimeData();
  if (mime == nullptr || !mime->hasFormat(kItemModelFormat))
    return;
  // Drags of other tree nodes are ignored, so the cursor shows the track refuses them; drags in
  // other formats return without a decision.
  if (AcceptedChannel(mime)) {
    // A copy: the tree keeps its node whatever the drag proposed.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace

UserDataView::UserDataView(BaseCombinedViewWidget* frame, QString const& name,
                           BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                           QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : IntermediateDataView(frame, name, parameters, markersA, markersB, surveyData)
{
  setObjectName(OBJECT_NAME_);
  setAcceptDrops(true);
}

QString UserDataView::GetDescription() const
{
  return QStringLiteral("User-defined dataview");
}

void UserDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                                   bool screen)
{
  FillArea(this, painter, interval);
  IntermediateDataView::RenderToPainter(painter, interval, resolution, screen);
}

std::pair<bool, DepthCurve*> UserDataView::AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                                  QPen const& pen)
{
  // The curve list decides whether the channel is new; an existing or gone channel comes back
  // unchanged, with its scale untouched.
  std::pair<bool, DepthCurve*> result = depth_curves_.AssignDataChannel(std::move(channel), pen);
  if (!result.first || result.second == nullptr)
    return result;
  SetScales(*result.second, CalculateDefaultHorizontalScale(result.second->GetValueInterval()));
  UpdateScales();
  QWidget const* frame = parentWidget();
  // A track inside a hidden frame neither processes the curve now nor redraws; a track without a
  // parent does both.
  if (frame == nullptr || !frame->isHidden()) {
    result.second->ProcessCurve();
    ForceRedraw();
  }
  return result;
}

bool UserDataView::AssignTimeDataChannel(std::weak_ptr<TimeLogDataChannel const> channel)
{
  std::pair<bool, TimeCurve*> const result = time_curves_.AssignDataChannel(this, std::move(channel));
  if (result.first && result.second != nullptr) {
    SetScales(*result.second, CalculateDefaultHorizontalScale(result.second->GetMinMax()));
    UpdateScales();
  }
  // The redraw happens even when nothing was added.
  ForceRedraw();
  return result.first;
}

void UserDataView::SetName(QString const& name)
{
  name_ = name;
  setWindowTitle(name);
  emit SetScaleName_Signal(name);
}

DepthCurve* UserDataView::GetCurve(DataChannelIdentifier const& identifier)
{
  for (DepthCurve& curve : depth_curves_.GetCurves()) {
    // Curves whose channel is gone are passed over, so the pen and scale methods treat them as
    // absent.
    if (!curve.GetRawCurve().expired() && curve.GetDataChannelIdentifier() == identifier)
      return &curve;
  }
  return nullptr;
}

DepthCurve const* UserDataView::GetCurve(DataChannelIdentifier const& identifier) const
{
  return const_cast<UserDataView*>(this)->GetCurve(identifier);
}

QPen UserDataView::GetPenFromDci(DataChannelIdentifier const& identifier) const
{
  DepthCurve const* curve = GetCurve(identifier);
  if (curve == nullptr)
    throw std::invalid_argument("UserDataView::GetPen: DCI does not exist. ");
  return curve->GetCurvePen();
}

void UserDataView::SetPen(DataChannelIdentifier const& identifier, QPen const& pen)
{
  DepthCurve* curve = GetCurve(identifier);
  if (curve == nullptr)
    throw std::invalid_argument("UserDataView::SetPen: DCI does not exist. ");
  curve->SetCurvePen(pen);
  UpdateScales();
}

void UserDataView::SetScaleInterval(DataChannelIdentifier const& identifier, Interval const& scale)
{
  DepthCurve* curve = GetCurve(identifier);
  if (curve == nullptr)
    throw std::invalid_argument("UserDataView::GetScale: DCI does not exist. ");
  SetScales(*curve, scale);
  UpdateScales();
}

USER_DATAVIEW_STRUCT UserDataView::WriteState_UserDataView() const
{
  USER_DATAVIEW_STRUCT record;
  // The intermediate part of the record is filled by the base class first, then the curve
  // identifiers and fills are added.
  static_cast<INTERMEDIATE_DATAVIEW_STRUCT&>(record) = WriteState_IntermediateDataView();
  record.curves = depth_curves_.WriteState();
  record.fills = fills_;
  return record;
}

void UserDataView::RestoreState_UserDataView(USER_DATAVIEW_STRUCT const& record,
                                             std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels)
{
  // Pens and scales pair with their saved channel by identifier, so a channel
  // that no longer exists takes its own pen and scale with it.
  for (std::size_t i = 0; i < record.curves.size(); ++i) {
    std::shared_ptr<BaseDepthDataChannel const> found;
    for (std::weak_ptr<BaseDepthDataChannel const> const& candidate : channels) {
      std::shared_ptr<BaseDepthDataChannel const> locked = candidate.lock();
      if (locked && locked->GetDataChannelIdentifier() == record.curves[i]) {
        found = std::move(locked);
        break;
      }
    }
    if (!found)
      continue;
    // Scales pair with curves by position: the i-th saved scale goes with the i-th saved
    // identifier, and a missing entry gives a default pen and the default scale of the curve's own
    // values.
    std::shared_ptr<ScaleItemParameters> const saved = i < record.scales.size() ? record.scales[i] : nullptr;
    std::pair<bool, DepthCurve*> const added = depth_curves_.AssignDataChannel(found, saved ? saved->pen : QPen());
    if (added.second == nullptr)
      continue;
    added.second->SetScales(saved ? saved->scale : CalculateDefaultHorizontalScale(added.second->GetValueInterval()));
    // As on assignment, a curve in a hidden frame is left unprocessed.
    if (parentWidget() == nullptr || !parentWidget()->isHidden())
      added.second->ProcessCurve();
  }
  // Base state, fills and UpdateScales are applied after every curve exists, so a single redraw
  // covers them all.
  RestoreState_BaseDataView(record);
  fills_ = record.fills;
  UpdateScales();
  ForceRedraw();
}

DepthCurve const* UserDataView::SelectedUserCurve() const
{
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  if (!selected || selected->curve_index < 0)
    return nullptr;
  auto const index = static_cast<std::size_t>(selected->curve_index);
  if (index >= depth_curves_.size())
    return nullptr;
  DepthCurve const& curve = depth_curves_.GetCurves()[index];
  // A record of a curve that has left the track selects nothing, even when
  // another curve has moved to its position since.
  if (curve.GetScaleItemParameters() != selected || curve.GetRawCurve().expired())
    return nullptr;
  return &curve;
}

void UserDataView::mouseMoveEvent(QMouseEvent* event)
{
  int const y = SaturatingCast::Truncate(event->position().y());
  bool const shift = parameters_->GetShiftChecked();
  bool const stretch = !shift && parameters_->GetStretchChecked();
  // Only a drag in progress counts, as last_drag_row_ holds INT_MAX otherwise; shift wins when
  // both modes are checked.
  if ((shift || stretch) && last_drag_row_ != INT_MAX) {
    DepthCurve const* curve = SelectedUserCurve();
    // Without a selected curve the event ends here, before the base handler.
    if (curve == nullptr)
      return;
    if (y != last_drag_row_) {
      DataChannelIdentifier const* identifier = &curve->GetDataChannelIdentifier();
      if (shift) {
        // The shift is the depth difference between the previous and current rows, so successive
        // moves add up; e.g. rows 100 then 110 at 0.1 m a row give 1 m.
        Depth const delta(ConvertYValueToDepth(y).GetValue_metric() -
                          ConvertYValueToDepth(last_drag_row_).GetValue_metric());
        emit ApplyShift_Signal(identifier, delta);
      } else {
        emit ApplyStretch_Signal(identifier, ConvertYValueToDepth(last_drag_row_), ConvertYValueToDepth(y),
                                 parameters_->GetStretchAnchorDepth());
      }
      ForceRedraw();
      // The row advances only after a request is sent, so a move that stays on the same row sends
      // nothing.
      last_drag_row_ = y;
    }
  }
  BaseViewWidget::mouseMoveEvent(event);
}

void UserDataView::dragEnterEvent(QDragEnterEvent* event)
{
  AcceptChannelDrag(event);
}

void UserDataView::dragMoveEvent(QDragMoveEvent* event)
{
  AcceptChannelDrag(event);
}

void UserDataView::dropEvent(QDropEvent* event)
{
  QMimeData const* mime = event->mimeData();
  if (mime == nullptr || !mime->hasFormat(kItemModelFormat))
    return;
  // The drop is accepted as a copy before its contents are read, so the tree keeps its node in
  // every case.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (std::optional<DataChannelIdentifier> const channel = AcceptedChannel(mime))
    emit DataChannelDroppedOnUserDataView_Signal(GetName(), *channel);
}
