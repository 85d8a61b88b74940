/*
 * Shows a set of array element channels of one log pass as a colour image, with one curve per
 * element and one colour interval as the scale for all of them. Painting does not stroke
 * polylines: RenderToPainter starts an ImageThread over the curves and returns. OnImageReady then
 * stores the finished image as a cached pixmap, together with the per-element row values, and
 * repaints. Every change to the curve list, every hide and every new paint first asks any running
 * job to stop, because the job reads the curves and their bin levels. The scale, percentile and
 * histogram methods serve the track's dialogs. The project record carries the log pass, mnemonic,
 * colour interval and colour scale name.
 */
#include "display/views/ImageDataView.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/ScaleItemParameters.h"
#include "model/DepthLogPass.h"
#include "model/core/Corevantis.h"
#include "project/ViewRecords.h"
#include "viewconfig/CalculateHistogram.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

QString const ImageDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_IMAGE_DATA_VIEW");

namespace {

// The bin index of a fraction of n bins, truncated and pulled into -1 ... n.
std::int64_t BinIndex(double fraction, std::size_t n)
{
  // Example with n = 100: 0.255 gives bin 25, -0.5 gives -1, 1.2 gives 100, and NaN fails the
  // comparison and gives -1.
  double const position = fraction * static_cast<double>(n);
  if (!(position > -1.0))
    return -1;
  if (position >= static_cast<double>(n))
    return static_cast<std::int64_t>(n);
  return static_cast<std::int64_t>(std::trunc(position));
}

void CollectFiniteMaxima(DepthCurve::Level const& level, std::size_t first, std::size_t last,
                         std::vector<float>& out)
{
  // first and last are inclusive; indices past the level's end are skipped, as are bins whose
  // maximum is not finite.
  for (std::size_t i = first; i <= last && i < level.size(); ++i) {
    if (std::isfinite(level[i].max))
      out.push_back(level[i].max);
  }
}

}  // namespace

ImageDataView::ImageDataView(BaseCombinedViewWidget* frame, QString const& name, QString const& colorScaleName,
                             BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                             QString const& arrayMnemonic, QList<DepthMarker> const& markersA,
                             QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData),
    array_mnemonic_(arrayMnemonic),
    color_scale_name_(colorScaleName)
{
  if (logPass != nullptr)
    log_pass_identifier_ = logPass->GetLogPassIdentifier();
  InitializeDataView(logPass, arrayMnemonic);
}

ImageDataView::~ImageDataView()
{
  // The job reads this track's curves: stop it, then delete it here rather
  // than leave it to an event loop that may not run again.
  if (render_job_) {
    render_job_->RequestTerminate();
    delete render_job_.data();
  }
}

void ImageDataView::InitializeDataView(DepthLogPass const* logPass, QString const& arrayMnemonic)
{
  setObjectName(OBJECT_NAME_);
  if (logPass != nullptr) {
    // Adds one curve per channel index that the log pass returns for the mnemonic followed by "*",
    // all with the same white pen.
    for (int index : logPass->GetDataChannelIndeces(arrayMnemonic + QStringLiteral("*")))
      AssignDepthDataChannel(logPass->GetDataChannel(index), QPen(Qt::white));
  }
  // The colour interval is set from the new curves' data before any painting.
  ResetHorizontalScale();
  // One row-value list per curve, each empty until a job delivers values.
  element_row_values_.assign(depth_curves_.size(), {});
}

void ImageDataView::StopRenderJob()
{
  if (render_job_)
    render_job_->RequestTerminate();
}

// ---------------------------------------------------------------- channels

std::pair<bool, DepthCurve*> ImageDataView::AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                                   QPen const& pen)
{
  // A change to the curve list may move its curves while the job reads them, so the job is stopped
  // first. Only a newly added curve is processed here; an existing curve, returned for a channel
  // the list already holds, is left as it is.
  StopRenderJob();
  std::pair<bool, DepthCurve*> result = depth_curves_.AssignDataChannel(std::move(channel), pen);
  if (result.first)
    result.second->ProcessCurve();
  return result;
}

int ImageDataView::RemoveDepthDataChannel(DataChannelIdentifier const& identifier)
{
  StopRenderJob();
  return BaseDataView::RemoveDepthDataChannel(identifier);
}

int ImageDataView::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  StopRenderJob();
  return BaseDataView::DeleteDependencies(identifier);
}

void ImageDataView::hideEvent(QHideEvent* event)
{
  // The job reads the bin levels that the base drops here.
  StopRenderJob();
  BaseDataView::hideEvent(event);
}

// ---------------------------------------------------------------- picture

void ImageDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double, bool screen)
{
  // Only screen painting builds the image; other output gets nothing from this method. Each paint
  // replaces the previous job.
  if (depth_curves_.empty() || !screen)
    return;
  StopRenderJob();
  QRect const window = painter.window();
  // right - left + 1 is the window's width in pixels, and the same holds for the height.
  auto* job = new ImageThread(depth_curves_, QSize(window.right() - window.left() + 1, window.bottom() - window.top() + 1),
                              interval, color_interval_, color_scale_name_);
  render_job_ = job;
  // Each job gets a new serial; a picture delivered by an older job is dropped in the handler
  // below, even if it arrives after the newer job started.
  unsigned const serial = ++job_serial_;
  connect(job, &ImageThread::ImageReady_Signal, this,
          [this, serial](QImage const& image, ImageRowValues const& values) {
            // A picture from a job that a newer one replaced is dropped.
            if (serial == job_serial_)
              OnImageReady(image, values);
          });
  // The job deletes itself once its thread finishes.
  connect(job, &QThread::finished, job, &QObject::deleteLater);
  job->start(QThread::InheritPriority);
}

void ImageDataView::OnImageReady(QImage const& image, ImageRowValues const& values)
{
  element_row_values_ = values;
  if (!cached_picture_)
    cached_picture_ = std::make_shared<QPixmap>();
  // The image is only stored here; update() schedules the repaint that shows it.
  cached_picture_->convertFromImage(image);
  update();
}

// Empty because the cached picture takes the place of per-curve polylines.
void ImageDataView::DrawCurve(QPainter&, int, int) {}

// ---------------------------------------------------------------- scales

Interval ImageDataView::GetScale(BaseCurve const&) const
{
  // Every element shares the one colour interval, whichever curve is asked for.
  return color_interval_;
}

void ImageDataView::SetScales(BaseCurve&, Interval const& scale)
{
  color_interval_ = scale;
}

std::vector<std::shared_ptr<ScaleItemParameters>> ImageDataView::GetScales() const
{
  // One record stands for the whole image: curve index 0, the mnemonic as its name, and no unit.
  auto record = std::make_shared<ScaleItemParameters>();
  record->header_row = HeaderRow(array_mnemonic_, QString(), QString(), QString());
  record->curve_index = 0;
  record->scale = color_interval_;
  record->pen = QPen(Qt::white);
  record->selected = false;
  return {record};
}

void ImageDataView::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales)
{
  // The last non-null record sets the interval; an empty or all-null list leaves it unchanged, but
  // the scales are still emitted.
  for (std::shared_ptr<ScaleItemParameters> const& scale : scales) {
    if (scale)
      color_interval_ = scale->scale;
  }
  UpdateScales();
}

void ImageDataView::UpdateScales()
{
  emit SetScale_Signal(GetScales());
}

void ImageDataView::ResetHorizontalScale()
{
  // The 2nd and 98th percentiles of all data bound the default scale; when no percentiles can be
  // found, the interval stays as it was.
  auto const percentiles = GetPercentiles(0.02f, 0.5f, 0.98f, true);
  if (percentiles)
    color_interval_ = CalculateDefaultHorizontalScale(
      Interval(std::get<0>(*percentiles), std::get<2>(*percentiles)));
}

std::vector<Interval> ImageDataView::GetMinMaxInInterval(Depth const& from, Depth const& to) const
{
  std::vector<Interval> ranges;
  ranges.reserve(depth_curves_.size());
  for (DepthCurve const& curve : depth_curves_.GetCurves())
    ranges.push_back(curve.GetMinMaxValues(from, to));
  return ranges;
}

QPen ImageDataView::GetPen(DepthCurve const&) const
{
  return QPen();
}

void ImageDataView::HorizontalZoom(int, int) {}

void ImageDataView::SetColorScaleName(QString const& name)
{
  color_scale_name_ = name;
  // The new name takes effect when the next paint starts a job.
  update();
}

void ImageDataView::SetName(QString const& name)
{
  name_ = name;
  setWindowTitle(name);
}

// ---------------------------------------------------------------- data for the dialogs

std::optional<std::tuple<float, float, float>> ImageDataView::GetPercentiles(float first, float second,
                                                                              float third, bool allData) const
{
  std::vector<float> values;
  std::vector<DepthCurve> const& curves = depth_curves_.GetCurves();
  if (curves.empty())
    return std::nullopt;
  if (allData) {
    for (DepthCurve const& curve : curves) {
      // With allData, each curve's level for an infinite depth per pixel is used, which is its
      // coarsest level; a curve with no such level gives no result at all.
      DepthCurve::Level const* level = curve.GetBinCurve(std::numeric_limits<double>::infinity());
      if (level == nullptr)
        return std::nullopt;
      if (!level->empty())
        CollectFiniteMaxima(*level, 0, level->size() - 1, values);
    }
  } else {
    GenericInterval<Depth> const& view = parameters_->GetViewDepthInterval();
    std::optional<GenericInterval<Depth>> const data = depth_curves_.GetDepthInterval();
    if (!data || height() <= 0)
      return std::nullopt;
    double const dataTop = data->top.GetValue_metric();
    double const dataSpan = data->bottom.GetValue_metric() - dataTop;
    // Otherwise the level matching the view's metres per pixel is used, and the view's top and
    // bottom are turned into bin indices on that level.
    double const depthPerPixel = (view.bottom.GetValue_metric() - view.top.GetValue_metric()) / height();
    if (!(dataSpan > 0.0) || !std::isfinite(dataSpan) || !std::isfinite(depthPerPixel))
      return std::nullopt;
    DepthCurve::Level const* firstLevel = curves.front().GetBinCurve(depthPerPixel);
    if (firstLevel == nullptr || firstLevel->empty())
      return std::nullopt;
    // The bin range comes from the first curve's level and is applied to every curve, clipped to
    // each level's size; e.g. data 1000 to 2000 m, view 1250 to 1500 m and n = 400 give bins 100
    // to 200.
    std::size_t const n = firstLevel->size();
    std::int64_t const from =
      std::max<std::int64_t>(0, BinIndex((view.top.GetValue_metric() - dataTop) / dataSpan, n));
    std::int64_t const to = std::min<std::int64_t>(static_cast<std::int64_t>(n) - 1,
                                                   BinIndex((view.bottom.GetValue_metric() - dataTop) / dataSpan, n));
    // A view that starts past the data's end, or ends a whole bin above its top, gives an empty
    // range and no result.
    if (from > to)
      return std::nullopt;
    for (DepthCurve const& curve : curves) {
      if (DepthCurve::Level const* level = curve.GetBinCurve(depthPerPixel))
        CollectFiniteMaxima(*level, static_cast<std::size_t>(from), static_cast<std::size_t>(to), values);
    }
  }
  if (values.empty())
    return std::nullopt;
  return Corevantis::GetPercentiles(values, first, second, third);
}

ImageHistogram ImageDataView::CalculateImageHistogram(int bins) const
{
  ImageHistogram histogram;
  for (std::vector<float> const& values : element_row_values_) {
    for (float v : values) {
      // Only finite values widen the range; if min or max is still not finite afterwards, the
      // histogram is returned without counts.
      if (!std::isfinite(v))
        continue;
      if (v < histogram.range.min)
        histogram.range.min = v;
      if (v > histogram.range.max)
        histogram.range.max = v;
    }
  }
  if (!std::isfinite(histogram.range.min) || !std::isfinite(histogram.range.max))
    return histogram;
  // A negative bin count gives no bins; each element's counts over the common range are summed bin
  // by bin.
  histogram.counts.assign(static_cast<std::size_t>(std::max(bins, 0)), 0);
  for (std::vector<float> const& values : element_row_values_) {
    std::vector<int> const counts = CalculateHistogram(values, histogram.range, bins);
    for (std::size_t i = 0; i < counts.size() && i < histogram.counts.size(); ++i)
      histogram.counts[i] += counts[i];
  }
  histogram.centres = GenerateCenterValueVector(histogram.range, bins);
  return histogram;
}

// ---------------------------------------------------------------- text

QString ImageDataView::GetDescription() const
{
  return array_mnemonic_ + QStringLiteral("(Image DataView)");
}

std::pair<Depth, QString> ImageDataView::GetStatusMessage(int x, int y) const
{
  Depth const depth = ConvertYValueToDepth(y);
  std::size_t const count = depth_curves_.size();
  if (count == 0 || width() <= 0)
    return {depth, QString()};
  // x is spread over the elements, from 0 at the left edge to count - 1 at the right, then
  // rounded; e.g. width 400, 5 elements and x 250 give 2.5, which rounds to element 3.
  double const position = static_cast<double>(x) / width() * static_cast<double>(count - 1);
  if (!std::isfinite(position) || position < -0.5 || position >= static_cast<double>(count) - 0.5)
    return {depth, QString()};
  auto const element = static_cast<std::size_t>(std::lround(position));
  auto channel = depth_curves_.GetCurves()[element].GetRawCurve().lock();
  if (!channel)
    return {depth, QString()};
  // The value is read from the channel at the cursor depth and shown with 3 decimals and the
  // channel's unit.
  float const value = channel->GetValueAtDepth(depth);
  return {depth, Corevantis::FloatTypeToString(value, 3, false) + QStringLiteral(" ") + channel->GetCurveInfo().unit};
}

// ---------------------------------------------------------------- project record

IMAGE_DATAVIEW_STRUCT ImageDataView::WriteState_ImageDataView() const
{
  IMAGE_DATAVIEW_STRUCT record;
  // The base part of the record is filled by assigning through a reference to its base struct; the
  // image fields follow.
  static_cast<BASE_DATAVIEW_STRUCT&>(record) = WriteState_BaseDataView();
  record.log_pass_identifier = log_pass_identifier_;
  record.array_mnemonic = array_mnemonic_.toStdString();
  record.color_interval = color_interval_;
  record.color_scale_name = color_scale_name_.toStdString();
  return record;
}

void ImageDataView::RestoreState_ImageDataView(IMAGE_DATAVIEW_STRUCT record)
{
  // The base state is restored first; the colour fields are set afterwards and announced through
  // UpdateScales.
  RestoreState_BaseDataView(record);
  color_interval_ = record.color_interval;
  color_scale_name_ = QString::fromStdString(record.color_scale_name);
  UpdateScales();
}
