#pragma once

#include <QColor>

// The colours and brush styles the well-sketch drawing uses; one scheme for the
// screen and one for print.
struct ColorScheme
{
  QColor sketch_background_color;
  QColor line_color;
  QColor fill_color;
  QColor pipe_color;
  QColor tubing_color;
  QColor hud_color;
  Qt::BrushStyle hud_brush_style = Qt::SolidPattern;
  QColor cement_color;
  Qt::BrushStyle cement_plug_brush_style = Qt::SolidPattern;
  Qt::BrushStyle formation_brush_style = Qt::SolidPattern;
};

// The scheme of the well-sketch track on screen; every sketch drawn on screen
// uses it, so that they fill alike.
ColorScheme const& ScreenSketchColorScheme();
