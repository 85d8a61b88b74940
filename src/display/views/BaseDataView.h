#pragma once

#include "display/views/BaseViewWidget.h"
#include "display/views/DepthCurveVector.h"
#include "display/views/TimeCurveVector.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Interval.h"

#include <QList>
#include <QPen>
#include <QPointF>

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BaseCurve;
class BaseDepthDataChannel;
class DepthMarker;
class QColor;
class QPainter;
class TimeLogDataChannel;
struct BASE_DATAVIEW_STRUCT;

// A curve track: depth curves and time-log overlays drawn against depth, each
// curve on a horizontal scale of its own. The track owns the scales (reset,
// zoom, undo records), the curve-track mouse modes (depth shift and stretch,
// horizontal zoom, the measurement drag) and the polyline buffer through which
// every curve is drawn at most two points per pixel row. It never changes
// channel data: shifts and stretches leave it as requests.
class BaseDataView : public BaseViewWidget
{
  Q_OBJECT

public:
  // Sample range of a curve (or a bin level) that a drawing interval covers.
  struct RenderParameters
  {
    bool valid = false;
    std::int64_t first = 0;
    std::int64_t last = -1;
    float pixels_per_entry = 0.0f;
  };

  BaseDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
               QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
               DirectionalSurveyData const& surveyData);
  ~BaseDataView() override;

  std::pair<Depth, QString> GetStatusMessage(int x, int y) const override;

  // Draws the whole track for the interval into the painter's window;
  // resolution in dots per inch, screen false for a printed page.
  virtual void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                               bool screen) = 0;

  // Adds a depth channel with the next default pen colour; (false, curve) when
  // the track shows it already.
  std::pair<bool, DepthCurve*> AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel);
  virtual std::pair<bool, DepthCurve*> AssignDepthDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                              QPen const& pen);
  virtual bool AssignTimeDataChannel(std::weak_ptr<TimeLogDataChannel const> channel);
  // Number of depth curves plus time curves left.
  virtual int RemoveDepthDataChannel(DataChannelIdentifier const& identifier);
  virtual int DeleteDependencies(DataChannelIdentifier const& identifier);
  std::optional<GenericInterval<Depth>> GetDepthInterval() const;

  // Scales.
  virtual void SetScales(DataChannelIdentifier const& identifier, Interval const& scale);
  virtual void ResetHorizontalScale();
  virtual void ResetHorizontalScale_Clicked();
  virtual std::vector<std::shared_ptr<ScaleItemParameters>> GetScales() const;
  // Sets the curves' scales by position; std::out_of_range for a list longer
  // than the curves (after setting those that exist).
  virtual void SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales);
  // One value range per curve between the depths; (-1 m, -1 m) asks for the
  // whole range of each curve.
  virtual std::vector<Interval> GetMinMaxInInterval(Depth const& from, Depth const& to) const;
  std::vector<Interval> GetMinMaxInVisibleInterval() const;
  virtual void ResetScalesToVisibleDepth();
  virtual void ResetScalesToVisibleDepth_Clicked();
  virtual QPen GetPen(DepthCurve const& curve) const;
  virtual Interval GetScale(BaseCurve const& curve) const;
  virtual void SetScales(BaseCurve& curve, Interval const& scale);
  virtual void HorizontalZoom(int x1, int x2);
  void HorizontalZoom(DepthCurve& curve, int x1, int x2);
  virtual void UpdateScales();
  virtual DepthCurve const* RenderCurveTracker(QPainter& painter);
  // Draws the first count points of the buffer as polylines, one per run of
  // finite points.
  virtual void DrawCurve(QPainter& painter, int count, int xOffset);
  virtual std::shared_ptr<ScaleItemParameters> GetSelectedScaleCurveInfo() const;

  // The default scale of a value range: round ends at a power of ten below its
  // width; (0, 1) for a range with a non-finite end.
  static Interval CalculateDefaultHorizontalScale(Interval const& values);
  static float ConvertCurveValueToX(float value, Interval const& scale, int width);
  float ConvertXtoCurveValue(float x, Interval const& scale) const;

  bool GetShowMarkersA() const { return show_markers_a_; }
  bool GetShowMarkersB() const { return show_markers_b_; }
  bool GetShowBaseline() const { return show_baseline_; }

  // Drawing paths: fill the polyline buffer for one curve and return the number
  // of points written.
  int RenderCurve(DepthCurve const& curve, unsigned width, unsigned height, GenericInterval<Depth> const& interval);
  int RenderRawCurve(DepthCurve const& curve, int width, int height, GenericInterval<Depth> const& interval);
  int RenderRawCurveAsBins(DepthCurve const& curve, int width, int height, GenericInterval<Depth> const& interval);
  int RenderBinCurve(DepthCurve const& curve, int width, int height, GenericInterval<Depth> const& interval);
  int PreRenderCurveBins(DepthCurve const& curve, std::vector<QPointF>& buffer, int width, int height,
                         GenericInterval<Depth> const& interval);
  static RenderParameters CalculateRenderParameters(std::uint64_t count, Depth const& firstDepth,
                                                    Depth const& lastDepth, int height,
                                                    GenericInterval<Depth> const& interval);
  float CurveBinDepthDensity(DepthCurve const& curve) const;
  std::vector<QPointF> const& GetPolylineBuffer() const { return polyline_buffer_; }

  // Depth grid of a printed track; first and step in the settings depth unit.
  static void GenerateGridLines(QPainter& painter, GenericInterval<Depth> const& interval, double first,
                                double step);
  void RenderDepthMarkers(QPainter& painter, QList<DepthMarker> const& markers,
                          GenericInterval<Depth> const& interval, QColor const& colour) const;
  void RenderBaseline(QPainter& painter, int width) const;

  // Read-outs drawn over the picture.
  void RenderCurveTracker_common(QPainter& painter, Depth const& depth, DepthCurve const& curve, QString prefix,
                                 int xOffset);
  void RenderMeasurements(QPainter& painter, DepthCurve const* tracked);
  bool GetTrackerLabelLeft() const { return tracker_label_left_; }

  BASE_DATAVIEW_STRUCT WriteState_BaseDataView() const;
  void RestoreState_BaseDataView(BASE_DATAVIEW_STRUCT const& record);

  DepthCurveVector const& GetDepthCurves() const { return depth_curves_; }
  TimeCurveVector const& GetTimeCurves() const { return time_curves_; }

public slots:
  void SetSelectedScaleCurveInfo(std::shared_ptr<ScaleItemParameters> parameters);
  void SetShowMarkersA(bool enabled);
  void SetShowMarkersB(bool enabled);
  void SetShowBaseline(bool enabled);

signals:
  void PushUndoObject_Signal(QString const& dv_name, DataChannelIdentifier const& identifier,
                             Interval const& scale_before, Interval const& scale_after);
  void ShiftStarted_Signal();
  void ShiftCompleted_Signal();
  void DepthStretchStarted_Signal();
  void DepthStretchCompleted_Signal();
  void HorizontalZoomEnd_Signal();
  void ApplyShift_Signal(DataChannelIdentifier const* identifier, Depth const& shift);
  void ApplyStretch_Signal(DataChannelIdentifier const* identifier, Depth const& start_drag_depth,
                           Depth const& drag_depth, Depth const& anchor_depth);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  // The depth curve at the selected record's curve index, or null.
  DepthCurve const* SelectedDepthCurve() const;
  // Column of a value in a scale over a width, in single precision.
  static float ValueToColumn(double value, Interval const& scale, int width);
  // The points of a run that a polyline needs to draw it within half a pixel
  // at every row of the run.
  static void MergeStraightRuns(QPointF const* points, int count, std::vector<QPointF>& out);
  void WritePoint(int& count, QPointF const& point);

  DepthCurveVector depth_curves_;
  TimeCurveVector time_curves_;
  std::shared_ptr<ScaleItemParameters> selected_curve_;
  bool show_markers_a_ = false;
  bool show_markers_b_ = false;
  bool show_baseline_ = true;
  QList<DepthMarker> const& markers_a_;
  QList<DepthMarker> const& markers_b_;
  int last_drag_row_ = INT_MAX;
  std::vector<QPointF> polyline_buffer_;
  bool tracker_label_left_ = false;

private:
  std::vector<QPointF> draw_buffer_;
};
