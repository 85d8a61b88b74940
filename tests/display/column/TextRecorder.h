#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

// A paint device that keeps what was drawn as text: each text with its baseline
// point and font weight, and each line. Widgets draw into it through their
// ordinary painter code, so tests check texts by content and place, never by
// glyph pixels (fonts differ between machines). Filled rectangles are kept
// with their brush colour.
class TextRecorder : public QPaintDevice
{
public:
  struct Text
  {
    QString text;
    QPointF position;
    bool bold;
  };
  struct Line
  {
    QLineF line;
    QColor colour;
  };

  struct Fill
  {
    QRectF rect;
    QColor colour;
  };

  TextRecorder(int width, int height);
  ~TextRecorder() override;

  QPaintEngine* paintEngine() const override;
  std::vector<Text> const& Texts() const;
  std::vector<Line> const& Lines() const;
  std::vector<Fill> const& Fills() const;
  // The recorded text equal to the given one, or null.
  Text const* Find(QString const& text) const;

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  class Engine;
  std::unique_ptr<Engine> engine_;
  int width_;
  int height_;
};
