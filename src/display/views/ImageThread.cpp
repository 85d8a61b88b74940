/*
 * Builds an image track's picture on a worker thread. The constructor runs on the GUI thread and
 * takes everything the job reads: each element's channel, metric depth vector and chosen bin
 * level, plus the first curve's depth figures. run() then reduces every element to one value per
 * pixel row, colours that element-by-row table and stretches it over the data rows.
 * ProcessImageData picks one of three reductions by comparing the depth per pixel with the raw
 * sample step and the finest bin spacing. The stop flag is read while colouring and before the
 * signal, so a stopped job emits nothing.
 */
#include "display/views/ImageThread.h"

#include "display/views/BaseViewWidget.h"
#include "display/views/ColorScaleFromName.h"
#include "display/views/DepthCurveVector.h"
#include "model/core/SettingsSingleton.h"

#include <QDeadlineTimer>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kNegInf = -std::numeric_limits<float>::infinity();

int RowOf(double metres, int height, GenericInterval<Depth> const& interval)
{
  return BaseViewWidget::ConvertDepthToYValue(Depth(metres), height, interval);
}

// An entry position truncated toward zero, pulled into -1 ... n so that no
// out-of-range double is converted; NaN gives -1.
std::int64_t TruncateIndex(double position, std::int64_t n)
{
  // The test is negated so that NaN, which fails every comparison, also takes this branch.
  if (!(position > -1.0))
    return -1;
  if (position >= static_cast<double>(n))
    return n;
  // Truncation toward zero maps -0.9 to 0 while -1.0 gives -1 above, so a position just above the
  // first entry still counts as entry 0.
  return static_cast<std::int64_t>(std::trunc(position));
}

}  // namespace

// The interval's top and bottom become fractions a and b of the data span, scaled to entry
// positions. Example: 101 entries over 1000 ... 1100 m and an interval of 1020 ... 1050 m give a =
// 0.2 and b = 0.5, so start = 20 and end = 50. That yields first_index 20 and last_index 51.
std::optional<ImageRenderParameters> CalculateRenderParameters(unsigned long long n, Depth const& minDepth,
                                                               Depth const& maxDepth, int height,
                                                               GenericInterval<Depth> const& interval)
{
  double const min = minDepth.GetValue_metric();
  double const span = maxDepth.GetValue_metric() - min;
  // Bounding n keeps the conversion to std::int64_t exact and leaves room for end + 1 below.
  if (n == 0 || !(span > 0.0) || !std::isfinite(span) || n > static_cast<unsigned long long>(INT64_MAX / 2))
    return std::nullopt;
  auto const count = static_cast<std::int64_t>(n);
  double const a = (interval.top.GetValue_metric() - min) / span;
  double const b = (interval.bottom.GetValue_metric() - min) / span;
  std::int64_t const start = TruncateIndex(a * static_cast<double>(count - 1), count);
  std::int64_t const end = TruncateIndex(b * static_cast<double>(count - 1), count);
  // A negative end means the interval's bottom lies above the first entry; a start of count or
  // more means its top lies below the last one.
  if (std::isnan(a) || std::isnan(b) || end < 0 || start >= count)
    return std::nullopt;
  ImageRenderParameters parameters;
  parameters.first_index = std::max<std::int64_t>(start, 0);
  // One entry past the bottom lets a row that is only partly covered still get data, but the index
  // never passes the last entry.
  parameters.last_index = std::min<std::int64_t>(end + 1, count - 1);
  // Rows covered by the whole data divided by the entry count; data spanning 600 rows with 100
  // entries gives 6 rows per entry.
  parameters.rows_per_entry =
    static_cast<double>(RowOf(maxDepth.GetValue_metric(), height, interval) - RowOf(min, height, interval)) /
    static_cast<double>(count);
  return parameters;
}

ImageThread::ImageThread(DepthCurveVector const& curves, QSize const& size, GenericInterval<Depth> const& interval,
                         Interval const& colorInterval, QString const& colorScaleName)
  : QThread(nullptr),
    picture_(size, QImage::Format_RGB32),
    interval_(interval),
    color_interval_(colorInterval),
    color_scale_name_(colorScaleName),
    background_(SettingsSingleton::Instance()->GetBackgroundColor())
{
  // The row-value type is registered so that ImageReady_Signal can carry it to the GUI thread over
  // a queued connection.
  qRegisterMetaType<ImageRowValues>();
  int const height = picture_.height();
  // Depth per pixel selects the bin level taken from each curve; an empty picture gives 0.
  double const depthPerPixel =
    height > 0 ? (interval.bottom.GetValue_metric() - interval.top.GetValue_metric()) / height : 0.0;

  std::vector<DepthCurve> const& list = curves.GetCurves();
  elements_.reserve(list.size());
  for (DepthCurve const& curve : list) {
    Element element;
    // Locking keeps the channel alive for the whole job; a channel that is gone leaves count at 0,
    // and the raw reductions then skip that element.
    element.channel = curve.GetRawCurve().lock();
    if (element.channel) {
      element.samples = element.channel->begin();
      element.count = element.channel->size();
      element.depths = element.channel->GetDepth().GetDepthVector_metric().lock();
      // The count is cut to the depth vector's length so every used sample has a depth; with no
      // depth vector the count becomes 0.
      if (!element.depths || element.depths->size() < element.count)
        element.count = element.depths ? element.depths->size() : 0;
      element.min_depth = curve.GetMinDepth().GetValue_metric();
    }
    element.bins = curve.GetBinCurve(depthPerPixel);
    elements_.push_back(std::move(element));
  }

  // The first curve's figures fix the entry range, the step and the data rows used for every
  // element.
  if (!list.empty()) {
    DepthCurve const& first = list.front();
    min_depth_ = first.GetMinDepth().GetValue_metric();
    max_depth_ = first.GetMaxDepth().GetValue_metric();
    // A channel of fewer than two samples, or a gone one, has no step.
    raw_step_ = std::numeric_limits<double>::quiet_NaN();
    try {
      if (elements_.front().count >= 2)
        raw_step_ = first.GetRawCurveDepthDensity();
    } catch (std::exception const&) {
    }
    finest_bin_spacing_ = first.GetDepthDensity();
    first_bin_count_ = elements_.front().bins ? elements_.front().bins->size() : 0;
    // The data rows are clamped to the picture; ColourPicture stretches the table only over
    // first_row_ ... last_row_.
    first_row_ = std::max(0, RowOf(min_depth_, height, interval));
    last_row_ = std::min(height, RowOf(max_depth_, height, interval));
  }
}

ImageThread::~ImageThread()
{
  // Waiting before the object goes away keeps run() from touching members that are being
  // destroyed.
  stop_.store(true, std::memory_order_relaxed);
  wait();
}

void ImageThread::RequestTerminate()
{
  stop_.store(true, std::memory_order_relaxed);
  wait(QDeadlineTimer(QDeadlineTimer::Forever));
}

void ImageThread::run()
{
  // The background is filled first, so rows and cells without a value stay background in the
  // emitted picture.
  picture_.fill(background_);
  try {
    ProcessImageData();
  } catch (std::exception const&) {
    // A reduction that throws leaves every column empty, so ColourPicture paints nothing over the
    // background.
    values_.assign(elements_.size(), {});
  }
  if (!ColourPicture())
    return;
  if (stop_.load(std::memory_order_relaxed))
    return;
  emit ImageReady_Signal(picture_, values_);
}

// Example: with a raw step of 0.1 m and 0.05 m per pixel the low-resolution path copies samples.
// At 0.2 m per pixel with a finest bin spacing of 0.5 m, raw samples are reduced to row maxima. At
// 1.0 m per pixel the bin maxima are used.
void ImageThread::ProcessImageData()
{
  values_.assign(elements_.size(), {});
  int const height = picture_.height();
  if (elements_.empty() || height <= 0 || elements_.front().count < 2)
    return;
  double const span = interval_.bottom.GetValue_metric() - interval_.top.GetValue_metric();
  auto const depthPerPixel = static_cast<float>(span / height);
  if (!(depthPerPixel > 0.0f) || !std::isfinite(depthPerPixel))
    return;
  if (!(raw_step_ > 0.0) || !std::isfinite(raw_step_))
    return;
  if (raw_step_ > depthPerPixel)
    RenderRawCurveToMaxValues_LowRes(height);
  else if (depthPerPixel <= finest_bin_spacing_)
    RenderRawCurveToMaxValues(height);
  else
    RenderBinCurveToMaxValues(height);
}

void ImageThread::RenderRawCurveToMaxValues_LowRes(int height)
{
  auto const parameters =
    CalculateRenderParameters(elements_.front().count, Depth(min_depth_), Depth(max_depth_), height, interval_);
  if (!parameters)
    return;
  for (std::size_t e = 0; e < elements_.size(); ++e) {
    Element const& element = elements_[e];
    std::vector<float>& out = values_[e];
    if (element.count == 0)
      continue;
    // Each element is clipped to its own count, since it may hold fewer samples than the first
    // element.
    auto const last = std::min<std::int64_t>(parameters->last_index, static_cast<std::int64_t>(element.count) - 1);
    for (std::int64_t k = parameters->first_index; k <= last; ++k)
      out.push_back(element.samples[k]);
  }
}

void ImageThread::RenderRawCurveToMaxValues(int height)
{
  auto const parameters =
    CalculateRenderParameters(elements_.front().count, Depth(min_depth_), Depth(max_depth_), height, interval_);
  if (!parameters)
    return;
  for (std::size_t e = 0; e < elements_.size(); ++e) {
    Element const& element = elements_[e];
    std::vector<float>& out = values_[e];
    if (element.count == 0 || !element.depths)
      continue;
    std::int64_t const first = parameters->first_index;
    auto const last = std::min<std::int64_t>(parameters->last_index, static_cast<std::int64_t>(element.count) - 1);
    if (first > last)
      continue;
    std::vector<double> const& depths = *element.depths;
    // Consecutive samples that fall on the same pixel row are merged into one value; a change of
    // row writes out the finished value.
    int row = RowOf(depths[static_cast<std::size_t>(first)], height, interval_);
    // NaN stands for a row without a finite sample; any finite sample replaces it.
    float value = element.samples[first];
    for (std::int64_t k = first + 1; k <= last; ++k) {
      int const r = RowOf(depths[static_cast<std::size_t>(k)], height, interval_);
      float const sample = element.samples[k];
      if (r == row) {
        // Because NaN never compares greater, a NaN first sample would otherwise block every later
        // sample of that row. Example: samples 1, 5, 2 on rows 3, 3, 4 write 5 and then 2.
        if (sample > value || std::isnan(value))
          value = sample;
      } else {
        out.push_back(value);
        row = r;
        value = sample;
      }
    }
    // The last row's value is written after the loop ends.
    out.push_back(value);
  }
}

void ImageThread::RenderBinCurveToMaxValues(int height)
{
  if (elements_.front().bins == nullptr)
    return;
  auto const parameters =
    CalculateRenderParameters(first_bin_count_, Depth(min_depth_), Depth(max_depth_), height, interval_);
  if (!parameters || !(parameters->rows_per_entry > 0.0) || !std::isfinite(parameters->rows_per_entry))
    return;
  double const top = interval_.top.GetValue_metric();
  for (std::size_t e = 0; e < elements_.size(); ++e) {
    Element const& element = elements_[e];
    std::vector<float>& out = values_[e];
    if (element.bins == nullptr)
      return;
    DepthCurve::Level const& bins = *element.bins;
    // p is the row position reached by the bins taken so far, and j is the next bin. Each row
    // takes bins until p reaches its centre and keeps their largest maximum. With 0.4 rows per
    // bin, row 0 (centre 0.5) takes bins 0 and 1, reaching p = 0.8.
    int i = 0;
    float p = 0.0f;
    // An element that starts below the interval's top begins at its own first row.
    if (element.min_depth > top) {
      i = RowOf(element.min_depth, height, interval_);
      p = static_cast<float>(i);
    }
    if (i >= height)
      continue;
    std::int64_t j = parameters->first_index;
    std::int64_t const last = std::min<std::int64_t>(parameters->last_index, static_cast<std::int64_t>(bins.size()) - 1);
    for (; i < height; ++i) {
      float const centre = static_cast<float>(i) + 0.5f;
      // With 2.5 rows per bin, row 0 takes one bin and p becomes 2.5; rows 1 and 2 get NaN, and
      // row 3 takes the next bin.
      if (!(centre > p)) {
        // A bin reaches past this row's centre: the row has no value of its own.
        out.push_back(kNaN);
        continue;
      }
      float v = kNegInf;
      bool ranOut = false;
      while (true) {
        if (j > last) {
          ranOut = true;
          break;
        }
        float const m = bins[static_cast<std::size_t>(j)].max;
        if (m > v)
          v = m;
        p = static_cast<float>(p + parameters->rows_per_entry);
        ++j;
        if (p >= centre)
          break;
      }
      // When the bins run out partway through a row, the partial maximum is kept and the column
      // ends there, shorter than the picture.
      if (ranOut) {
        if (v != kNegInf)
          out.push_back(v);
        break;
      }
      // A row whose bins are all missing has no value.
      out.push_back(v == kNegInf ? kNaN : v);
    }
  }
}

bool ImageThread::ColourPicture()
{
  std::size_t rows = 0;
  for (std::vector<float> const& v : values_)
    rows = std::max(rows, v.size());
  int const width = picture_.width();
  int const height = picture_.height();
  std::size_t const columns = values_.size();
  // Having nothing to paint still counts as success unless the job is stopped, so a
  // background-only picture is emitted.
  if (columns == 0 || rows == 0 || width <= 0 || first_row_ >= height || last_row_ <= first_row_ ||
      rows > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      columns > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return !stop_.load(std::memory_order_relaxed);

  BaseColorScale const scale = ColorScaleFromName(color_scale_name_, color_interval_);
  // The table is painted one pixel per cell, with columns as elements and rows as the longest
  // column; shorter columns leave background at the bottom.
  QImage small(static_cast<int>(columns), static_cast<int>(rows), QImage::Format_RGB32);
  small.fill(background_);
  for (std::size_t c = 0; c < columns; ++c) {
    if (stop_.load(std::memory_order_relaxed))
      return false;
    std::vector<float> const& column = values_[c];
    for (std::size_t r = 0; r < column.size(); ++r) {
      float const v = column[r];
      // Non-finite cells, NaN rows included, keep the background colour.
      if (std::isfinite(v))
        small.setPixel(static_cast<int>(c), static_cast<int>(r), scale(v).rgb());
    }
  }
  int const dataRows = last_row_ - first_row_;
  QPainter painter(&picture_);
  // Example: 8 elements by 300 rows drawn into 400 by 600 pixels gives each cell 50 by 2 pixels,
  // smoothed between cells.
  painter.drawImage(QRect(0, first_row_, width, dataRows),
                    small.scaled(width, dataRows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return true;
}
