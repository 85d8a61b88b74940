#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

class QTextStream;

// The depth window of one column window: the scrollable total depth range, the
// visible part of it, the pixel height of that visible part and the mouse modes.
// The column window owns one and hands every track a read-only pointer to it, so
// all tracks show the same depths at the same scale. All depths are metres.
class BaseViewWidgetParameters
{
public:
  GenericInterval<Depth> const& GetTotalDisplayedDepthInterval() const { return total_displayed_depth_interval_; }
  // Stores the total range; a view range with a non-finite end, or one that is
  // not inside the new total range, becomes the whole total range.
  void SetTotalDisplayedDepthInterval(GenericInterval<Depth> const& interval);

  GenericInterval<Depth> const& GetViewDepthInterval() const { return view_depth_interval_; }
  void SetViewDepthInterval(GenericInterval<Depth> const& interval) { view_depth_interval_ = interval; }

  int GetVisibleHeightPixels() const { return visible_height_pixels_; }
  void SetVisibleHeightPixels(int height) { visible_height_pixels_ = height; }

  bool GetVerticalZoomChecked() const { return vertical_zoom_checked_; }
  void SetVerticalZoomChecked(bool checked) { vertical_zoom_checked_ = checked; }
  bool GetHorizontalZoomChecked() const { return horizontal_zoom_checked_; }
  void SetHorizontalZoomChecked(bool checked) { horizontal_zoom_checked_ = checked; }
  bool GetInterpretationZonesDefinitionChecked() const { return interpretation_zones_definition_checked_; }
  void SetInterpretationZonesDefinitionChecked(bool checked) { interpretation_zones_definition_checked_ = checked; }
  bool GetShiftChecked() const { return shift_checked_; }
  void SetShiftChecked(bool checked) { shift_checked_ = checked; }
  bool GetStretchChecked() const { return stretch_checked_; }
  void SetStretchChecked(bool checked) { stretch_checked_ = checked; }

  Depth GetStretchAnchorDepth() const { return stretch_anchor_depth_; }
  void SetStretchAnchorDepth(Depth const& depth) { stretch_anchor_depth_ = depth; }

  // Zooms by the factor about the centre of the view range (2 halves the span).
  void ApplyZoom(float factor);
  // Zooms by the factor so that the given depth keeps its place on the screen.
  void ZoomWithDepthStationary(Depth const& depth, float factor);
  // Clamps the view ends into the total range and keeps at least 0.05 m of depth
  // per inch of screen, widening the view about its centre when needed.
  void CheckZoomLevel();

private:
  GenericInterval<Depth> total_displayed_depth_interval_;
  GenericInterval<Depth> view_depth_interval_;
  int visible_height_pixels_ = 0;
  bool vertical_zoom_checked_ = false;
  bool horizontal_zoom_checked_ = false;
  bool interpretation_zones_definition_checked_ = false;
  bool shift_checked_ = false;
  bool stretch_checked_ = false;
  Depth stretch_anchor_depth_{0.0};
};

// Five diagnostic lines: total range, view top, visible height, view bottom.
QTextStream& operator<<(QTextStream& stream, BaseViewWidgetParameters const& parameters);
