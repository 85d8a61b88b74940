/*
 * Builds a track of two curves generated from the directional survey: inclination, drawn yellow
 * against a baseline at 90 degrees, and true vertical depth, drawn green. SetupDataChannels asks
 * the survey for both channels and adds each one that has samples, deviation first, so that when
 * both are present the TVD curve is index 1. ToggleTvdUnit swaps the TVD channel for a converted
 * copy under the same identifier. UpdateDeviation removes both curves and repeats the setup.
 * Drawing is skipped unless both curves are present.
 */
#include "display/views/DeviationDataView.h"

#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "model/core/HeaderRow.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "survey/DirectionalSurveyData.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QString const DeviationDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_DEVIATION_DATAVIEW");

DataChannelIdentifier const DEVIATION_DCI(-1, QStringLiteral("Deviation"), -1);
DataChannelIdentifier const TVD_DCI(-1, QStringLiteral("TVD"), -1);
QPen const DEVIATION_COLOR{QColor(Qt::yellow)};
QPen const TVD_COLOR{QColor(Qt::green)};

DeviationDataView::DeviationDataView(BaseCombinedViewWidget* frame, QString const& name,
                                     BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                                     QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData)
{
  setObjectName(OBJECT_NAME_);
  show_baseline_ = true;
  SetupDataChannels();
}

QString DeviationDataView::GetDescription() const
{
  return QStringLiteral("Inclination Survey View");
}

QPen DeviationDataView::GetPen(DepthCurve const& curve) const
{
  return curve.GetCurvePen();
}

void DeviationDataView::SetupDataChannels()
{
  auto channels = survey_data_.GenerateWellSurveyStorageDataChannels(DEVIATION_DCI, TVD_DCI);
  deviation_channel_ = std::move(channels.first);
  tvd_channel_ = std::move(channels.second);
  if (deviation_channel_ && deviation_channel_->size() > 0)
    AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const>(deviation_channel_), DEVIATION_COLOR);
  if (tvd_channel_ && tvd_channel_->size() > 0)
    AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const>(tvd_channel_), TVD_COLOR);
  // Only when both channels were added; with just one, the TVD unit is left as the survey
  // generated it.
  if (depth_curves_.size() < 2)
    return;
  // Index 1 is TVD because it was assigned after deviation; no conversion happens when its unit
  // already matches the settings depth unit.
  if (depth_curves_.GetCurves()[1].GetCurveInfo().unit == Length::GetSettingsDepthUnit())
    return;
  ToggleTvdUnit();
}

void DeviationDataView::ToggleTvdUnit()
{
  if (!tvd_channel_)
    return;
  // The new channel reuses the metric depths of the old one; if that depth vector has expired, the
  // new channel gets an empty one.
  std::shared_ptr<std::vector<double> const> const metric = tvd_channel_->GetDepth().GetDepthVector_metric().lock();
  std::vector<double> const depths = metric ? *metric : std::vector<double>{};
  DepthChannel const depth(depths, true);
  // Any unit other than "m" is treated as feet and converted to metres; e.g. 1000 m times
  // 3.2808... gives 3280.84 ft, and 3280.84 ft times 0.3048 gives back 1000 m.
  QString const unit = tvd_channel_->GetCurveInfo().unit == QStringLiteral("m") ? QStringLiteral("ft")
                                                                                  : QStringLiteral("m");
  double const factor = unit == QStringLiteral("ft") ? 3.280839895013123 : 0.3048;
  auto values = std::make_shared<std::vector<float>>();
  values->reserve(tvd_channel_->size());
  for (float const value : *tvd_channel_)
    values->push_back(static_cast<float>(static_cast<double>(value) * factor));
  HeaderRow const row(QStringLiteral("TVD"), unit, QString(), QStringLiteral("TVD channel"));
  // The old curve must go first: the new channel carries the same TVD_DCI, and the curve list
  // holds a channel at most once, so adding it beside the old curve would only return that curve.
  // The new curve is appended after deviation, so it keeps index 1.
  RemoveDepthDataChannel(TVD_DCI);
  tvd_channel_ = std::make_shared<StorageDataChannel>(values, depth, QStringLiteral("TVD"), row, TVD_DCI);
  AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const>(tvd_channel_), TVD_COLOR);
}

void DeviationDataView::UpdateDeviation()
{
  // Both curves are removed before the setup, because otherwise the list would keep the old curves
  // instead of the regenerated channels.
  RemoveDepthDataChannel(DEVIATION_DCI);
  RemoveDepthDataChannel(TVD_DCI);
  SetupDataChannels();
}

void DeviationDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double, bool screen)
{
  // Nothing is drawn unless both curves exist.
  if (depth_curves_.size() < 2)
    return;
  QRect const window = painter.window();
  int const W = window.width();
  int const H = window.height();
  // On screen, markers use the settings text colour; any other output uses black.
  QColor const markerColour = screen ? SettingsSingleton::Instance()->GetViewWidgetTextColor() : QColor(Qt::black);
  for (DepthCurve const& curve : depth_curves_.GetCurves()) {
    if (curve.IsHidden())
      continue;
    if (show_baseline_)
      RenderBaseline(painter);
    // Negative window sizes are clamped to 0 before the unsigned cast; RenderCurve returns the
    // number of polyline points, which DrawCurve then strokes.
    int const n = RenderCurve(curve, static_cast<unsigned>(std::max(W, 0)), static_cast<unsigned>(std::max(H, 0)),
                              interval);
    painter.setPen(GetPen(curve));
    DrawCurve(painter, n, 0);
    if (show_markers_a_)
      RenderDepthMarkers(painter, markers_a_, interval, markerColour);
    if (show_markers_b_)
      RenderDepthMarkers(painter, markers_b_, interval, markerColour);
  }
}

void DeviationDataView::RenderBaseline(QPainter& painter) const
{
  if (depth_curves_.size() < 2)
    return;
  QRect const window = painter.window();
  // 90 degrees is placed on the scale of curve 0, the deviation curve.
  float const position = ConvertCurveValueToX(90.0f, GetScale(depth_curves_.GetCurves()[0]), window.width());
  // A position that is not finite, or lies beyond 1e6 pixels, is skipped, because converting it to
  // int could overflow.
  if (!std::isfinite(position) || std::fabs(position) > 1.0e6f)
    return;
  int const x = static_cast<int>(position);
  QPen pen = painter.pen();
  pen.setStyle(Qt::SolidLine);
  pen.setColor(Qt::white);
  painter.setPen(pen);
  // The blue dashes are drawn over a solid white line, so the gaps between them show white.
  painter.drawLine(x, 0, x, window.height());
  pen.setStyle(Qt::DashLine);
  pen.setColor(Qt::blue);
  painter.setPen(pen);
  painter.drawLine(x, 0, x, window.height());
}

void DeviationDataView::mouseMoveEvent(QMouseEvent* event)
{
  // Bypasses BaseDataView's handler and calls BaseViewWidget's directly.
  BaseViewWidget::mouseMoveEvent(event);
}
