#include "common/RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(QPaintEngineState const& state) override
  {
    if (state.state() & QPaintEngine::DirtyPen)
      pen_colour_ = state.pen().color();
  }
  // Shapes are not kept; each is overridden so that the engine's defaults,
  // which call one another, never run.
  void drawPixmap(QRectF const&, QPixmap const&, QRectF const&) override {}
  void drawPolygon(QPointF const*, int, PolygonDrawMode) override {}
  void drawPolygon(QPoint const*, int, PolygonDrawMode) override {}
  void drawLines(QLineF const*, int) override {}
  void drawLines(QLine const*, int) override {}
  void drawRects(QRectF const*, int) override {}
  void drawRects(QRect const*, int) override {}
  void drawPoints(QPointF const*, int) override {}
  void drawPoints(QPoint const*, int) override {}
  void drawEllipse(QRectF const&) override {}
  void drawEllipse(QRect const&) override {}
  void drawPath(QPainterPath const&) override {}
  void drawImage(QRectF const&, QImage const&, QRectF const&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(QRectF const&, QPixmap const&, QPointF const&) override {}
  // One drawText may arrive in several items (one per font run); an item that
  // continues the previous one on its baseline is joined to it.
  void drawTextItem(QPointF const& p, QTextItem const& item) override
  {
    if (!texts_.empty() && qAbs(texts_.back().position.y() - p.y()) < 0.01 && qAbs(last_end_ - p.x()) < 0.5) {
      texts_.back().text += item.text();
    } else {
      QColor const colour = painter() != nullptr ? painter()->pen().color() : pen_colour_;
      texts_.push_back({item.text(), p, colour});
    }
    last_end_ = p.x() + item.width();
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<Text> texts_;
  QColor pen_colour_;
  qreal last_end_ = 0;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
  : engine_(std::make_unique<Engine>()), width_(width), height_(height)
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
  return engine_.get();
}

std::vector<RecordingPaintDevice::Text> const& RecordingPaintDevice::Texts() const
{
  return engine_->texts_;
}

std::vector<QString> RecordingPaintDevice::Strings() const
{
  std::vector<QString> strings;
  for (Text const& t : engine_->texts_)
    strings.push_back(t.text);
  return strings;
}

RecordingPaintDevice::Text const* RecordingPaintDevice::FindContaining(QString const& part) const
{
  for (Text const& t : engine_->texts_) {
    if (t.text.contains(part))
      return &t;
  }
  return nullptr;
}

void RecordingPaintDevice::Clear()
{
  engine_->texts_.clear();
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
  switch (metric) {
  case PdmWidth:
    return width_;
  case PdmHeight:
    return height_;
  case PdmWidthMM:
    return width_ * 254 / 960;
  case PdmHeightMM:
    return height_ * 254 / 960;
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    return 96;
  case PdmDepth:
    return 32;
  case PdmNumColors:
    return 1 << 24;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  default:
    return 0;
  }
}
