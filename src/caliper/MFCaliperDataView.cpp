/*
 * Shows a multifinger caliper pass as one shifted curve per finger plus an optional
 * relative-bearing curve, and drives two companion windows. Construct gathers the finger channels,
 * creates the shared buffers for cursor values, per-curve rows and row depths, and creates the
 * cross-section and 3D windows with signals wired both ways. Each on-screen render reduces every
 * finger's polyline to one value per pixel row in row_values_. A background MFC_ColorMapThread
 * turns those rows into a colour map, and OnColorMapReady redraws the fingers over it into the
 * cached picture. The colour scale lives in the 3D window when that exists, else in color_scale_,
 * and a change is reported only when the float pair differs.
 */
#include "caliper/MFCaliperDataView.h"

#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_ColorMapThread.h"
#include "caliper/MFC_CrossSectionWindow.h"
#include "caliper/MfcFunctions.h"
#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/ScaleItemParameters.h"
#include "model/DepthLogPass.h"
#include "model/LogPassProperties.h"
#include "model/core/Corevantis.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "project/ViewRecords.h"
#include "well/CalculatedPipeComponent.h"
#include "well/PipeStringData.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

QString const MFCaliperDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_MF_CALIPER_DATA_VIEW");

// Searched in this order; the first mnemonic that matches a channel wins.
QStringList const RB_MNEMS{QStringLiteral("RB_PMIT"), QStringLiteral("MITROT"), QStringLiteral("RB_PMCT")};

namespace {

// The sample of a curve at a depth; NaN outside the channel.
float SampleAt(DepthCurve const& curve, Depth const& depth)
{
  // Any exception from the lookup becomes a NaN reading.
  try {
    return curve.GetValueAtDepth(depth);
  } catch (std::exception const&) {
    return std::numeric_limits<float>::quiet_NaN();
  }
}

bool Contains(GenericInterval<Depth> const& interval, Depth const& depth)
{
  // Inclusive at both ends and compared in metric values.
  double const d = depth.GetValue_metric();
  return interval.top.GetValue_metric() <= d && d <= interval.bottom.GetValue_metric();
}

// A diameter to send to the cross-section window: -1 for a null one.
Diameter DiameterOrMinusOne(Diameter const& diameter)
{
  // The cross-section treats a non-positive ID as no pipe and falls back to the nominal diameters.
  return diameter.isValid() && std::isfinite(diameter.GetInch()) ? diameter : Diameter(-1.0);
}

}  // namespace

// ---------------------------------------------------------------- construction

MFCaliperDataView::MFCaliperDataView(BaseCombinedViewWidget* frame, QString const& name,
                                     BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                                     QString const& mfcMnem, QList<DepthMarker> const& markersA,
                                     QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                                     PipeStringData const& pipeStrings)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData), mfc_mnem_(mfcMnem),
    pipe_strings_(&pipeStrings)
{
  Construct(logPass, std::nullopt);
}

MFCaliperDataView::MFCaliperDataView(BaseCombinedViewWidget* frame, QString const& name,
                                     BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                                     QString const& mfcMnem, QList<DepthMarker> const& markersA,
                                     QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                                     PipeStringData const& pipeStrings, double center, double variation)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData), mfc_mnem_(mfcMnem),
    pipe_strings_(&pipeStrings)
{
  // A missing centre or variation (a record without the section) means the
  // initial scale.
  if (std::isfinite(center) && std::isfinite(variation))
    Construct(logPass, mfc::ColorScale(center, variation));
  else
    Construct(logPass, std::nullopt);
}

MFCaliperDataView::~MFCaliperDataView()
{
  // The worker copied its inputs, but a result arriving for a view being torn
  // down, and a thread running through program exit, are both avoided here.
  if (color_map_thread_)
    color_map_thread_->disconnect(this);
  StopColorMapThread();
}

void MFCaliperDataView::Construct(DepthLogPass const* logPass, std::optional<mfc::ColorScale> const& colorScale)
{
  // Without a log pass the identifier and name stay empty and no fingers are found, so
  // construction throws below.
  if (logPass != nullptr) {
    log_pass_identifier_ = logPass->GetLogPassIdentifier();
    logpass_name_ = logPass->GetFilePathAndName();
  }
  QString title = mfc_mnem_;
  // For example, mnemonic pattern RAD[ and file dir/a.las give the title "[RAD] (a.las)".
  title.remove(QLatin1Char('['));
  title = QStringLiteral("[%1] (%2)").arg(title, QFileInfo(logpass_name_).fileName());
  setObjectName(OBJECT_NAME_);

  std::vector<std::pair<QString, int>> const fingers =
    logPass != nullptr ? MfcFunctions::GetMFCMnemList(logPass, mfc_mnem_) : std::vector<std::pair<QString, int>>();
  if (fingers.empty())
    throw std::logic_error("No MFC Mnems in log_pass");
  // Finger curves are added first, so indices below number_of_fingers_ are fingers and any later
  // curve is the bearing.
  for (auto const& finger : fingers)
    depth_curves_.AssignDataChannel(logPass->GetDataChannel(finger.second), QPen(Qt::white));
  number_of_fingers_ = depth_curves_.size();

  // Taken before the bearing curve is added, so the bearing's range cannot enter the
  // cross-section's initial scale radius.
  Interval const allValues = depth_curves_.GetMinMaxValue();
  FindRelativeBearing(logPass);
  SetMFCScale();

  // The cross-section and 3D windows hold these same vectors, so later code refills them in place
  // and never replaces them.
  values_at_cursor_ = std::make_shared<std::vector<float>>(number_of_fingers_, 0.0f);
  // One row vector per curve, bearing included; UpdateMaxMFCValues fills them during on-screen
  // renders.
  row_values_ = std::make_shared<std::vector<std::vector<float>>>(depth_curves_.size());
  row_depths_ = std::make_shared<std::vector<Depth>>();

  cross_section_window_ =
    std::make_shared<MFC_CrossSectionWindow>(title, values_at_cursor_, static_cast<float>(allValues.max));
  connect(this, &MFCaliperDataView::UpdateCrossSection_Signal, cross_section_window_.get(),
          &MFC_CrossSectionWindow::UpdateCrossSection_Signal);
  connect(this, &MFCaliperDataView::SeparatorChange_Signal, cross_section_window_.get(),
          &MFC_CrossSectionWindow::OnSeparatorChanged);
  connect(cross_section_window_.get(), &MFC_CrossSectionWindow::NominalDiametersChanged_Signal, this,
          &MFCaliperDataView::NominalDiametersChanged_Signal);

  // A scale from a saved record wins; otherwise one is derived from the first finger's
  // percentiles.
  color_scale_ = colorScale ? *colorScale : GetInitialColorScale();
  Setup3DWidget(color_scale_.first, color_scale_.second, title);
  mfc::ColorScale const built = GetColorMapScales();
  // Recorded as floats, as ReportColorScaleChange compares them, so the first report fires only on
  // a real change.
  reported_color_scale_ = {static_cast<float>(built.first), static_cast<float>(built.second)};
}

void MFCaliperDataView::FindRelativeBearing(DepthLogPass const* logPass)
{
  has_relative_bearing_ = false;
  if (logPass == nullptr)
    return;
  auto const& channels = logPass->GetDataChannels();
  for (QString const& mnemonic : RB_MNEMS) {
    for (auto const& channel : channels) {
      if (!channel || channel->GetCurveInfo().mnemonic != mnemonic)
        continue;
      // The first channel with the mnemonic ends the search even if assigning it fails;
      // has_relative_bearing_ then stays false.
      std::pair<bool, DepthCurve*> const added = depth_curves_.AssignDataChannel(channel, QPen(Qt::red));
      if (added.first && added.second != nullptr) {
        has_relative_bearing_ = true;
        // Its scale is set to the reversed interval 360 to 0.
        added.second->SetScales(Interval(360.0, 0.0));
      }
      return;
    }
  }
}

void MFCaliperDataView::SetMFCScale()
{
  // Remembered, so RenderToPainter recomputes the scales when the global shared-tracks mode
  // changes.
  shared_tracks_ = Corevantis::MFC_MODE_SHARED_TRACKS;
  std::vector<Interval> ranges;
  ranges.reserve(number_of_fingers_);
  auto& curves = depth_curves_.GetCurves();
  for (std::size_t i = 0; i < number_of_fingers_ && i < curves.size(); ++i)
    ranges.push_back(curves[i].GetValueInterval());
  // One scale, computed from every finger's value range, is applied to all fingers alike.
  Interval const scale = mfc::CalculateFingerScale(ranges, shared_tracks_);
  for (std::size_t i = 0; i < number_of_fingers_ && i < curves.size(); ++i)
    SetScales(curves[i], scale);
}

void MFCaliperDataView::Setup3DWidget(double center, double variation, QString const& title)
{
  // With fewer than 24 fingers window_3d_ stays null. Every later use checks for that, and the
  // colour scale is then kept in color_scale_.
  if (number_of_fingers_ < 24) {
    QMessageBox::information(nullptr, QString(), QStringLiteral("Insufficient number of fingers in file. 3D-view not shown"));
    return;
  }
  try {
    window_3d_ = std::make_shared<MFC_3D_Window>(title, values_at_cursor_, center, variation);
    MFC_3D_Window* window = window_3d_.get();
    window->hide();
    connect(this, &MFCaliperDataView::Update3DModel_Signal, window, &MFC_3D_Window::Update3DModel_Signal);
    connect(this, &MFCaliperDataView::Update3DMouseCursor_Signal, window, &MFC_3D_Window::Update3DMouseCursor_Signal);
    connect(this, &BaseViewWidget::MouseLeave_Signal, window, &MFC_3D_Window::MouseLeave_Signal);
    connect(this, &MFCaliperDataView::SeparatorChange_Signal, window, &MFC_3D_Window::SeparatorChange_Signal);
    connect(window, &MFC_3D_Window::CenterScaleChanged_Signal, this, &MFCaliperDataView::OnCenterScaleChanged);
    connect(window, &MFC_3D_Window::VariationScaleChanged_Signal, this, &MFCaliperDataView::OnVariationScaleChanged);
    connect(this, &MFCaliperDataView::VariationChanged_Signal, window, &MFC_3D_Window::OnVariationChanged);
    connect(this, &MFCaliperDataView::CenterChanged_Signal, window, &MFC_3D_Window::OnCenterChanged);
    connect(window, &MFC_3D_Window::Reset_IdCentered_Signal, this, &MFCaliperDataView::OnReset_IdCentered);
    connect(window, &MFC_3D_Window::Reset_MaxContrast_Signal, this, &MFCaliperDataView::OnReset_MaxContrast);
  } catch (std::exception const& e) {
    // If creating the window throws, window_3d_ stays null and the view goes on without it.
    qCritical() << "void MFCaliperDataView::Setup3DWidget(double, double, const QString&)"
                << "exception cought: " << e.what();
    QMessageBox::critical(nullptr, QString(), QString::fromUtf8(e.what()));
  }
}

// ---------------------------------------------------------------- read-outs

QString MFCaliperDataView::GetDescription() const
{
  return QStringLiteral("Multifinger caliper view");
}

std::pair<Depth, QString> MFCaliperDataView::GetStatusMessage(int, int y) const
{
  Depth const depth = ConvertYValueToDepth(y);
  // The statistics come from the finger values at the mouse cursor, filled by mouseMoveEvent; y
  // only supplies the depth.
  return {depth, mfc::FormatIdStatus(mfc::CalculateIdStatistics(*values_at_cursor_))};
}

void MFCaliperDataView::SetCrossSectionDiameterParameters(double id, double od)
{
  cross_section_window_->SetDiameters(id, od);
}

std::vector<Interval> MFCaliperDataView::GetMinMaxInInterval(Depth const& from, Depth const& to) const
{
  std::vector<Interval> ranges;
  auto const& curves = depth_curves_.GetCurves();
  // Only finger curves are included; the bearing curve is left out.
  for (std::size_t i = 0; i < number_of_fingers_ && i < curves.size(); ++i)
    ranges.push_back(curves[i].GetMinMaxValues(from, to));
  return ranges;
}

MFC_DATAVIEW_STRUCT MFCaliperDataView::WriteState_MFCaliperDataView() const
{
  MFC_DATAVIEW_STRUCT record;
  // The base part is copied in by assigning to the base slice, and then the caliper fields are
  // added.
  static_cast<BASE_DATAVIEW_STRUCT&>(record) = WriteState_BaseDataView();
  std::pair<double, double> const diameters = cross_section_window_->GetDiameters();
  record.nominal_id = diameters.first;
  record.nominal_od = diameters.second;
  // Read from the 3D window when it exists, so the saved scale is the one on screen.
  mfc::ColorScale const scale = GetColorMapScales();
  record.color_scale_center = scale.first;
  record.color_scale_variation = scale.second;
  record.pass_key = log_pass_identifier_.hash.toStdString();
  record.mnemonic_pattern = mfc_mnem_.toStdString();
  return record;
}

// ---------------------------------------------------------------- drawing

float MFCaliperDataView::CalculateSpacing(int width) const
{
  // This guards the index below; a spacing of 0 draws every finger unshifted.
  if (number_of_fingers_ == 0 || number_of_fingers_ > depth_curves_.size())
    return 0.0f;
  // The last finger's value range and scale set the spacing.
  DepthCurve const& last = depth_curves_.GetCurves()[number_of_fingers_ - 1];
  return mfc::CalculateSpacing(static_cast<float>(width), last.GetValueInterval(), GetScale(last),
                               static_cast<int>(number_of_fingers_));
}

void MFCaliperDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double,
                                        bool screen)
{
  if (depth_curves_.empty())
    return;
  // The scales are recomputed only when the global mode differs from the one they were built for.
  if (Corevantis::MFC_MODE_SHARED_TRACKS != shared_tracks_)
    SetMFCScale();
  RenderMFC_Fingers(painter, interval, screen);
  // Passes that are not on screen draw only the curves, with no colour map and no 3D update.
  if (!screen)
    return;

  // The colour map needs the 3D window, rows collected by this render and at least one finger.
  if (Corevantis::MFC_COLOR_MAP && window_3d_ && !row_depths_->empty() && number_of_fingers_ > 0) {
    QRect const window = painter.window();
    int const height = window.height();
    GenericInterval<Depth> const& viewInterval = parameters_->GetViewDepthInterval();
    // The map spans from the depth of the first collected row to that of the last, converted back
    // to y for this painter's height.
    int const topY = ConvertDepthToYValue(row_depths_->front(), height, viewInterval);
    int const bottomY = ConvertDepthToYValue(row_depths_->back(), height, viewInterval);
    // Any previous job is stopped and deleted before the new one starts, so at most one job runs.
    StopColorMapThread();
    mfc::ColorScale const scale = GetColorMapScales();
    auto* job = new MFC_ColorMapThread(window.size(), row_values_, static_cast<std::uint32_t>(number_of_fingers_),
                                       topY, bottomY, interval, static_cast<float>(scale.first),
                                       static_cast<float>(scale.second));
    connect(job, &MFC_ColorMapThread::ColorMapReady_Signal, this, &MFCaliperDataView::OnColorMapReady);
    // A job that finishes deletes itself; StopColorMapThread deletes one that is still referenced.
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    color_map_thread_ = job;
    job->start(QThread::InheritPriority);
  }
  // Sent on every on-screen render, with or without a colour map, carrying the rows just
  // collected.
  emit Update3DModel_Signal(row_values_, row_depths_, has_relative_bearing_);
}

void MFCaliperDataView::RenderMFC_Fingers(QPainter& painter, GenericInterval<Depth> const& interval, bool onScreen)
{
  int const width = painter.window().width();
  int const height = painter.window().height();
  last_width_ = width;
  float const spacing = CalculateSpacing(width);
  if (onScreen) {
    // A hidden pass collects no rows: none are kept from an earlier picture.
    row_depths_->clear();
    for (std::vector<float>& rows : *row_values_)
      rows.clear();
  }
  auto const& curves = depth_curves_.GetCurves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    DepthCurve const& curve = curves[i];
    if (curve.IsHidden())
      continue;
    // RenderCurve leaves the curve's points in polyline_buffer_ and returns their count.
    // UpdateMaxMFCValues and DrawCurve both read that buffer, so they must run before the next
    // curve is rendered.
    int const count = RenderCurve(curve, static_cast<unsigned>(std::max(width, 0)),
                                  static_cast<unsigned>(std::max(height, 0)), interval);
    if (onScreen)
      UpdateMaxMFCValues(i, count, GetScale(curve));
    // Curves after the fingers, such as the bearing, are drawn unshifted and in their own pen.
    if (i >= number_of_fingers_) {
      painter.setPen(GetPen(curve));
      DrawCurve(painter, count, 0);
    } else {
      // When not on screen, the fingers are drawn in black.
      painter.setPen(onScreen ? GetPen(curve) : QPen(Qt::black));
      float const shift = static_cast<float>(i) * spacing;
      // Finger i moves right by i times the spacing: a spacing of 12.5 puts finger 3 at +37 px.
      DrawCurve(painter, count, std::isfinite(shift) ? static_cast<int>(shift) : 0);
    }
  }
  QColor const markerColour = onScreen ? SettingsSingleton::Instance()->GetViewWidgetTextColor() : QColor(Qt::black);
  if (show_markers_a_)
    RenderDepthMarkers(painter, markers_a_, interval, markerColour);
  if (show_markers_b_)
    RenderDepthMarkers(painter, markers_b_, interval, markerColour);
}

void MFCaliperDataView::UpdateMaxMFCValues(std::size_t curveIndex, int count, Interval const& scale)
{
  // The bearing curve also has a row vector, because row_values_ was sized to all curves.
  if (curveIndex >= row_values_->size())
    return;
  // Finger 0's runs set the row depths; the other curves only add values row by row.
  if (curveIndex == 0)
    row_depths_->clear();
  std::vector<float>& rows = (*row_values_)[curveIndex];
  rows.clear();
  // The loop never reads past the buffer, even when count is larger.
  count = std::min<int>(count, static_cast<int>(polyline_buffer_.size()));
  bool open = false;
  float runY = 0.0f;
  float runMaxX = -std::numeric_limits<float>::infinity();
  // One value per run of points that share a y: the rightmost x, converted back to a curve value.
  // For example, points (10,5), (14,5), (12,6) give x 14 for row 5 and x 12 for row 6.
  auto push = [&]() {
    // A run whose x values were all non-finite gives NaN, which the colour map shows as
    // background.
    rows.push_back(std::isfinite(runMaxX) ? ConvertXtoCurveValue(runMaxX, scale)
                                          : std::numeric_limits<float>::quiet_NaN());
    if (curveIndex == 0)
      row_depths_->push_back(ConvertYValueToDepth(static_cast<int>(runY)));
  };
  for (int k = 0; k < count; ++k) {
    QPointF const& point = polyline_buffer_[static_cast<std::size_t>(k)];
    auto const y = static_cast<float>(point.y());
    // A point with a non-finite y is skipped and does not close the run.
    if (!std::isfinite(y))
      continue;
    if (open && y != runY) {
      push();
      runMaxX = -std::numeric_limits<float>::infinity();
    }
    open = true;
    runY = y;
    auto const x = static_cast<float>(point.x());
    if (std::isfinite(x))
      runMaxX = std::max(runMaxX, x);
  }
  if (open)
    push();
}

void MFCaliperDataView::DrawCurve(QPainter& painter, int count, int xOffset)
{
  count = std::min<int>(count, static_cast<int>(polyline_buffer_.size()));
  for (int k = 0; k < count; ++k) {
    QPointF& point = polyline_buffer_[static_cast<std::size_t>(k)];
    // x is truncated to a whole pixel and shifted; non-finite or huge x values are left alone.
    if (std::isfinite(point.x()) && std::abs(point.x()) < 1e9)
      point.setX(std::trunc(point.x()) + xOffset);
  }
  BaseDataView::DrawCurve(painter, count, xOffset);
}

void MFCaliperDataView::OnColorMapReady(QImage const& image, Depth const& top, Depth const& bottom)
{
  // The colour-map image becomes the cached picture, and the fingers are redrawn on top using the
  // interval the job was built for.
  if (!cached_picture_)
    cached_picture_ = std::make_shared<QPixmap>();
  cached_picture_->convertFromImage(image);
  {
    QPainter painter(cached_picture_.get());
    // Running with onScreen true also refills the row buffers for this same interval.
    RenderMFC_Fingers(painter, GenericInterval<Depth>(top, bottom), true);
  }
  update();
}

DepthCurve const* MFCaliperDataView::RenderCurveTracker(QPainter& painter)
{
  // No tracker is drawn until the mouse has a row and a column, or when there are no curves.
  if (cursor_row_ < 0 || hover_column_ < 0 || depth_curves_.empty())
    return nullptr;
  Depth const depth = ConvertYValueToDepth(cursor_row_);
  int const w = width();
  float const spacing = CalculateSpacing(w);
  auto const& curves = depth_curves_.GetCurves();
  DepthCurve const* best = nullptr;
  int bestShift = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  // The curve chosen is the one whose drawn x at the cursor depth lies nearest the mouse column.
  for (std::size_t i = 0; i < curves.size(); ++i) {
    DepthCurve const& curve = curves[i];
    if (!Contains(curve.GetDepthInterval(), depth))
      continue;
    float const sample = SampleAt(curve, depth);
    if (!std::isfinite(sample))
      continue;
    int shift = 0;
    if (i < number_of_fingers_) {
      float const s = static_cast<float>(i) * spacing;
      shift = std::isfinite(s) ? static_cast<int>(s) : 0;
    }
    Interval const scale = GetScale(curve);
    // Removing the finger's shift compares the mouse with the curve in its own unshifted
    // coordinates.
    float const mouseX = static_cast<float>(hover_column_ - shift);
    float const curveX = ConvertCurveValueToX(sample, scale, w);
    float const distance = std::abs(mouseX - curveX);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &curve;
      bestShift = shift;
    }
  }
  if (best != nullptr)
    RenderCurveTracker_common(painter, depth, *best, best->GetCurveInfo().mnemonic, bestShift);
  return best;
}

// ---------------------------------------------------------------- events

void MFCaliperDataView::mouseMoveEvent(QMouseEvent* event)
{
  int const y = static_cast<int>(event->position().y());
  Depth const depth = ConvertYValueToDepth(y);
  auto const& curves = depth_curves_.GetCurves();
  // The cursor counts as inside only where every curve, bearing included, covers the depth;
  // elsewhere the windows keep their last values.
  bool inside = !curves.empty();
  for (DepthCurve const& curve : curves)
    inside = inside && Contains(curve.GetDepthInterval(), depth);
  if (inside) {
    // This writes into the shared vector, so the cross-section plot and the status read-out see
    // the new values on their next use.
    for (std::size_t i = 0; i < number_of_fingers_ && i < values_at_cursor_->size(); ++i)
      (*values_at_cursor_)[i] = SampleAt(curves[i], depth);
    QString const text = QStringLiteral("Depth: ") + depth.GetString_settings_unit(0, false) +
                         Length::GetSettingsDepthUnit();
    Diameter id(-1.0);
    Diameter od(-1.0);
    if (pipe_strings_ != nullptr) {
      if (CalculatedPipeComponent const* component = pipe_strings_->FindInnerPipeComponentAtDepth(depth)) {
        id = DiameterOrMinusOne(component->GetNonNullId());
        od = DiameterOrMinusOne(component->GetNonNullOd());
      }
    }
    // The bearing curve sits right after the fingers; the value is -1 when there is none.
    float const bearing =
      has_relative_bearing_ && number_of_fingers_ < curves.size() ? SampleAt(curves[number_of_fingers_], depth) : -1.0f;
    emit UpdateCrossSection_Signal(bearing, text, id, od);
    emit Update3DMouseCursor_Signal(depth);
  }
  BaseDataView::mouseMoveEvent(event);
}

void MFCaliperDataView::leaveEvent(QEvent* event)
{
  emit MouseLeave_Signal();
  BaseDataView::leaveEvent(event);
}

void MFCaliperDataView::showEvent(QShowEvent* event)
{
  // The windows appear with the view only when the settings ask for it, but hiding the view always
  // hides them.
  if (SettingsSingleton::Instance()->GetDisplayMfcWindows()) {
    if (window_3d_)
      window_3d_->show();
    cross_section_window_->show();
  }
  BaseDataView::showEvent(event);
}

void MFCaliperDataView::hideEvent(QHideEvent* event)
{
  // The colour-map job is stopped so that it does not keep working for a hidden view.
  StopColorMapThread();
  if (window_3d_)
    window_3d_->hide();
  cross_section_window_->hide();
  BaseDataView::hideEvent(event);
}

void MFCaliperDataView::StopColorMapThread()
{
  // A stopped worker is deleted here rather than through its deleteLater:
  // nothing of it is left behind when no event loop runs after this.
  if (color_map_thread_) {
    color_map_thread_->RequestTerminate();
    // RequestTerminate has already waited for run() to return, so this delete never destroys a
    // running thread.
    delete color_map_thread_.data();
  }
}

void MFCaliperDataView::OnToggle3dWindowVisible()
{
  QWidget const* frame = parentWidget();
  // Toggling is ignored while the frame is hidden, so the window cannot appear without its view.
  if (!window_3d_ || (frame != nullptr && frame->isHidden()))
    return;
  window_3d_->setVisible(window_3d_->isHidden());
}

void MFCaliperDataView::OnToggleCrossSectionWindowVisible()
{
  QWidget const* frame = parentWidget();
  if (frame != nullptr && frame->isHidden())
    return;
  cross_section_window_->setVisible(cross_section_window_->isHidden());
}

void MFCaliperDataView::OnCenterScaleChanged(double)
{
  // The argument is not used; the window's strip value is read back, widened to double.
  if (window_3d_)
    color_scale_.first = window_3d_->GetCenterScale();
  ForceRedraw();
  // A change is signalled only when the float pair differs from the last one reported.
  ReportColorScaleChange();
}

void MFCaliperDataView::OnVariationScaleChanged(double)
{
  if (window_3d_)
    color_scale_.second = window_3d_->GetVariationScale();
  ForceRedraw();
  ReportColorScaleChange();
}

// ---------------------------------------------------------------- scales

void MFCaliperDataView::SetScales(DataChannelIdentifier const& identifier, Interval const& scale)
{
  for (DepthCurve& curve : depth_curves_.GetCurves()) {
    // Only curves still backed by a live channel can match, and the first match ends the search.
    if (!curve.GetRawCurve().expired() && curve.GetDataChannelIdentifier() == identifier) {
      SetScales(curve, scale);
      UpdateScales();
      ForceRedraw();
      return;
    }
  }
}

// These five scale actions do nothing for this view.
void MFCaliperDataView::ResetHorizontalScale() {}
void MFCaliperDataView::ResetHorizontalScale_Clicked() {}
void MFCaliperDataView::ResetScalesToVisibleDepth() {}
void MFCaliperDataView::ResetScalesToVisibleDepth_Clicked() {}
void MFCaliperDataView::HorizontalZoom(int, int) {}

std::vector<std::shared_ptr<ScaleItemParameters>> MFCaliperDataView::GetScales() const
{
  auto record = std::make_shared<ScaleItemParameters>();
  record->header_row = HeaderRow(QStringLiteral("MFC Plot"), QString(), QString(), QString());
  record->curve_index = 0;
  // One entry stands for the whole plot, with a range from 0 to the number of curves.
  record->scale = Interval(0.0, static_cast<double>(depth_curves_.size()));
  record->pen = QPen(Qt::white);
  return {record};
}

void MFCaliperDataView::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales)
{
  auto& curves = depth_curves_.GetCurves();
  // at() throws when more scales are given than there are curves.
  for (std::size_t i = 0; i < scales.size(); ++i) {
    if (scales[i])
      SetScales(curves.at(i), scales[i]->scale);
  }
  UpdateScales();
}

QPen MFCaliperDataView::GetPen(DepthCurve const& curve) const
{
  return curve.GetCurvePen();
}

Interval MFCaliperDataView::GetScale(BaseCurve const& curve) const
{
  return curve.GetScale();
}

void MFCaliperDataView::SetScales(BaseCurve& curve, Interval const& scale)
{
  curve.SetScales(scale);
}

void MFCaliperDataView::UpdateScales()
{
  emit SetScale_Signal(GetScales());
  emit SetScaleName_Signal(GetName());
}

// ---------------------------------------------------------------- colour scale

mfc::Percentiles MFCaliperDataView::GetPercentiles(std::vector<float> const& samples, float first, float second,
                                                   float third)
{
  return Corevantis::GetPercentiles(samples, first, second, third);
}

std::optional<mfc::Percentiles> MFCaliperDataView::GetVisibleMFCPercentiles(float first, float second,
                                                                            float third) const
{
  // Built from the rows collected by the last on-screen render, which are the visible depths.
  return mfc::VisiblePercentiles(*row_values_, number_of_fingers_, first, second, third);
}

std::optional<mfc::Percentiles> MFCaliperDataView::GetTotalMFCPercentiles(float first, float second,
                                                                          float third) const
{
  std::vector<float> maxima;
  auto const& curves = depth_curves_.GetCurves();
  for (std::size_t i = 0; i < number_of_fingers_ && i < curves.size(); ++i) {
    // One finger without a bin level for an infinite argument makes the whole result empty.
    DepthCurve::Level const* level = curves[i].GetBinCurve(std::numeric_limits<double>::infinity());
    if (level == nullptr)
      return std::nullopt;
    // Each bin's maximum is collected across all fingers; non-finite maxima are left out.
    for (CurveBin const& bin : *level) {
      if (std::isfinite(bin.max))
        maxima.push_back(bin.max);
    }
  }
  if (maxima.empty())
    return std::nullopt;
  try {
    mfc::Percentiles const result = Corevantis::GetPercentiles(maxima, first, second, third);
    // A non-finite percentile, or an exception, also gives no result, so the callers keep their
    // current scale.
    if (!std::isfinite(std::get<0>(result)) || !std::isfinite(std::get<1>(result)) ||
        !std::isfinite(std::get<2>(result)))
      return std::nullopt;
    return result;
  } catch (std::exception const&) {
    return std::nullopt;
  }
}

mfc::ColorScale MFCaliperDataView::GetInitialColorScale() const
{
  if (depth_curves_.empty())
    throw std::invalid_argument("Not enough datachannels to calculate color-map scale in MFCaliperDataView");
  std::shared_ptr<BaseDepthDataChannel const> const channel = depth_curves_.GetCurves().front().GetRawCurve().lock();
  // An expired channel, or percentiles that throw, fall back to the default scale.
  if (!channel)
    return mfc::DEFAULT_COLOR_SCALE;
  try {
    // The 2 %, 50 % and 98 % percentiles of the first finger only.
    return mfc::InitialColorScale(channel->GetPercentiles(0.02f, 0.5f, 0.98f));
  } catch (std::exception const&) {
    return mfc::DEFAULT_COLOR_SCALE;
  }
}

MfcHistogram MFCaliperDataView::CalculateImageHistogram(int bins) const
{
  return CalculateMfcImageHistogram(*row_values_, number_of_fingers_, bins);
}

void MFCaliperDataView::ApplyColorScale(std::optional<mfc::ColorScale> const& scale)
{
  if (scale)
    SetColormapScales(scale->first, scale->second);
}

void MFCaliperDataView::SetColormapScales(double center, double variation)
{
  // Stored even when a 3D window exists, although GetColorMapScales then reads the window instead.
  color_scale_ = mfc::ColorScale(center, variation);
  // With a 3D window these signals carry the new scale to it; only without one is the view redrawn
  // directly.
  emit CenterChanged_Signal(center);
  emit VariationChanged_Signal(variation);
  if (!window_3d_)
    ForceRedraw();
  ReportColorScaleChange();
}

void MFCaliperDataView::ReportColorScaleChange()
{
  mfc::ColorScale const scale = GetColorMapScales();
  std::pair<float, float> const now(static_cast<float>(scale.first), static_cast<float>(scale.second));
  // The comparison is on floats, so doubles that round to the same float count as no change.
  if (now == reported_color_scale_)
    return;
  reported_color_scale_ = now;
  emit ColorScaleChanged_Signal();
}

mfc::ColorScale MFCaliperDataView::GetColorMapScales() const
{
  if (window_3d_)
    return mfc::ColorScale(window_3d_->GetCenterScale(), window_3d_->GetVariationScale());
  return color_scale_;
}

void MFCaliperDataView::OnReset_MaxContrast()
{
  // Uses the 2 %, 50 % and 98 % percentiles of the visible rows; with no visible rows nothing
  // changes.
  std::optional<mfc::Percentiles> const p = GetVisibleMFCPercentiles(0.02f, 0.5f, 0.98f);
  if (p)
    ApplyColorScale(mfc::MaxContrastScale(*p));
}

void MFCaliperDataView::OnReset_IdCentered()
{
  std::optional<mfc::Percentiles> const p = GetVisibleMFCPercentiles(0.02f, 0.5f, 0.98f);
  if (p)
    ApplyColorScale(mfc::IdCenteredScale(*p));
}
