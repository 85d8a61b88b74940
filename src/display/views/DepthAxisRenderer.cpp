/*
 * Computes a depth scale for an interval and draws it as three runs of ticks: labelled major ticks
 * at a rounded step, half ticks between them and tenth ticks. CalculateAxisScale must run before
 * the getters: it sets the step and first tick, or leaves the step at 0. RenderToPainter and
 * WidestLabelWidth each build a renderer, call CalculateAxisScale and walk the major ticks with
 * TickRun, using the same label decimals.
 */
#include "display/views/DepthAxisRenderer.h"

#include "display/views/NiceStep.h"

#include "model/core/Corevantis.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One run of tick marks: t = start + k x step while the row of t lies above the
// bottom; the run also ends when a row does not advance, so rounding at huge
// depths cannot keep it going.
template <typename DrawTick>
void TickRun(double start, double step, int height, GenericInterval<Depth> const& interval, DrawTick draw)
{
  // Starting at INT_MIN lets the first tick pass the advance test. Rows above the top of the
  // window are not skipped; only the bottom ends a run.
  int previous = std::numeric_limits<int>::min();
  for (long k = 0;; ++k) {
    double const t = start + k * step;
    int const row = BaseRenderer::ConvertDepthToYValue(Depth(Corevantis::SettingsDepthToMetricDepth(t)), height,
                                                       interval);
    if (row >= height || (k > 0 && row <= previous))
      return;
    draw(t, row);
    previous = row;
  }
}

// Decimals of the depth labels: none for a step above 0.9, else as many as
// the step needs (1 down to 0.1, 2 down to 0.01, ...), so that no two labels
// read the same.
int LabelDecimals(double step)
{
  if (step > 0.9)
    return 0;
  int decimals = 1;
  // Raises the decimals until step x 10^decimals is a whole number within a relative 1e-6, up to
  // 12. For example 0.5 gives 1, and 0.25 gives 2 (2.5, then 25).
  for (double scaled = step * 10.0; decimals < 12; ++decimals, scaled *= 10.0) {
    if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled)
      break;
  }
  return decimals;
}

QString LabelText(double depth, int decimals)
{
  return Corevantis::FloatTypeToString(static_cast<float>(depth), decimals, false);
}

}  // namespace

void DepthAxisRenderer::CalculateAxisScale(double inchesPerTick, GenericInterval<Depth> const& interval, int height,
                                           int dotsPerInch)
{
  first_tick_ = 0.0;
  tick_step_ = 0.0;
  if (height <= 0 || dotsPerInch <= 0)
    return;
  double const tickPixels = inchesPerTick * dotsPerInch;
  // The pixel count must be at least 1 and fit in an int, because it is truncated to int next; 1
  // inch at 96 dpi gives 96.
  if (!(tickPixels >= 1.0 && tickPixels < 2147483647.0))
    return;
  float const length = static_cast<float>(interval.bottom.GetValue_settings_unit() - interval.top.GetValue_settings_unit());
  // The depth that one tick spacing spans: 96 px in a 960 px window showing 500 units gives 50
  // units.
  double const raw = static_cast<int>(tickPixels) * static_cast<double>(length) / height;
  if (!std::isfinite(raw) || !(raw > 0.0))
    return;
  double const step = NiceStep(raw);
  // Rounds the top up to a whole step: a top of 1234 with a step of 50 gives ceil(24.68) = 25, so
  // the first tick is at 1250.
  double const first = std::ceil(interval.top.GetValue_settings_unit() / step) * step;
  if (!std::isfinite(step) || !(step > 0.0) || !std::isfinite(first))
    return;
  tick_step_ = step;
  first_tick_ = first;
}

bool DepthAxisRenderer::HasTicks() const
{
  return std::isfinite(tick_step_) && tick_step_ > 0.0;
}

void DepthAxisRenderer::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dotsPerInch,
                                        double inchesPerTick, QColor const& background, bool bold)
{
  if (!std::isfinite(interval.top.GetValue_metric()) || !std::isfinite(interval.bottom.GetValue_metric()))
    return;

  QRect const window = painter.window();
  int const w = window.width();
  int const h = window.height();
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.fillRect(QRect(0, 0, w, h), background);

  DepthAxisRenderer renderer;
  renderer.ResetRenderer(painter);
  double const dpi = std::isfinite(dotsPerInch) ? dotsPerInch : 0.0;
  // A non-finite or out-of-range resolution becomes 0, which CalculateAxisScale refuses, so the
  // window stays filled with the background only.
  renderer.CalculateAxisScale(inchesPerTick, interval, h, dpi >= 1.0 && dpi < 1e9 ? static_cast<int>(dpi) : 0);
  if (!renderer.HasTicks())
    return;
  double const step = renderer.GetTickStep();
  double const first = renderer.GetFirstTick();

  QFont font;
  if (bold)
    font.setWeight(QFont::Bold);
  painter.setFont(font);
  int const textHeight = painter.fontMetrics().boundingRect(QStringLiteral("0")).height();
  int const decimals = LabelDecimals(step);

  TickRun(first, step, h, interval, [&](double t, int row) {
    painter.drawLine(0, row, w, row);
    // The label sits in the textHeight rows just above its tick line, centred across the width.
    painter.drawText(QRect(QPoint(0, row - textHeight), QPoint(w - 1, row - 1)), Qt::AlignHCenter | Qt::AlignBottom,
                     LabelText(t, decimals));
  });
  // Half ticks start half a step above the first major tick, so the gap above it also gets one.
  // They are 20 px long, drawn in from both edges.
  TickRun(first - step / 2.0, step, h, interval, [&](double, int row) {
    painter.drawLine(0, row, 20, row);
    painter.drawLine(w, row, w - 20, row);
  });
  // Tenth ticks also cover the step above the first major tick, and they fall on the major and
  // half positions too. When a tenth of a step is less than a pixel, the run stops at the first
  // repeated row.
  TickRun(first - step, step / 10.0, h, interval, [&](double, int row) {
    painter.drawLine(0, row, 5, row);
    painter.drawLine(w, row, w - 5, row);
  });
}

int DepthAxisRenderer::WidestLabelWidth(QFontMetrics const& metrics, GenericInterval<Depth> const& interval,
                                        int height, int dotsPerInch, double inchesPerTick)
{
  DepthAxisRenderer renderer;
  renderer.CalculateAxisScale(inchesPerTick, interval, height, dotsPerInch);
  if (!renderer.HasTicks())
    return 0;
  int const decimals = LabelDecimals(renderer.GetTickStep());
  int widest = 0;
  TickRun(renderer.GetFirstTick(), renderer.GetTickStep(), height, interval, [&](double t, int) {
    widest = std::max(widest, metrics.horizontalAdvance(LabelText(t, decimals)));
  });
  return widest;
}
