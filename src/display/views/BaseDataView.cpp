/*
 * A depth track that draws its depth curves against depth. It keeps one horizontal scale per
 * curve, reports the scales through SetScale_Signal and pushes undo records for scale changes the
 * user makes. Channels enter through AssignDepthDataChannel or AssignTimeDataChannel; depth curves
 * are processed while the track is shown and cleared while it is hidden. paintEvent draws a cached
 * picture, rendered again only when PrepareCachedPicture asks for it, and overlays the cursor, the
 * curve tracker and the measurement arrows. RenderCurve fills polyline_buffer_ by one of three
 * paths, with a NaN column marking a break. DrawCurve splits that buffer at the breaks and draws
 * each run after MergeStraightRuns has simplified it.
 */
#include "display/views/BaseDataView.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/SaturatingCast.h"
#include "display/views/TimeCurve.h"
#include "model/BaseLog.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "project/ViewRecords.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN column in the point buffer marks a break in the drawn line.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Columns far outside the picture are pulled in to this bound so that the
// painter's fixed-point coordinates never overflow; such points stay far
// outside any track.
constexpr float kColumnLimit = 1.0e6f;

bool IsFinitePoint(QPointF const& p)
{
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The channel can be drawn: it exists, has two samples or more and spans a
// finite, non-zero depth.
std::shared_ptr<BaseDepthDataChannel const> DrawableChannel(DepthCurve const& curve)
{
  // An expired channel, or one with fewer than two samples, is not drawn.
  auto channel = curve.GetRawCurve().lock();
  if (!channel || channel->size() < 2)
    return nullptr;
  double const span = channel->GetMaxDepth().GetValue_metric() - channel->GetMinDepth().GetValue_metric();
  if (!(span > 0.0) || !std::isfinite(span))
    return nullptr;
  return channel;
}

// The raw samples of a drawable curve with the index range of them that falls
// into a drawing interval; no channel when there is nothing to draw.
struct VisibleRawSamples
{
  // Holding the channel keeps the sample storage behind samples alive while the curve is drawn.
  std::shared_ptr<BaseDepthDataChannel const> channel;
  std::shared_ptr<std::vector<double> const> depths;
  BaseDataView::RenderParameters range;
  float const* samples = nullptr;

  // Pixel row of sample n.
  int RowOf(std::int64_t n, int height, GenericInterval<Depth> const& interval) const
  {
    // The depth vector is in settings units and is converted to metric before the row is found.
    Depth const depth(Corevantis::SettingsDepthToMetricDepth((*depths)[static_cast<std::size_t>(n)]));
    return BaseViewWidget::ConvertDepthToYValue(depth, height, interval);
  }
};

VisibleRawSamples FindVisibleRawSamples(DepthCurve const& curve, int height, GenericInterval<Depth> const& interval)
{
  auto channel = DrawableChannel(curve);
  std::shared_ptr<std::vector<double> const> depths = curve.GetDepth_settings_unit().lock();
  // The depth vector must match the samples one to one, or the curve is not drawn.
  if (!channel || !depths || depths->size() != channel->size())
    return {};
  // Only valid is used here, to tell whether the interval meets the curve at all; first and last
  // are replaced below.
  BaseDataView::RenderParameters range = BaseDataView::CalculateRenderParameters(
    channel->size(), curve.GetMinDepth(), curve.GetMaxDepth(), height, interval);
  if (!range.valid)
    return {};
  // The samples' own depths say which of them the interval covers: from the one
  // at or above its top to the one below its bottom, whatever their spacing.
  auto const n = static_cast<std::int64_t>(channel->size());
  range.first = std::min<std::int64_t>(static_cast<std::int64_t>(channel->GetIndexAtDepth(interval.top)), n - 1);
  // The last index reaches one sample past the interval bottom so that the line continues to the
  // edge; both indices are capped at the final sample.
  range.last = std::min<std::int64_t>(static_cast<std::int64_t>(channel->GetIndexAtDepth(interval.bottom)) + 1, n - 1);
  if (range.last < range.first)
    return {};
  float const* samples = channel->begin();
  return {std::move(channel), std::move(depths), range, samples};
}

}  // namespace

BaseDataView::BaseDataView(BaseCombinedViewWidget* frame, QString const& name,
                           BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                           QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData), markers_a_(markersA), markers_b_(markersB)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Right clicks emit customContextMenuRequested instead of showing a default menu.
  setContextMenuPolicy(Qt::CustomContextMenu);
}

BaseDataView::~BaseDataView() = default;

// ---------------------------------------------------------------- channels

std::pair<bool, DepthCurve*> BaseDataView::AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel)
{
  // Pens cycle through the six pass colours by curve count, so the seventh curve takes the first
  // curve's colour.
  QPen const pen(QColor(LogPassColors[depth_curves_.size() % 6]));
  return AssignDepthDataChannel(std::move(channel), pen);
}

std::pair<bool, DepthCurve*> BaseDataView::AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                                  QPen const& pen)
{
  std::pair<bool, DepthCurve*> result = depth_curves_.AssignDataChannel(std::move(channel), pen);
  if (result.first) {
    // Adding a curve resets the scale of every depth curve to its default, not only the scale of
    // the new one.
    ResetHorizontalScale();
    QWidget const* frame = parentWidget();
    // A new curve is processed at once only while the parent frame is not hidden, or when there is
    // no frame; otherwise showEvent processes it later.
    if (frame == nullptr || !frame->isHidden()) {
      result.second->ProcessCurve();
      ForceRedraw();
    }
  }
  return result;
}

bool BaseDataView::AssignTimeDataChannel(std::weak_ptr<TimeLogDataChannel const> channel)
{
  std::pair<bool, TimeCurve*> const result = time_curves_.AssignDataChannel(this, std::move(channel));
  // SetScales is virtual, so a subclass can reapply the new time curve's scale in its own way.
  if (result.second != nullptr)
    SetScales(*result.second, result.second->GetScale());
  // The base reset touches only depth curves; it runs and the track redraws even when no curve was
  // added.
  ResetHorizontalScale();
  ForceRedraw();
  return result.first;
}

int BaseDataView::RemoveDepthDataChannel(DataChannelIdentifier const& identifier)
{
  depth_curves_.RemoveDataChannel(identifier);
  UpdateScales();
  ForceRedraw();
  // The count of curves left, of both kinds; zero means the track is empty.
  return static_cast<int>(depth_curves_.size() + time_curves_.size());
}

int BaseDataView::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  bool const depthRemoved = depth_curves_.DeleteDependencies(identifier);
  bool const timeRemoved = time_curves_.DeleteDependencies(identifier);
  // Scales are republished and the track redrawn only when something was removed.
  if (depthRemoved || timeRemoved) {
    UpdateScales();
    ForceRedraw();
  }
  return static_cast<int>(depth_curves_.size() + time_curves_.size());
}

std::optional<GenericInterval<Depth>> BaseDataView::GetDepthInterval() const
{
  std::optional<GenericInterval<Depth>> const a = depth_curves_.GetDepthInterval();
  std::optional<GenericInterval<Depth>> const b = time_curves_.GetDepthInterval();
  // The result is the union of both kinds' depth ranges; with no curves of either kind there is no
  // interval.
  if (!a)
    return b;
  if (!b)
    return a;
  return GenericInterval<Depth>(std::min(a->top.GetValue_metric(), b->top.GetValue_metric()),
                                std::max(a->bottom.GetValue_metric(), b->bottom.GetValue_metric()));
}

// ---------------------------------------------------------------- scales

Interval BaseDataView::GetScale(BaseCurve const& curve) const
{
  return curve.GetScale();
}

void BaseDataView::SetScales(BaseCurve& curve, Interval const& scale)
{
  curve.SetScales(scale);
}

void BaseDataView::SetScales(DataChannelIdentifier const& identifier, Interval const& scale)
{
  for (DepthCurve& curve : depth_curves_.GetCurves()) {
    // Only the first curve with this identifier is changed; an unknown identifier changes nothing
    // and emits nothing.
    if (curve.GetDataChannelIdentifier() == identifier) {
      SetScales(curve, scale);
      UpdateScales();
      ForceRedraw();
      return;
    }
  }
}

std::vector<std::shared_ptr<ScaleItemParameters>> BaseDataView::GetScales() const
{
  std::vector<std::shared_ptr<ScaleItemParameters>> scales;
  std::vector<DepthCurve> const& curves = depth_curves_.GetCurves();
  scales.reserve(curves.size());
  // The records are the curves' own shared ones, so the header row and curve index written here
  // stay on the curves. curve_index is the position that SelectedDepthCurve later looks up.
  for (std::size_t i = 0; i < curves.size(); ++i) {
    std::shared_ptr<ScaleItemParameters> record = curves[i].GetScaleItemParameters();
    record->header_row = curves[i].GetCurveInfo();
    record->curve_index = static_cast<std::int32_t>(i);
    scales.push_back(std::move(record));
  }
  return scales;
}

void BaseDataView::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales)
{
  std::vector<DepthCurve>& curves = depth_curves_.GetCurves();
  // Scales are matched to curves by position. When there are fewer scales than curves, the
  // remaining curves keep their scales, and null entries are skipped.
  for (std::size_t i = 0; i < scales.size(); ++i) {
    // When this throws, the scales before the extra one have already been applied and nothing is
    // published.
    if (i >= curves.size())
      throw std::out_of_range("The saved scale list holds more scales than the track has curves.");
    if (scales[i])
      curves[i].SetScales(scales[i]->scale);
  }
  UpdateScales();
}

void BaseDataView::UpdateScales()
{
  emit SetScale_Signal(GetScales());
  emit SetScaleName_Signal(GetName());
}

Interval BaseDataView::CalculateDefaultHorizontalScale(Interval const& values)
{
  // Non-finite values get the scale [0, 1].
  if (!std::isfinite(values.min) || !std::isfinite(values.max))
    return Interval(0.0, 1.0);
  // Widening by a tenth before rounding moves an integer bound outwards by one, e.g. [5, 5]
  // becomes [4, 6].
  auto widen = [](Interval const& r) { return Interval(std::floor(r.min - 0.1), std::ceil(r.max + 0.1)); };
  double const w = values.max - values.min;
  if (w == 0.0)
    return widen(values);
  // The rounding unit is the span's power of ten, one lower when the span's mantissa is below
  // about 3.16. [3.2, 47.8] has span 44.6, log 1.65 and unit 10, and gives [0, 50]. [3.2, 17.8]
  // has log 1.16 and unit 1, and gives [3, 18].
  double const L = std::log10(std::fabs(w));
  double p = std::floor(L);
  if (L - std::floor(L) < 0.5)
    p -= 1.0;
  double const e = std::pow(10.0, p);
  Interval r(std::floor(values.min / e) * e, std::ceil(values.max / e) * e);
  if (r.max - r.min == 0.0)
    r = widen(r);
  return r;
}

void BaseDataView::ResetHorizontalScale()
{
  for (DepthCurve& curve : depth_curves_.GetCurves())
    curve.SetScales(CalculateDefaultHorizontalScale(curve.GetValueInterval()));
  UpdateScales();
}

// Each curve gets its own undo record with its scale before and after the reset, even when the
// scale did not change.
void BaseDataView::ResetHorizontalScale_Clicked()
{
  for (DepthCurve& curve : depth_curves_.GetCurves()) {
    Interval const before = GetScale(curve);
    curve.SetScales(CalculateDefaultHorizontalScale(curve.GetValueInterval()));
    Interval const after = GetScale(curve);
    emit PushUndoObject_Signal(GetName(), curve.GetDataChannelIdentifier(), before, after);
  }
  UpdateScales();
}

std::vector<Interval> BaseDataView::GetMinMaxInInterval(Depth const& from, Depth const& to) const
{
  std::vector<Interval> ranges;
  // There is one range per depth curve in curve order, so index i matches curve i.
  ranges.reserve(depth_curves_.size());
  for (DepthCurve const& curve : depth_curves_.GetCurves())
    ranges.push_back(curve.GetMinMaxValues(from, to));
  return ranges;
}

std::vector<Interval> BaseDataView::GetMinMaxInVisibleInterval() const
{
  GenericInterval<Depth> const& view = parameters_->GetViewDepthInterval();
  return GetMinMaxInInterval(view.top, view.bottom);
}

void BaseDataView::ResetScalesToVisibleDepth()
{
  std::vector<Interval> const ranges = GetMinMaxInVisibleInterval();
  std::vector<DepthCurve>& curves = depth_curves_.GetCurves();
  for (std::size_t i = 0; i < curves.size() && i < ranges.size(); ++i) {
    // Curves without finite values in the view keep their current scale.
    if (std::isfinite(ranges[i].min) && std::isfinite(ranges[i].max))
      curves[i].SetScales(CalculateDefaultHorizontalScale(ranges[i]));
  }
  UpdateScales();
  ForceRedraw();
}

void BaseDataView::ResetScalesToVisibleDepth_Clicked()
{
  std::vector<Interval> const ranges = GetMinMaxInVisibleInterval();
  std::vector<DepthCurve>& curves = depth_curves_.GetCurves();
  for (std::size_t i = 0; i < curves.size() && i < ranges.size(); ++i) {
    if (!std::isfinite(ranges[i].min) || !std::isfinite(ranges[i].max))
      continue;
    Interval const before = curves[i].GetScale();
    curves[i].SetScales(CalculateDefaultHorizontalScale(ranges[i]));
    Interval const after = GetScale(curves[i]);
    emit PushUndoObject_Signal(GetName(), curves[i].GetDataChannelIdentifier(), before, after);
  }
  UpdateScales();
  ForceRedraw();
}

QPen BaseDataView::GetPen(DepthCurve const& curve) const
{
  return curve.GetCurvePen();
}

std::shared_ptr<ScaleItemParameters> BaseDataView::GetSelectedScaleCurveInfo() const
{
  return selected_curve_;
}

void BaseDataView::SetSelectedScaleCurveInfo(std::shared_ptr<ScaleItemParameters> parameters)
{
  selected_curve_ = std::move(parameters);
  ForceRedraw();
}

DepthCurve const* BaseDataView::SelectedDepthCurve() const
{
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  // A missing selection, or a curve_index outside the depth curves, gives no curve.
  if (!selected || selected->curve_index < 0 ||
      static_cast<std::size_t>(selected->curve_index) >= depth_curves_.size())
    return nullptr;
  return &depth_curves_.GetCurves()[static_cast<std::size_t>(selected->curve_index)];
}

float BaseDataView::ConvertCurveValueToX(float value, Interval const& scale, int width)
{
  // The scale [0, 100] over 200 pixels puts 25 at column 50; values outside the scale give columns
  // outside 0...width.
  return static_cast<float>((value - scale.min) / (scale.max - scale.min) * width);
}

float BaseDataView::ConvertXtoCurveValue(float x, Interval const& scale) const
{
  // The inverse of ConvertCurveValueToX, over the widget's own width.
  return static_cast<float>(scale.min + (scale.max - scale.min) * x / width());
}

void BaseDataView::HorizontalZoom(int x1, int x2)
{
  DepthCurve const* selected = SelectedDepthCurve();
  // Only the selected curve is zoomed; without a selection, a zoom drag does nothing.
  if (selected == nullptr)
    return;
  HorizontalZoom(*const_cast<DepthCurve*>(selected), x1, x2);
}

void BaseDataView::HorizontalZoom(DepthCurve& curve, int x1, int x2)
{
  Interval const before = GetScale(curve);
  double const w = width();
  // The pixel range becomes a value range: the scale [0, 100], width 200 and columns 50 to 150
  // give [25, 75].
  Interval const zoomed(static_cast<float>(before.min + x1 * (before.max - before.min) / w),
                        static_cast<float>(before.min + x2 * (before.max - before.min) / w));
  SetScales(curve, zoomed);
  Interval const after = GetScale(curve);
  // Scales are not republished here; the mouse release that ends the drag does that.
  emit PushUndoObject_Signal(GetName(), curve.GetDataChannelIdentifier(), before, after);
}

void BaseDataView::SetShowMarkersA(bool enabled)
{
  show_markers_a_ = enabled;
  ForceRedraw();
}

void BaseDataView::SetShowMarkersB(bool enabled)
{
  show_markers_b_ = enabled;
  ForceRedraw();
}

void BaseDataView::SetShowBaseline(bool enabled)
{
  show_baseline_ = enabled;
  ForceRedraw();
}

BASE_DATAVIEW_STRUCT BaseDataView::WriteState_BaseDataView() const
{
  BASE_DATAVIEW_STRUCT record;
  record.view_name = GetName().toStdString();
  record.show_markers_a = show_markers_a_;
  record.show_markers_b = show_markers_b_;
  record.show_baseline = show_baseline_;
  return record;
}

void BaseDataView::RestoreState_BaseDataView(BASE_DATAVIEW_STRUCT const& record)
{
  // The name is restored directly; each setter below redraws once.
  name_ = QString::fromStdString(record.view_name);
  setWindowTitle(name_);
  SetShowMarkersA(record.show_markers_a);
  SetShowMarkersB(record.show_markers_b);
  SetShowBaseline(record.show_baseline);
}

// ---------------------------------------------------------------- mouse

void BaseDataView::mousePressEvent(QMouseEvent* event)
{
  int const x = SaturatingCast::Truncate(event->position().x());
  int const y = SaturatingCast::Truncate(event->position().y());
  // The tools are checked in this order, so shift wins over stretch and stretch wins over
  // horizontal zoom.
  if (parameters_->GetShiftChecked()) {
    last_drag_row_ = y;
    emit ShiftStarted_Signal();
  } else if (parameters_->GetStretchChecked()) {
    last_drag_row_ = y;
    emit DepthStretchStarted_Signal();
  } else if (parameters_->GetHorizontalZoomChecked()) {
    horizontal_drag_start_ = x;
    // With vertical zoom also on, the base class handles the same press, so both zooms can run.
    if (parameters_->GetVerticalZoomChecked())
      BaseViewWidget::mousePressEvent(event);
  } else {
    BaseViewWidget::mousePressEvent(event);
  }
}

void BaseDataView::mouseMoveEvent(QMouseEvent* event)
{
  int const y = SaturatingCast::Truncate(event->position().y());
  if (parameters_->GetShiftChecked()) {
    // INT_MAX means that no shift or stretch drag is in progress; it is set on release.
    if (last_drag_row_ != INT_MAX && y != last_drag_row_) {
      // Each move emits only the depth between the previous and the current row, and then
      // remembers the row. At 0.1 m per row, for example, moving from row 100 to row 110 shifts by
      // 1 m.
      Depth const shift(ConvertYValueToDepth(y).GetValue_metric() -
                        ConvertYValueToDepth(last_drag_row_).GetValue_metric());
      emit ApplyShift_Signal(nullptr, shift);
      ForceRedraw();
      last_drag_row_ = y;
    }
  } else if (parameters_->GetStretchChecked()) {
    if (last_drag_row_ != INT_MAX && y != last_drag_row_) {
      // The stretch maps the previous row's depth to the current row's depth about the anchor
      // depth.
      emit ApplyStretch_Signal(nullptr, ConvertYValueToDepth(last_drag_row_), ConvertYValueToDepth(y),
                               parameters_->GetStretchAnchorDepth());
      ForceRedraw();
      last_drag_row_ = y;
    }
  }
  // The base class gets every move, whatever tool is checked.
  BaseViewWidget::mouseMoveEvent(event);
}

void BaseDataView::mouseReleaseEvent(QMouseEvent* event)
{
  if (parameters_->GetShiftChecked()) {
    last_drag_row_ = INT_MAX;
    emit ShiftCompleted_Signal();
  } else if (parameters_->GetStretchChecked()) {
    last_drag_row_ = INT_MAX;
    emit DepthStretchCompleted_Signal();
  } else if (parameters_->GetHorizontalZoomChecked()) {
    int const x = SaturatingCast::Truncate(event->position().x());
    // -1 means that no zoom drag was started. A release on the press column zooms nothing, and
    // min/max accept a drag in either direction.
    if (horizontal_drag_start_ >= 0 && x != horizontal_drag_start_) {
      HorizontalZoom(std::min(horizontal_drag_start_, x), std::max(horizontal_drag_start_, x));
      emit HorizontalZoomEnd_Signal();
      UpdateScales();
      ForceRedraw();
    }
    horizontal_drag_start_ = -1;
    if (parameters_->GetVerticalZoomChecked())
      BaseViewWidget::mouseReleaseEvent(event);
  } else {
    BaseViewWidget::mouseReleaseEvent(event);
  }
}

// ---------------------------------------------------------------- painting

void BaseDataView::paintEvent(QPaintEvent*)
{
  // The cached picture is rendered again only when PrepareCachedPicture reports that it must be;
  // otherwise the last picture is reused.
  if (PrepareCachedPicture()) {
    picture_stale_ = false;
    cached_picture_->fill(SettingsSingleton::Instance()->GetBackgroundColor());
    QPainter picturePainter(cached_picture_.get());
    RenderToPainter(picturePainter, parameters_->GetViewDepthInterval(), Corevantis::DPI_Y, true);
  }
  QPainter painter(this);
  // Cursor, tracker and measurements are painted on the widget over the pixmap, so they can change
  // without the curves being rendered again.
  painter.drawPixmap(0, 0, *cached_picture_);
  RenderMouseCursor(painter);
  DepthCurve const* tracked = nullptr;
  // The tracker needs tracking mode and a cursor inside the track; its curve is handed on to the
  // measurements.
  if (Corevantis::TRACKING_MODE && cursor_row_ >= 0)
    tracked = RenderCurveTracker(painter);
  if (press_x_ >= 0 && press_y_ >= 0)
    RenderMeasurements(painter, tracked);
}

void BaseDataView::showEvent(QShowEvent* event)
{
  // Showing the track processes the curves whose processing was skipped while it was hidden.
  depth_curves_.ProcessAllCurves();
  BaseViewWidget::showEvent(event);
}

void BaseDataView::hideEvent(QHideEvent* event)
{
  // Hiding the track drops the processed data of every depth curve.
  depth_curves_.ClearAllProcessedCurves();
  BaseViewWidget::hideEvent(event);
}

void BaseDataView::GenerateGridLines(QPainter& painter, GenericInterval<Depth> const& interval, double first,
                                     double step)
{
  int const W = painter.window().width();
  int const H = painter.window().height();
  double const top = interval.top.GetValue_metric();
  double const bottomMetric = interval.bottom.GetValue_metric();
  if (!std::isfinite(step) || !(step > 0.0) || !std::isfinite(first) || !std::isfinite(top) ||
      !std::isfinite(bottomMetric))
    return;
  // The bottom is compared in settings units, the same units as first and step.
  double const bottom = Corevantis::MetricsDepthToSettingsDepth(bottomMetric);
  // A step so small that adding it no longer moves the depth would never end.
  if (first + step / 10.0 == first || first - step == first)
    return;
  auto rowOf = [&](double d) {
    return ConvertDepthToYValue(Depth(Corevantis::SettingsDepthToMetricDepth(d)), H, interval);
  };
  QPen pen = painter.pen();
  pen.setColor(Qt::darkGray);
  pen.setWidth(1);
  pen.setStyle(Qt::DashDotDotLine);
  painter.setPen(pen);
  double const minor = step / 10.0;
  // Minor lines starting one step above first fill the gap between the interval top and the first
  // major line.
  for (double d = first - step; d < first; d += minor) {
    int const y = rowOf(d);
    painter.drawLine(0, y, W, y);
  }
  // Bound the number of lines: a page never holds more than a few thousand.
  int guard = 0;
  // At most 100000 major lines are drawn, whatever the step.
  for (double t = first; t < bottom && guard < 100000; t += step, ++guard) {
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    int const y = rowOf(t);
    painter.drawLine(0, y, W, y);
    pen.setStyle(Qt::DashDotDotLine);
    painter.setPen(pen);
    double d = t + minor;
    // Up to nine minor lines follow each major one; they stop at the interval bottom.
    for (int k = 1; k < 10 && d < t + step && d < bottom; ++k, d += minor) {
      int const ym = rowOf(d);
      painter.drawLine(0, ym, W, ym);
    }
  }
  // Vertical lines are drawn at the fifths of the width: for W = 500 at 100, 200, 300 and 400, and
  // none at the right edge.
  for (int k = 1; k * W / 5.0 < W - 1; ++k) {
    int const x = static_cast<int>(std::lround(k * W / 5.0));
    painter.drawLine(x, 0, x, H);
  }
}

void BaseDataView::RenderDepthMarkers(QPainter& painter, QList<DepthMarker> const& markers,
                                      GenericInterval<Depth> const& interval, QColor const& colour) const
{
  int const W = painter.window().width();
  int const H = painter.window().height();
  QPen const kept = painter.pen();
  painter.setPen(QPen(colour, 1, Qt::SolidLine));
  double const top = interval.top.GetValue_metric();
  double const bottom = interval.bottom.GetValue_metric();
  for (DepthMarker const& marker : markers) {
    double const d = marker.depth.GetValue_metric();
    // Markers outside the interval, or with a NaN depth, are skipped.
    if (!(d >= top && d <= bottom))
      continue;
    int const y = ConvertDepthToYValue(marker.depth, H, interval);
    // Each marker is a short tick at both edges, each a tenth of the width, with its text centred
    // below the line.
    painter.drawLine(0, y, static_cast<int>(0.1 * W), y);
    painter.drawLine(static_cast<int>(0.9 * W), y, W, y);
    QRect const r = painter.fontMetrics().boundingRect(marker.text);
    painter.drawText(W / 2 - r.width() / 2, y + r.height() + 5, marker.text);
  }
  painter.setPen(kept);
}

void BaseDataView::RenderBaseline(QPainter& painter, int width) const
{
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  if (!selected || selected->curve_index < 0)
    return;
  auto const index = static_cast<std::size_t>(selected->curve_index);
  Interval scale;
  // Draws a vertical line at value zero of the selected curve's scale. The selected index refers
  // to the depth curves when there are any, otherwise to the time curves.
  if (!depth_curves_.empty()) {
    if (index >= depth_curves_.size())
      return;
    scale = GetScale(depth_curves_.GetCurves()[index]);
  } else {
    TimeCurve const* curve = time_curves_.CurveAt(index);
    if (curve == nullptr)
      return;
    scale = GetScale(*curve);
  }
  // The column of value zero: the scale [-50, 50] over 200 pixels gives 100.
  float const fx = static_cast<float>((0.0 - scale.min) / (scale.max - scale.min) * width);
  // A zero-width scale gives no finite column, and so no baseline.
  if (!std::isfinite(fx))
    return;
  int const x = SaturatingCast::Truncate(fx);
  // Using the device's height lets the same code draw into a pixmap or any other paint device.
  int const h = painter.device() != nullptr ? painter.device()->height() : height();
  QPen const kept = painter.pen();
  QPen pen = kept;
  pen.setStyle(Qt::SolidLine);
  pen.setColor(Qt::white);
  painter.setPen(pen);
  // A blue dashed line over a white solid one shows as blue and white dashes on any background.
  painter.drawLine(x, 0, x, h);
  pen.setStyle(Qt::DashLine);
  pen.setColor(Qt::blue);
  painter.setPen(pen);
  painter.drawLine(x, 0, x, h);
  painter.setPen(kept);
}

// ---------------------------------------------------------------- drawing paths

float BaseDataView::ValueToColumn(double value, Interval const& scale, int width)
{
  // Non-finite samples become NaN columns, that is, breaks in the line.
  if (!std::isfinite(value))
    return kNaN;
  float const x = static_cast<float>((value - scale.min) / (scale.max - scale.min) * width);
  if (std::isnan(x))
    return kNaN;
  return std::clamp(x, -kColumnLimit, kColumnLimit);
}

void BaseDataView::WritePoint(int& count, QPointF const& point)
{
  auto const index = static_cast<std::size_t>(count);
  if (index >= polyline_buffer_.size())
    polyline_buffer_.resize(std::max<std::size_t>(index + 1, polyline_buffer_.size() * 2));
  polyline_buffer_[index] = point;
  ++count;
}

BaseDataView::RenderParameters BaseDataView::CalculateRenderParameters(std::uint64_t count, Depth const& firstDepth,
                                                                       Depth const& lastDepth, int height,
                                                                       GenericInterval<Depth> const& interval)
{
  RenderParameters parameters;
  if (count == 0)
    return parameters;
  // The checks below accept indices before 0 or past the last entry.
  std::int64_t const top = ConvertDepthToIndex(interval.top, count, firstDepth, lastDepth);
  std::int64_t const bottom = ConvertDepthToIndex(interval.bottom, count, firstDepth, lastDepth);
  // The pixel height of the whole curve divided by its entries: a curve spanning 500 rows with
  // 1000 entries gives 0.5 pixels per entry.
  parameters.pixels_per_entry = static_cast<float>(ConvertDepthToYValue(lastDepth, height, interval) -
                                                   ConvertDepthToYValue(firstDepth, height, interval)) /
                                static_cast<float>(count);
  auto const n = static_cast<std::int64_t>(count);
  // An interval that lies entirely above or below the curve leaves the result invalid.
  if (bottom < 0 || top >= n)
    return parameters;
  parameters.valid = true;
  parameters.first = std::max<std::int64_t>(top, 0);
  parameters.last = std::min<std::int64_t>(bottom + 1, n - 1);
  return parameters;
}

float BaseDataView::CurveBinDepthDensity(DepthCurve const& curve) const
{
  return static_cast<float>(curve.GetDepthDensity());
}

int BaseDataView::RenderCurve(DepthCurve const& curve, unsigned width, unsigned height,
                              GenericInterval<Depth> const& interval)
{
  // The height limit keeps two points per row within the range of an int.
  if (height == 0 || height > static_cast<unsigned>(std::numeric_limits<int>::max() / 2) ||
      width > static_cast<unsigned>(std::numeric_limits<int>::max()))
    return 0;
  // Two points per row is the most the bin path writes per row; the raw paths grow the buffer as
  // needed.
  polyline_buffer_.resize(2 * static_cast<std::size_t>(height));
  if (!DrawableChannel(curve))
    return 0;
  double const span = interval.bottom.GetValue_metric() - interval.top.GetValue_metric();
  if (!(span > 0.0) || !std::isfinite(span))
    return 0;
  auto const w = static_cast<int>(width);
  auto const h = static_cast<int>(height);
  try {
    // For example, 100 m shown over 500 rows gives 0.2 m per row.
    float const depthPerRow = static_cast<float>(span / static_cast<double>(height));
    // The path is chosen by comparing the curve's densities with the depth per row: raw points,
    // raw samples merged per row, or precomputed bins.
    if (curve.GetRawCurveDepthDensity() > depthPerRow)
      return RenderRawCurve(curve, w, h, interval);
    // Without bin levels (a hidden track) the merged raw samples give the same
    // picture as the bins.
    if (curve.GetLevels().empty() || CurveBinDepthDensity(curve) >= depthPerRow)
      return RenderRawCurveAsBins(curve, w, h, interval);
    return RenderBinCurve(curve, w, h, interval);
  } catch (std::exception const&) {
    // A channel that changed under the curve draws nothing rather than ending
    // the paint.
    return 0;
  }
}

// Writes one point per sample, from the first to the last visible index.
int BaseDataView::RenderRawCurve(DepthCurve const& curve, int width, int height,
                                 GenericInterval<Depth> const& interval)
{
  VisibleRawSamples const visible = FindVisibleRawSamples(curve, height, interval);
  if (!visible.channel)
    return 0;
  RenderParameters const& range = visible.range;
  Interval const scale = GetScale(curve);
  float const* samples = visible.samples;
  int count = 0;
  for (std::int64_t n = range.first; n <= range.last; ++n) {
    int const row = visible.RowOf(n, height, interval);
    WritePoint(count, QPointF(ValueToColumn(samples[static_cast<std::size_t>(n)], scale, width), row));
  }
  return count;
}

int BaseDataView::RenderRawCurveAsBins(DepthCurve const& curve, int width, int height,
                                       GenericInterval<Depth> const& interval)
{
  VisibleRawSamples const visible = FindVisibleRawSamples(curve, height, interval);
  if (!visible.channel)
    return 0;
  RenderParameters const& range = visible.range;
  Interval const scale = GetScale(curve);
  float const* samples = visible.samples;
  auto rowOf = [&](std::int64_t n) { return visible.RowOf(n, height, interval); };

  int count = 0;
  // Minimum and maximum over the finite samples of one row; a row without any
  // writes one break point.
  float minimum = std::numeric_limits<float>::infinity();
  float maximum = -std::numeric_limits<float>::infinity();
  auto take = [&](float v) {
    if (std::isfinite(v)) {
      minimum = std::min(minimum, v);
      maximum = std::max(maximum, v);
    }
  };
  auto flush = [&](int row) {
    if (minimum > maximum) {
      WritePoint(count, QPointF(kNaN, row));
    } else {
      WritePoint(count, QPointF(ValueToColumn(minimum, scale, width), row));
      if (minimum != maximum)
        WritePoint(count, QPointF(ValueToColumn(maximum, scale, width), row));
    }
    minimum = std::numeric_limits<float>::infinity();
    maximum = -std::numeric_limits<float>::infinity();
  };
  // The first sample opens the first row; each change of row flushes the previous one.
  int currentRow = rowOf(range.first);
  take(samples[range.first]);
  for (std::int64_t n = range.first + 1; n <= range.last; ++n) {
    int const row = rowOf(n);
    if (row != currentRow) {
      flush(currentRow);
      currentRow = row;
    }
    take(samples[static_cast<std::size_t>(n)]);
  }
  flush(currentRow);

  // Drop points on the same row and rounded column as the point before.
  int kept = 0;
  // The compaction runs in place, since kept never passes i.
  for (int i = 0; i < count; ++i) {
    QPointF const& p = polyline_buffer_[static_cast<std::size_t>(i)];
    if (kept > 0) {
      QPointF const& q = polyline_buffer_[static_cast<std::size_t>(kept - 1)];
      bool const pBreak = std::isnan(p.x());
      bool const qBreak = std::isnan(q.x());
      if (p.y() == q.y() && ((pBreak && qBreak) ||
                             (!pBreak && !qBreak && std::nearbyint(p.x()) == std::nearbyint(q.x()))))
        continue;
    }
    polyline_buffer_[static_cast<std::size_t>(kept++)] = p;
  }
  return kept;
}

int BaseDataView::PreRenderCurveBins(DepthCurve const& curve, std::vector<QPointF>& buffer, int width, int height,
                                     GenericInterval<Depth> const& interval)
{
  double const span = interval.bottom.GetValue_metric() - interval.top.GetValue_metric();
  if (height <= 0 || !(span > 0.0) || !std::isfinite(span))
    return 0;
  // The bin level is chosen by the depth per row.
  float const depthPerRow = static_cast<float>(span / height);
  DepthCurve::Level const* level = curve.GetBinCurve(depthPerRow);
  if (level == nullptr || level->empty())
    return 0;
  RenderParameters const range =
    CalculateRenderParameters(level->size(), curve.GetMinDepth(), curve.GetMaxDepth(), height, interval);
  if (!range.valid || !(range.pixels_per_entry >= 0.0f) || !std::isfinite(range.pixels_per_entry))
    return 0;
  int startRow = 0;
  // When the curve starts below the interval top, drawing starts at the curve's first row;
  // otherwise it starts at row 0.
  if (curve.GetMinDepth().GetValue_metric() > interval.top.GetValue_metric())
    startRow = ConvertDepthToYValue(curve.GetMinDepth(), height, interval);
  if (startRow >= height)
    return 0;
  Interval const scale = GetScale(curve);
  float position = static_cast<float>(startRow);
  std::int64_t index = range.first;
  int count = 0;
  auto write = [&](QPointF const& p) {
    auto const i = static_cast<std::size_t>(count);
    if (i >= buffer.size())
      buffer.resize(std::max<std::size_t>(i + 1, buffer.size() * 2));
    buffer[i] = p;
    ++count;
  };
  for (int m = startRow; m < height; ++m) {
    float minimum = std::numeric_limits<float>::infinity();
    float maximum = -std::numeric_limits<float>::infinity();
    bool ranOut = false;
    // Bins are consumed until the running position passes the row's centre; at 0.25 pixels per
    // entry, about four bins fall on each row.
    while (position < static_cast<float>(m) + 0.5f) {
      if (index > range.last) {
        ranOut = true;
        break;
      }
      CurveBin const& bin = (*level)[static_cast<std::size_t>(index)];
      position += range.pixels_per_entry;
      // A bin whose minimum exceeds its maximum holds no data and only advances the position.
      if (bin.min <= bin.max) {
        minimum = std::min(minimum, bin.min);
        maximum = std::max(maximum, bin.max);
      }
      ++index;
    }
    bool const empty = !(minimum <= maximum);
    // Running out of bins ends the curve; a row left with neither data nor bins writes nothing.
    if (ranOut && empty)
      break;
    if (empty) {
      // A row without data that comes before the end becomes a break.
      write(QPointF(kNaN, m));
    } else {
      write(QPointF(ValueToColumn(minimum, scale, width), m));
      // Both points are written even when they are equal; RenderBinCurve drops the repeat.
      write(QPointF(ValueToColumn(maximum, scale, width), m));
    }
    if (ranOut)
      break;
  }
  return count;
}

int BaseDataView::RenderBinCurve(DepthCurve const& curve, int width, int height,
                                 GenericInterval<Depth> const& interval)
{
  if (!DrawableChannel(curve))
    return 0;
  int const count = PreRenderCurveBins(curve, polyline_buffer_, width, height, interval);
  if (count <= 1)
    return count;
  // Besides exact repeats, a row's second point on the same pixel column as
  // its first adds nothing to the picture and is dropped as well.
  int kept = 1;
  // Each point is compared with the last point kept; the first point always stays.
  for (int i = 1; i < count; ++i) {
    QPointF const& p = polyline_buffer_[static_cast<std::size_t>(i)];
    QPointF const& q = polyline_buffer_[static_cast<std::size_t>(kept - 1)];
    bool const bothBreaks = std::isnan(p.x()) && std::isnan(q.x()) && p.y() == q.y();
    bool const sameColumn = IsFinitePoint(p) && IsFinitePoint(q) &&
                            (p == q || (p.y() == q.y() && std::nearbyint(p.x()) == std::nearbyint(q.x())));
    if (bothBreaks || sameColumn)
      continue;
    polyline_buffer_[static_cast<std::size_t>(kept++)] = p;
  }
  return kept;
}

void BaseDataView::MergeStraightRuns(QPointF const* points, int count, std::vector<QPointF>& out)
{
  // The points of one row form a group. A group no wider than a pixel only
  // asks the line to pass within half a pixel of its points at its row; runs
  // of such groups on later and later rows are drawn as one straight line as
  // long as one slope from the last vertex meets all their rows. The slopes
  // (columns per row) that do form an interval that each group narrows. Wider
  // groups keep all their points. The aliased picture stays the same within a
  // pixel while a smooth curve needs a few segments instead of one per row.
  constexpr double tolerance = 0.5;
  constexpr double inf = std::numeric_limits<double>::infinity();
  out.clear();
  QPointF anchor;
  bool haveAnchor = false;
  bool pending = false;  // a group has joined the line from the anchor
  double pendingRow = 0.0;
  double low = -inf;
  double high = inf;

  auto flush = [&] {
    if (!pending)
      return;
    // The flushed vertex takes the middle of the allowed slopes at the last joined row. From
    // anchor (10, 0), a group at x 10.2 on row 1 allows slopes -0.3...0.7; a group at x 11 on row
    // 2 narrows them to 0.25...0.7, and the vertex lands at (10.95, 2).
    double const slope = 0.5 * (low + high);
    anchor = QPointF(anchor.x() + slope * (pendingRow - anchor.y()), pendingRow);
    out.push_back(anchor);
    pending = false;
    low = -inf;
    high = inf;
  };
  // Narrows the slopes by a group at a row; false when no slope is left.
  auto join = [&](double row, double xmin, double xmax) {
    double const dy = row - anchor.y();
    // A group on the anchor's row, or above it, cannot join a line.
    if (!(dy > 0.0))
      return false;
    double const newLow = std::max(low, (xmax - tolerance - anchor.x()) / dy);
    double const newHigh = std::min(high, (xmin + tolerance - anchor.x()) / dy);
    if (newLow > newHigh)
      return false;
    low = newLow;
    high = newHigh;
    pending = true;
    pendingRow = row;
    return true;
  };

  int i = 0;
  while (i < count) {
    int end = i + 1;
    double xmin = points[i].x();
    double xmax = xmin;
    while (end < count && points[end].y() == points[i].y()) {
      xmin = std::min(xmin, points[end].x());
      xmax = std::max(xmax, points[end].x());
      ++end;
    }
    double const row = points[i].y();
    bool const narrow = xmax - xmin <= 2 * tolerance;
    // The midpoint of the first narrow group starts the first line.
    if (narrow && !haveAnchor) {
      anchor = QPointF(0.5 * (xmin + xmax), row);
      out.push_back(anchor);
      haveAnchor = true;
    } else if (narrow && (join(row, xmin, xmax) || (flush(), join(row, xmin, xmax)))) {
      // joined the current line, or a new line from the flushed vertex
    } else {
      // A wide group ends any pending line and keeps all its points; its last point anchors what
      // follows.
      flush();
      for (int k = i; k < end; ++k)
        out.push_back(points[k]);
      anchor = points[end - 1];
      haveAnchor = true;
    }
    i = end;
  }
  // The last pending line gets its vertex.
  flush();
}

void BaseDataView::DrawCurve(QPainter& painter, int count, int)
{
  // Each run of finite points is one polyline; a lone point is drawn as one.
  count = std::min<int>(count, static_cast<int>(polyline_buffer_.size()));
  // The third argument is not used; count is capped at the buffer size.
  int start = 0;
  while (start < count) {
    while (start < count && !IsFinitePoint(polyline_buffer_[static_cast<std::size_t>(start)]))
      ++start;
    int end = start;
    while (end < count && IsFinitePoint(polyline_buffer_[static_cast<std::size_t>(end)]))
      ++end;
    if (end - start == 1) {
      painter.drawPoint(polyline_buffer_[static_cast<std::size_t>(start)]);
    } else if (end - start > 1) {
      MergeStraightRuns(polyline_buffer_.data() + start, end - start, draw_buffer_);
      // draw_buffer_ is reused for every run, so only one merged run exists at a time.
      painter.drawPolyline(draw_buffer_.data(), static_cast<int>(draw_buffer_.size()));
    }
    start = end;
  }
}

// ---------------------------------------------------------------- read-outs

std::pair<Depth, QString> BaseDataView::GetStatusMessage(int x, int y) const
{
  Depth const depth = ConvertYValueToDepth(y);
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  if (!selected)
    return {depth, QStringLiteral("No Selected Curve")};
  DepthCurve const* curve = SelectedDepthCurve();
  if (curve == nullptr)
    return {depth, QString()};
  Interval const scale = GetScale(*curve);
  // The value under column x on the selected curve's scale: the scale [0, 100], width 200 and x =
  // 50 give 25.
  auto const value = static_cast<float>(scale.min + x * (scale.max - scale.min) / width());
  return {depth, selected->header_row.mnemonic + QStringLiteral(": ") +
                   Corevantis::FloatTypeToString(value, 3, false) + selected->header_row.unit};
}

DepthCurve const* BaseDataView::RenderCurveTracker(QPainter& painter)
{
  if (depth_curves_.empty())
    return nullptr;
  DepthCurve const* curve = SelectedDepthCurve();
  if (curve == nullptr)
    return nullptr;
  Depth const d = ConvertYValueToDepth(cursor_row_);
  // The cross is drawn only strictly inside the curve's depth range, but the selected curve is
  // returned either way, for use by the measurements.
  if (curve->GetMinDepth().GetValue_metric() < d.GetValue_metric() &&
      d.GetValue_metric() < curve->GetMaxDepth().GetValue_metric())
    RenderCurveTracker_common(painter, d, *curve, QString(), 0);
  return curve;
}

namespace {

// The channel value of a curve at a depth; NaN when there is none.
float ValueAt(DepthCurve const& curve, Depth const& depth)
{
  // A failed lookup becomes NaN, so the tracker and the measurements skip it.
  try {
    return curve.GetValueAtDepth(depth);
  } catch (std::exception const&) {
    return std::numeric_limits<float>::quiet_NaN();
  }
}

}  // namespace

void BaseDataView::RenderCurveTracker_common(QPainter& painter, Depth const& depth, DepthCurve const& curve,
                                             QString prefix, int xOffset)
{
  float const value = ValueAt(curve, depth);
  if (!std::isfinite(value))
    return;
  Interval const scale = GetScale(curve);
  int const deviceWidth = painter.device() != nullptr ? painter.device()->width() : width();
  // The column uses the device width plus xOffset, so a caller can shift the tracker sideways.
  float const fx = static_cast<float>((value - scale.min) / (scale.max - scale.min) * deviceWidth) +
                   static_cast<float>(xOffset);
  if (!std::isfinite(fx))
    return;
  int const x = SaturatingCast::Truncate(std::clamp(fx, -kColumnLimit, kColumnLimit));
  int const row = cursor_row_;
  int const W = width();

  QBrush const keptBrush = painter.brush();
  QPen const keptPen = painter.pen();
  painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));

  painter.setPen(QPen(QColor(255, 255, 255, 255), 5));
  QPainter::CompositionMode const mode = painter.compositionMode();
  // With a white source, this raster operation inverts the pixels beneath, so the cross shows on
  // any background.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
  painter.drawLine(x - 10, row - 10, x + 10, row + 10);
  painter.drawLine(x - 10, row + 10, x + 10, row - 10);
  painter.setCompositionMode(mode);

  QString text = Corevantis::FloatTypeToString(value, 2, false);
  if (!prefix.isEmpty())
    text = prefix + QStringLiteral(": ") + text;
  QRect const r = painter.fontMetrics().boundingRect(text);
  int const boxWidth = static_cast<int>(static_cast<float>(r.width()) * 1.2f);
  int const boxHeight = static_cast<int>(static_cast<float>(r.height()) * 1.2f);
  int const boxRight = r.left() + boxWidth - 1;
  int const boxBottom = r.top() + boxHeight - 1;
  int const xInset = (boxRight - r.right()) / 2;
  int const yInset = (boxBottom - r.bottom()) / 2;

  // Between 40% and 60% of the width the label keeps its side, so it does not jump back and forth.
  // It goes to the left when the cross is on the right, and to the right when the cross is on the
  // left.
  if (x > 0.6 * W)
    tracker_label_left_ = true;
  else if (x < 0.4 * W)
    tracker_label_left_ = false;

  painter.setPen(QPen(Qt::red, 5));
  int boxLeft = r.left();
  // On the right, the box ends at the last column of the widget.
  if (!tracker_label_left_)
    boxLeft = W - 1 + r.left() - boxWidth;
  painter.drawRect(QRect(boxLeft, row + r.top(), boxWidth, boxHeight));
  painter.setPen(keptPen);
  // The insets centre the text in the box, which is 20% larger than the text.
  painter.drawText(boxLeft + xInset, row + yInset, text);
  painter.setBrush(keptBrush);
}

void BaseDataView::RenderMeasurements(QPainter& painter, DepthCurve const* tracked)
{
  // Draws arrows from the press point to the cursor row and column, then writes the depth
  // difference and the curve value difference next to them.
  int const px = press_x_;
  int const py = press_y_;
  int const row = cursor_row_;
  Depth const pressDepth = ConvertYValueToDepth(py);
  Depth const cursorDepth = ConvertYValueToDepth(row);
  int const W = width();
  int const deviceWidth = painter.device() != nullptr ? painter.device()->width() : W;

  DepthCurve const* selectedCurve = SelectedDepthCurve();
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  int x0 = px;
  int x1 = hover_column_;
  // With both a tracked and a selected curve, the arrow ends follow the tracked curve's values at
  // the press and cursor depths, mapped with the selected curve's scale.
  if (tracked != nullptr && selectedCurve != nullptr) {
    Interval const scale = GetScale(*selectedCurve);
    float const v0 = ValueAt(*tracked, pressDepth);
    float const v1 = ValueAt(*tracked, cursorDepth);
    float const f0 = static_cast<float>(deviceWidth * (v0 - scale.min) / (scale.max - scale.min));
    float const f1 = static_cast<float>(deviceWidth * (v1 - scale.min) / (scale.max - scale.min));
    // A missing value at either depth keeps the press and hover columns.
    if (std::isfinite(f0) && std::isfinite(f1)) {
      x0 = SaturatingCast::Truncate(std::clamp(f0, -kColumnLimit, kColumnLimit));
      x1 = SaturatingCast::Truncate(std::clamp(f1, -kColumnLimit, kColumnLimit));
    }
  }

  QPen const keptPen = painter.pen();
  QFont const keptFont = painter.font();

  QPolygon verticalHead({QPoint(-5, 10), QPoint(5, 10), QPoint(0, 0)});
  // The heads point towards the cursor: the vertical head points down when the press is above the
  // cursor, and the horizontal head points left when x1 is left of x0.
  if (py < row)
    verticalHead = QPolygon({QPoint(5, -10), QPoint(-5, -10), QPoint(0, 0)});
  QPolygon horizontalHead({QPoint(-10, 5), QPoint(-10, -5), QPoint(0, 0)});
  if (x1 < x0)
    horizontalHead = QPolygon({QPoint(10, -5), QPoint(10, 5), QPoint(0, 0)});
  // The shafts stop 15 pixels short of their tips, so they end inside the heads.
  int const dy = row < py ? 15 : -15;
  int const dx = x0 <= x1 ? -15 : 15;

  QPen arrowPen;
  arrowPen.setWidth(5);
  // Semi-transparent cyan keeps the curves under the arrows visible.
  arrowPen.setColor(QColor(0, 255, 255, 150));
  painter.setPen(arrowPen);
  painter.drawLine(x0, py, x0, row + dy);
  painter.drawConvexPolygon(verticalHead.translated(x0, row));
  painter.drawLine(x0, py, x1 + dx, py);
  painter.drawConvexPolygon(horizontalHead.translated(x1, py));

  painter.setPen(QPen(QColor(0, 255, 0)));
  QFont font = painter.font();
  font.setPointSize(15);
  font.setBold(true);
  painter.setFont(font);
  bool const metric = SettingsSingleton::Instance()->GetDepthUnit() == Corevantis::METRIC_UNIT_NAME;
  QString const unit = metric ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME;

  std::optional<double> deltaTvd;
  // The depth difference is written only when the press and cursor rows are more than 25 pixels
  // apart.
  if (std::abs(row - py) > 25) {
    Length const deltaMd(cursorDepth.GetValue_metric() - pressDepth.GetValue_metric());
    QString text = QStringLiteral("Δ [") + unit + QStringLiteral("]: ") + deltaMd.GetString_settings_unit(2, false) +
                   QStringLiteral(" (MD)");
    int const mid = py + (row - py) / 2;
    auto const t0 = survey_data_.InterpolateWellTrajectory(pressDepth);
    auto const t1 = survey_data_.InterpolateWellTrajectory(cursorDepth);
    // TVD needs the trajectory at both depths; without it, only MD is shown and no ratio follows.
    if (t0 && t1) {
      Length const tvd(t1->tvd.GetValue_metric() - t0->tvd.GetValue_metric());
      deltaTvd = tvd.GetValue_settings_unit();
      QRect const r = painter.fontMetrics().boundingRect(text);
      text += QStringLiteral(" \n ") + tvd.GetString_settings_unit(2, false) + QStringLiteral(" (TVD)");
      painter.drawText(QRect(QPoint(r.left() + 10, mid + r.top()),
                             QPoint(r.right() + 10, mid + r.top() + 2 * r.height() - 1)),
                       Qt::AlignRight, text);
    } else {
      painter.drawText(QPoint(10, mid), text);
    }
  }

  if (selectedCurve != nullptr && selected) {
    Interval const scale = GetScale(*selectedCurve);
    // The value difference between the two columns on the selected curve's scale: the scale [0,
    // 100], W = 200, x0 = 50 and x1 = 90 give 20.
    float const delta = static_cast<float>(scale.min + x1 * (scale.max - scale.min) / W) -
                        static_cast<float>(scale.min + x0 * (scale.max - scale.min) / W);
    QString const curveUnit = selected->header_row.unit;
    QString const text2 = QStringLiteral("Δ") + selected->header_row.mnemonic + QStringLiteral(": ") +
                          Corevantis::FloatTypeToString(delta, 2, std::fabs(delta) < 0.1f) + curveUnit;
    painter.drawText(QPoint(10, py + 20), text2);
    // The curve's change per unit of TVD, e.g. 20 over 4 gives 5; a zero TVD change gives no
    // ratio.
    if (deltaTvd && *deltaTvd != 0.0) {
      auto const ratio = static_cast<float>(delta / *deltaTvd);
      QString const text3 = Corevantis::FloatTypeToString(ratio, 2, std::fabs(ratio) < 0.1f) + QStringLiteral(" ") +
                            curveUnit + QStringLiteral("/") + unit + QStringLiteral(" TVD");
      painter.drawText(QPoint(10, py + 20 + painter.fontMetrics().boundingRect(text3).height()), text3);
    }
  }

  painter.setPen(keptPen);
  painter.setFont(keptFont);
}
