/*
 * Keeps the view depth interval of a track inside its total displayed interval and carries out
 * zooms. Each zoom computes a new view interval, around the view's centre or around a fixed depth,
 * and then CheckZoomLevel pulls each end back into the total. CheckZoomLevel also widens any view
 * finer than a minimum number of metres per pixel, which depends on visible_height_pixels_ and the
 * screen resolution.
 */
#include "display/column/BaseViewWidgetParameters.h"

#include "model/core/Corevantis.h"

#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

bool IsFiniteEnd(double value)
{
  // False for infinities, and for NaN as well, because any comparison with NaN fails.
  return std::abs(value) <= std::numeric_limits<double>::max();
}

// Inside the closed range; any comparison with NaN counts as outside.
bool IsWithin(double value, double low, double high)
{
  return low <= value && value <= high;
}

}  // namespace

void BaseViewWidgetParameters::SetTotalDisplayedDepthInterval(GenericInterval<Depth> const& interval)
{
  total_displayed_depth_interval_ = interval;
  double const viewTop = view_depth_interval_.top.GetValue_metric();
  double const viewBottom = view_depth_interval_.bottom.GetValue_metric();
  bool const finite = IsFiniteEnd(viewTop) && IsFiniteEnd(viewBottom);
  // The current view is kept only if it is finite and lies wholly inside the new total; otherwise
  // the view becomes the whole total.
  bool const inside = interval.top.GetValue_metric() <= viewTop && viewBottom <= interval.bottom.GetValue_metric();
  if (!finite || !inside)
    view_depth_interval_ = interval;
}

void BaseViewWidgetParameters::ApplyZoom(float factor)
{
  double const top = view_depth_interval_.top.GetValue_metric();
  double const span = view_depth_interval_.bottom.GetValue_metric() - top;
  double const centre = top + span / 2.0;
  // Half the new span is span / (2 · factor): a factor of 2 on a 100 m view gives 50 m about the
  // same centre.
  double const half = span / static_cast<double>(factor + factor);
  view_depth_interval_ = GenericInterval<Depth>(Depth(centre - half), Depth(centre + half));
  CheckZoomLevel();
}

void BaseViewWidgetParameters::ZoomWithDepthStationary(Depth const& depth, float factor)
{
  double const top = view_depth_interval_.top.GetValue_metric();
  double const span = view_depth_interval_.bottom.GetValue_metric() - top;
  double const d = depth.GetValue_metric();
  // The fraction of the view that lies above the fixed depth. With top 1000, span 100, depth 1025
  // and factor 2: ratio 0.25, new span 50, view 1012.5 to 1062.5, so the depth stays a quarter of
  // the way down.
  float const ratio = static_cast<float>((d - top) / span);
  double const newSpan = span / factor;
  view_depth_interval_ = GenericInterval<Depth>(Depth(d - newSpan * ratio), Depth(d + newSpan * (1.0f - ratio)));
  CheckZoomLevel();
}

void BaseViewWidgetParameters::CheckZoomLevel()
{
  double const totalTop = total_displayed_depth_interval_.top.GetValue_metric();
  double const totalBottom = total_displayed_depth_interval_.bottom.GetValue_metric();
  double top = view_depth_interval_.top.GetValue_metric();
  double bottom = view_depth_interval_.bottom.GetValue_metric();
  // Each end is checked on its own, and an end outside the total is set to the matching end of the
  // total.
  if (!IsWithin(top, totalTop, totalBottom))
    top = totalTop;
  if (!IsWithin(bottom, totalTop, totalBottom))
    bottom = totalBottom;
  view_depth_interval_ = GenericInterval<Depth>(Depth(top), Depth(bottom));

  double const span = bottom - top;
  float const metresPerPixel = static_cast<float>(span / visible_height_pixels_);
  // A visible height of zero makes the division infinite or NaN, and in that case no minimum is
  // applied.
  if (!std::isfinite(metresPerPixel))
    return;
  // Until the main window has seen its screen the resolution is unknown and the
  // limit cannot be computed.
  if (!(Corevantis::DPI_Y > 0.0))
    return;
  // 0.05 m per inch of screen. At 100 dpi that is 0.0005 m per pixel, so a 400 pixel view spans at
  // least 0.2 m.
  float const minimum = static_cast<float>(0.05 / Corevantis::DPI_Y);
  if (!(metresPerPixel < minimum))
    return;

  // The widened span is always minimum x height; written this way a zero span
  // (where span / ratio would be 0 / 0) gets the same width as any other.
  float const half = minimum * static_cast<float>(visible_height_pixels_) * 0.5f;
  float const centre = static_cast<float>((top + bottom) / 2.0);
  view_depth_interval_ = GenericInterval<Depth>(Depth(static_cast<double>(centre - half)),
                                                Depth(static_cast<double>(centre + half)));
}

QTextStream& operator<<(QTextStream& stream, BaseViewWidgetParameters const& parameters)
{
  GenericInterval<Depth> const& total = parameters.GetTotalDisplayedDepthInterval();
  GenericInterval<Depth> const& view = parameters.GetViewDepthInterval();
  // Total ends and view ends are written in the settings unit with two decimals, and the visible
  // height sits between the two view depths.
  stream << "Min Log Depth: " << total.top.GetString_settings_unit(2, false)
         << "\nMax Log Depth: " << total.bottom.GetString_settings_unit(2, false)
         << "\nTop View Depth: " << view.top.GetString_settings_unit(2, false)
         << "\nVisible Height: " << parameters.GetVisibleHeightPixels()
         << "\nBottom View depth: " << view.bottom.GetString_settings_unit(2, false);
  return stream;
}
