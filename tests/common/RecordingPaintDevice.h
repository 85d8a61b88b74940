#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

// A paint device that keeps the texts drawn on it (with baseline point and pen
// colour) instead of pixels, so tests check drawn text by content, never by
// glyph pixels. 96 dots per inch.
class RecordingPaintDevice : public QPaintDevice
{
public:
  struct Text
  {
    QString text;
    QPointF position;
    QColor colour;
  };

  RecordingPaintDevice(int width, int height);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;
  std::vector<Text> const& Texts() const;
  // All recorded strings in drawing order.
  std::vector<QString> Strings() const;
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
