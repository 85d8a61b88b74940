#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

// A paint device that keeps what was drawn instead of pixels: each text with its
// baseline point (in device coordinates), pen colour and font weight, each line
// with its pen colour, and each filled rectangle or path (by its bounding
// rectangle) with its brush colour. Widgets draw into it through their ordinary
// painter code, so tests check texts by content and place, never by glyph pixels
// (fonts differ between machines). 96 dots per inch.
class RecordingPaintDevice : public QPaintDevice
{
public:
  struct Text
  {
    QString text;
    QPointF position;
    QColor colour;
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

  RecordingPaintDevice(int width, int height);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;
  std::vector<Text> const& Texts() const;
  std::vector<Line> const& Lines() const;
  std::vector<Fill> const& Fills() const;
  // All recorded strings in drawing order.
  std::vector<QString> Strings() const;
  // The recorded text equal to the given one, or null.
  Text const* Find(QString const& text) const;
  // The first recorded text that contains the part, or null.
  Text const* FindContaining(QString const& part) const;
  void Clear();

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  class Engine;
  std::unique_ptr<Engine> engine_;
  int width_;
  int height_;
};
