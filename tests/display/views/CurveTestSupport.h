/*
 * Shared fixtures for curve-track tests. TestView opens up IntermediateDataView's gesture fields
 * and curve list, and counts its render calls. MakeTimeLog and TimeChannel build a one-channel
 * time log. CurveTest owns the parameters, marker lists and survey that each track is given at
 * construction. SetUp fixes the view interval at 0 to 100 and sets the background colour before
 * MakeView builds a track. Render then draws into an image already filled with that colour, so
 * ColumnsOf and RowHasNonBackground can tell drawn pixels from untouched ones.
 */
#pragma once

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/IntermediateDataView.h"
#include "model/TimeLog.h"
#include "project/BASE_LOGPASS_STRUCT.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"

#include "ChannelFixture.h"
#include "display/column/DisplayTestSupport.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <vector>

namespace curvetest {

// Marks a missing sample in the value vectors given to MakeTimeLog.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// SetUp makes this the settings background and Render fills images with it, so any pixel of
// another colour was drawn by the view.
inline QColor const kBackground(0, 0, 0);

// A curve track with its gesture state open to the tests.
class TestView : public IntermediateDataView
{
public:
  using IntermediateDataView::IntermediateDataView;
  QString GetDescription() const override { return QStringLiteral("test"); }

  // Writes the press position straight into the view's gesture fields, with no mouse event sent.
  void SetPress(int x, int y)
  {
    press_x_ = x;
    press_y_ = y;
  }
  void SetHover(int x) { hover_column_ = x; }
  int CursorRow() const { return cursor_row_; }
  DepthCurveVector& Curves() { return depth_curves_; }
  using IntermediateDataView::MergeStraightRuns;
  // Lets tests see whether a redraw actually reached RenderToPainter, since the override
  // increments it before delegating.
  int render_calls = 0;

  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override
  {
    ++render_calls;
    IntermediateDataView::RenderToPainter(painter, interval, resolution, screen);
  }
};

// A time log at a recording depth with one channel (index 1) of the values
// against the times.
inline std::shared_ptr<TimeLog> MakeTimeLog(std::vector<float> values, std::vector<double> times, double depth,
                                            QString const& hash = "timelog", QString const& mnemonic = "PRES",
                                            QPen const& pen = QPen(Qt::red, 1))
{
  // Column 0 (TIME) holds the times narrowed to float and column 1 holds the values, matching the
  // two curve header rows; the NULL well-information row gives -999.25 as the null text.
  BASE_LOGPASS_STRUCT record;
  record.properties.identifier = LogPassIdentifier(0, hash);
  record.properties.pen = pen;
  record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
  record.curve.push_back(HeaderRow("TIME", "s", "", ""));
  record.curve.push_back(HeaderRow(mnemonic, "psi", "", ""));
  std::vector<std::shared_ptr<std::vector<float>>> columns{
    std::make_shared<std::vector<float>>(times.begin(), times.end()),
    std::make_shared<std::vector<float>>(std::move(values))};
  return std::make_shared<TimeLog>(columns, Depth(depth), times, "/data/time.las", std::list<std::string>{}, record);
}

inline std::weak_ptr<TimeLogDataChannel const> TimeChannel(std::shared_ptr<TimeLog> const& log)
{
  // Index 1 is the data column that follows TIME.
  return log->GetDataChannel(1);
}

// Everything a curve track refers to, outliving the track.
class CurveTest : public DisplayTest
{
protected:
  void SetUp() override
  {
    DisplayTest::SetUp();
    // MakeView's default height of 101 rows pairs with this 0 to 100 m range.
    parameters_.SetViewDepthInterval(Range(0, 100));
    SettingsSingleton::Instance()->SetBackgroundColor(kBackground);
  }

  std::unique_ptr<TestView> MakeView(int width = 400, int height = 101)
  {
    // The view is handed the fixture's members rather than copies of them; the deviation tests
    // change survey_ after construction and the view rereads it.
    auto view = std::make_unique<TestView>(nullptr, "track", &parameters_, markers_a_, markers_b_, survey_);
    view->resize(width, height);
    return view;
  }

  // The track body for the view interval, drawn on the background colour.
  static QImage Render(TestView& view, GenericInterval<Depth> const& interval, bool screen = true)
  {
    // Sized like the view and filled with kBackground before drawing, so untouched pixels compare
    // equal to kBackground.
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    view.RenderToPainter(painter, interval, 96.0, screen);
    return image;
  }

  // The columns of a row that show the colour.
  static std::vector<int> ColumnsOf(QImage const& image, int row, QColor const& colour)
  {
    std::vector<int> columns;
    // A row outside the image gives an empty list instead of reading out of bounds, so callers may
    // probe a row above or below an edge.
    if (row < 0 || row >= image.height())
      return columns;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, row) == colour)
        columns.push_back(x);
    }
    return columns;
  }

  // Returns on the first differing pixel; only a blank row is scanned in full.
  static bool RowHasNonBackground(QImage const& image, int row)
  {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, row) != kBackground)
        return true;
    }
    return false;
  }

  BaseViewWidgetParameters parameters_;
  QList<DepthMarker> markers_a_;
  QList<DepthMarker> markers_b_;
  DirectionalSurveyData survey_;
};

}  // namespace curvetest
