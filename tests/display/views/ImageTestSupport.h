/*
 * Support for image-track tests: builds synthetic depth passes whose element curves are filled
 * from a value function at a fixed depth step, and turns a pass's non-depth channels into
 * processed curves. Those curves either go straight to an ImageThread job through RunJob, or reach
 * the screen through an ImageDataView made by ImageTest::MakeView. RunJob waits for the thread and
 * keeps only the first ImageReady_Signal's picture and row values. Picture shows the view, forces
 * a redraw and waits until the view has no render job before grabbing it. SetUp fixes the
 * background to black, which the Near and RowIs pixel checks compare against.
 */
#pragma once

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/DepthCurveVector.h"
#include "display/views/ImageDataView.h"
#include "display/views/ImageThread.h"
#include "model/DepthLogPass.h"
#include "project/BASE_LOGPASS_STRUCT.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"

#include "display/column/DisplayTestSupport.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <vector>

namespace imagetest {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kStep = 0.1524;
inline QColor const kBackground(0, 0, 0);

// Sample count from first to last at the standard step.
inline std::size_t SampleCount(double first, double last)
{
  // The 1e-9 nudge keeps a range that is an exact multiple of the step from losing its last sample
  // to rounding; for example SampleCount(0, 0.3048) is floor(2 + 1e-9) + 1 = 3.
  return static_cast<std::size_t>(std::floor((last - first) / kStep + 1e-9)) + 1;
}

// A depth pass "img" of survey 0 read from /data/image.las: the element curves
// with the given mnemonics (unit "mV"), each value(element, depth), at the
// standard step from first to last metres.
inline std::shared_ptr<DepthLogPass> MakeImagePass(QStringList const& mnemonics,
                                                   std::function<float(int, double)> const& value, double first,
                                                   double last, QString const& hash = "img")
{
  BASE_LOGPASS_STRUCT record;
  record.properties.identifier = LogPassIdentifier(0, hash);
  record.properties.pen = QPen(Qt::green, 1);
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
  record.curve.push_back(HeaderRow("DEPT", "m", "", ""));
  std::size_t const n = SampleCount(first, last);
  std::vector<double> depths(n);
  for (std::size_t i = 0; i < n; ++i)
    depths[i] = first + kStep * static_cast<double>(i);
  // The depth column comes first and is narrowed to float, so element e lands in column e + 1,
  // matching curve header e + 1 after DEPT.
  std::vector<std::shared_ptr<std::vector<float>>> columns{
    std::make_shared<std::vector<float>>(depths.begin(), depths.end())};
  for (int e = 0; e < mnemonics.size(); ++e) {
    record.curve.push_back(HeaderRow(mnemonics[e], "mV", "", ""));
    auto column = std::make_shared<std::vector<float>>(n);
    for (std::size_t i = 0; i < n; ++i)
      (*column)[i] = value(e, depths[i]);
    columns.push_back(column);
  }
  // The double-precision depths are passed alongside the float depth column.
  return std::make_shared<DepthLogPass>(columns, "/data/image.las", std::list<std::string>{}, record, true, Depth(0),
                                        1.0f, depths);
}

// For example, Names("IMG", 3) gives IMG1, IMG2, IMG3; from moves the first number.
inline QStringList Names(QString const& stem, int count, int from = 1)
{
  QStringList names;
  for (int i = 0; i < count; ++i)
    names << stem + QString::number(from + i);
  return names;
}

// Colours equal within 2 per channel.
inline bool Near(QColor const& a, QColor const& b)
{
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
         std::abs(a.blue() - b.blue()) <= 2;
}

// True when every pixel of the row is within tolerance, and vacuously true for an image of zero
// width.
inline bool RowIs(QImage const& image, int row, QColor const& colour)
{
  for (int x = 0; x < image.width(); ++x)
    if (!Near(image.pixelColor(x, row), colour))
      return false;
  return true;
}

// The curves of a pass's channels with their pyramids.
inline DepthCurveVector Curves(std::shared_ptr<DepthLogPass> const& pass)
{
  DepthCurveVector curves;
  // DEPT is skipped so that only element curves are added, and ProcessAllCurves runs once after
  // all of them are assigned.
  for (auto const& channel : pass->GetDataChannels())
    if (channel->GetCurveInfo().mnemonic != "DEPT")
      curves.AssignDataChannel(channel, QPen(Qt::white));
  curves.ProcessAllCurves();
  return curves;
}

// Runs a job on its thread and returns its picture and values; an empty image
// when it emitted nothing.
struct JobResult
{
  QImage picture;
  ImageRowValues values;
  // Counts every emission, while picture and values come only from the first.
  int emissions = 0;
};

inline JobResult RunJob(DepthCurveVector const& curves, QSize const& size, GenericInterval<Depth> const& interval,
                        Interval const& colours, QString const& name = "Blue-Green-Red")
{
  ImageThread job(curves, size, interval, colours, name);
  QSignalSpy spy(&job, &ImageThread::ImageReady_Signal);
  job.start();
  // A timeout records a failure but the function still goes on to read the spy.
  EXPECT_TRUE(job.wait(30000));
  // Lets any events posted while the job ran be handled before the spy is read.
  QCoreApplication::processEvents();
  JobResult result;
  result.emissions = static_cast<int>(spy.count());
  // With no emission, picture stays a null QImage and values stays default-constructed.
  if (!spy.isEmpty()) {
    result.picture = spy.front().at(0).value<QImage>();
    result.values = spy.front().at(1).value<ImageRowValues>();
  }
  return result;
}

// Everything an image track refers to, outliving the track.
class ImageTest : public DisplayTest
{
protected:
  void SetUp() override
  {
    DisplayTest::SetUp();
    SettingsSingleton::Instance()->SetBackgroundColor(kBackground);
  }

  std::unique_ptr<ImageDataView> MakeView(std::shared_ptr<DepthLogPass> const& pass, QString const& mnemonic,
                                          int width = 300, int height = 600,
                                          QString const& scaleName = "Blue-Green-Red")
  {
    // The view keeps a raw pointer to the pass, so the caller must keep the shared pass alive for
    // as long as the view exists.
    auto view = std::make_unique<ImageDataView>(nullptr, "image", scaleName, &parameters_, pass.get(), mnemonic,
                                                markers_a_, markers_b_, survey_);
    view->resize(width, height);
    return view;
  }

  // Shows the track, forces a picture and waits until its job has delivered it.
  static QImage Picture(ImageDataView& view)
  {
    // The view is shown only once; later calls reuse the exposed window.
    if (!view.isVisible()) {
      view.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    view.ForceRedraw();
    view.repaint();
    // A null render job means the forced job has finished and delivered its picture.
    EXPECT_TRUE(QTest::qWaitFor([&view] { return view.GetRenderJob() == nullptr; }, 30000));
    QCoreApplication::processEvents();
    return view.grab().toImage();
  }

  BaseViewWidgetParameters parameters_;
  QList<DepthMarker> markers_a_;
  QList<DepthMarker> markers_b_;
  DirectionalSurveyData survey_;
};

}  // namespace imagetest
