#pragma once

#include "display/views/BaseRenderer.h"

class QColor;
class QFontMetrics;

// Draws a depth scale in the settings depth unit for any depth interval into any
// painter: major ticks with labels, half ticks and tenth ticks at both edges.
class DepthAxisRenderer : public BaseRenderer
{
public:
  // Tick step of 1, 2, 5 or 10 times a power of ten for the depth that the
  // given tick spacing (inches) covers at this height and resolution, and the
  // first tick at or below the interval's top. Without a usable step (zero
  // height or resolution, an empty or non-finite interval) the step is 0: no
  // ticks.
  void CalculateAxisScale(double inchesPerTick, GenericInterval<Depth> const& interval, int height, int dotsPerInch);

  double GetFirstTick() const { return first_tick_; }
  double GetTickStep() const { return tick_step_; }
  // A positive finite step was found.
  bool HasTicks() const;

  // Fills the painter's window with the background and draws the scale; draws
  // nothing at all when an end of the interval is not finite.
  static void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dotsPerInch,
                              double inchesPerTick, QColor const& background, bool bold);

  // The width of the widest label that RenderToPainter writes for the interval
  // over that many rows, in the given font metrics.
  static int WidestLabelWidth(QFontMetrics const& metrics, GenericInterval<Depth> const& interval, int height,
                              int dotsPerInch, double inchesPerTick);

private:
  double first_tick_ = 0.0;
  double tick_step_ = 0.0;
};
