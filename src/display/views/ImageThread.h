#pragma once

#include "display/views/DepthCurve.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/Interval.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BaseDepthDataChannel;
class DepthCurveVector;

// One reduced value per element and pixel row (NaN where a row has no value).
using ImageRowValues = std::vector<std::vector<float>>;
Q_DECLARE_METATYPE(ImageRowValues)

// The entries (samples or bins) of a curve that a drawing interval needs.
struct ImageRenderParameters
{
  std::int64_t first_index = 0;
  std::int64_t last_index = 0;
  double rows_per_entry = 0.0;
};

// The entry range of n entries spanning min ... max that a picture of height H
// over the interval needs, with one entry more at the bottom; none when the
// interval lies wholly above or below the data, or the data span no depth.
std::optional<ImageRenderParameters> CalculateRenderParameters(unsigned long long n, Depth const& minDepth,
                                                               Depth const& maxDepth, int height,
                                                               GenericInterval<Depth> const& interval);

// The worker that builds the picture of an image track: it reduces every
// element curve to one value per pixel row of the visible interval, colours the
// element-by-row table and stretches it to the track's size.
//
// Everything the worker reads is taken on the GUI thread when the job is made:
// the interval, the colour interval and scale name, the background colour, the
// first curve's depth figures and, per element, the channel (kept alive), its
// metric depth vector and the bin level chosen for the picture. The bin levels
// stay owned by the curves, so the track stops the job (RequestTerminate)
// before it changes or drops them.
class ImageThread : public QThread
{
  Q_OBJECT

public:
  ImageThread(DepthCurveVector const& curves, QSize const& size, GenericInterval<Depth> const& interval,
              Interval const& colorInterval, QString const& colorScaleName);
  ~ImageThread() override;

  // Sets the stop flag and waits for the worker to end. GUI thread only.
  void RequestTerminate();

  int GetFirstRow() const { return first_row_; }
  int GetLastRow() const { return last_row_; }

  // The reduction alone, as run() does it first; the values it made.
  void ProcessImageData();
  ImageRowValues const& GetElementRowValues() const { return values_; }

signals:
  // Once per job that is not stopped: the picture (background where there is
  // no value) and the element row values it shows.
  void ImageReady_Signal(QImage const& color_map, ImageRowValues const& values);

protected:
  void run() override;

private:
  struct Element
  {
    std::shared_ptr<BaseDepthDataChannel const> channel;
    float const* samples = nullptr;
    std::size_t count = 0;
    std::shared_ptr<std::vector<double> const> depths;  // metres
    DepthCurve::Level const* bins = nullptr;
    double min_depth = 0.0;
  };

  void RenderBinCurveToMaxValues(int height);
  void RenderRawCurveToMaxValues(int height);
  void RenderRawCurveToMaxValues_LowRes(int height);
  // Paints the reduced values into the picture; false when stopped.
  bool ColourPicture();

  std::vector<Element> elements_;
  QImage picture_;
  ImageRowValues values_;
  std::atomic<bool> stop_{false};
  int first_row_ = 0;
  int last_row_ = 0;
  GenericInterval<Depth> interval_;
  Interval color_interval_;
  QString color_scale_name_;
  QColor background_;
  // The first curve's figures.
  double min_depth_ = 0.0;
  double max_depth_ = 0.0;
  double raw_step_ = 0.0;
  double finest_bin_spacing_ = 0.0;
  std::size_t first_bin_count_ = 0;
};
