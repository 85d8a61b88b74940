/*
 * Builds the screen scheme once, on the first call, in a function-local static filled by a lambda,
 * and returns that same const object to every caller; C++11 makes this initialisation thread-safe.
 */
#include "well/ColorScheme.h"

ColorScheme const& ScreenSketchColorScheme()
{
  static ColorScheme const scheme = [] {
    ColorScheme s;
    s.sketch_background_color = QColor(Qt::black);
    s.line_color = QColor(Qt::white);
    s.fill_color = QColor(Qt::white);
    s.pipe_color = QColor(128, 128, 128);
    s.tubing_color = QColor(255, 255, 0, 50);
    s.hud_color = QColor(Qt::yellow);
    s.hud_brush_style = Qt::Dense7Pattern;
    s.cement_color = QColor(Qt::gray);
    s.cement_plug_brush_style = Qt::SolidPattern;
    s.formation_brush_style = Qt::Dense6Pattern;
    return s;
  }();
  return scheme;
}
