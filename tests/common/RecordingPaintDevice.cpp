/*
 * Records what a QPainter draws instead of producing pixels. The device owns one Engine for its
 * whole life and hands it to every painter through paintEngine(). The painter reports pen, brush
 * and transform changes through updateState, which the engine caches, and each drawing call then
 * maps its shape through the cached transform into device coordinates and appends it to the texts,
 * lines or fills vector. The accessors read those vectors directly, and they keep growing across
 * paintings until Clear empties them.
 */
#include "common/RecordingPaintDevice.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

// The three record vectors are public so that the device's accessors can read them.
class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
  // Claiming every feature keeps QPainter from emulating any of them itself, so transforms arrive
  // through updateState and are applied here.
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Only pen, brush and transform are tracked, and each only when its dirty flag is set; clipping,
  // fonts and other state are ignored.
  void updateState(QPaintEngineState const& state) override
  {
    if (state.state() & QPaintEngine::DirtyPen)
      pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush)
      brush_ = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform)
      transform_ = state.transform();
  }
  // mapRect returns the bounding box of the transformed rectangle, so a rotated rectangle is
  // recorded as its axis-aligned bounds.
  void drawRects(QRectF const* rects, int count) override
  {
    for (int i = 0; i < count; ++i)
      fills_.push_back({transform_.mapRect(rects[i]), brush_.color()});
  }
  void drawRects(QRect const* rects, int count) override
  {
    for (int i = 0; i < count; ++i)
      fills_.push_back({transform_.mapRect(QRectF(rects[i])), brush_.color()});
  }
  // The path's shape is lost; only its mapped bounding rectangle is kept, with the current brush
  // colour.
  void drawPath(QPainterPath const& path) override
  {
    fills_.push_back({transform_.mapRect(path.boundingRect()), brush_.color()});
  }
  void drawLines(QLineF const* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      lines_.push_back({transform_.map(lines[i]), pen_.color()});
  }
  void drawLines(QLine const* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      lines_.push_back({transform_.map(QLineF(lines[i])), pen_.color()});
  }
  // Polygons and pixmaps are not kept. The remaining shapes use the engine's
  // defaults, which end in the overrides above.
  void drawPolygon(QPointF const*, int, PolygonDrawMode) override {}
  void drawPixmap(QRectF const&, QPixmap const&, QRectF const&) override {}
  // One drawText may arrive in several items (one per font run); an item that
  // continues the previous one on its baseline (in the painter's coordinates)
  // is joined to it.
  void drawTextItem(QPointF const& p, QTextItem const& item) override
  {
    // Example: a previous item at x 10 with width 30 sets last_end_ to 40, so an item at x 40.2 on
    // the same y is appended. The comparison uses the unmapped painter coordinates, and a joined
    // item keeps the first item's position, colour and boldness.
    if (!texts_.empty() && qAbs(last_baseline_ - p.y()) < 0.01 && qAbs(last_end_ - p.x()) < 0.5) {
      texts_.back().text += item.text();
    } else {
      // The live painter pen is read when a painter is active, since the cached pen only changes
      // on DirtyPen.
      QColor const colour = painter() != nullptr ? painter()->pen().color() : pen_.color();
      texts_.push_back({item.text(), transform_.map(p), colour, item.font().weight() >= QFont::Bold});
    }
    // Both branches update these values, so a run of several items keeps joining onto the same
    // record.
    last_baseline_ = p.y();
    last_end_ = p.x() + item.width();
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<Text> texts_;
  std::vector<Line> lines_;
  std::vector<Fill> fills_;

private:
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  qreal last_baseline_ = 0;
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

std::vector<RecordingPaintDevice::Line> const& RecordingPaintDevice::Lines() const
{
  return engine_->lines_;
}

std::vector<RecordingPaintDevice::Fill> const& RecordingPaintDevice::Fills() const
{
  return engine_->fills_;
}

std::vector<QString> RecordingPaintDevice::Strings() const
{
  std::vector<QString> strings;
  for (Text const& t : engine_->texts_)
    strings.push_back(t.text);
  return strings;
}

// The returned pointer points into the vector and lasts only until the next recorded drawing or
// Clear.
RecordingPaintDevice::Text const* RecordingPaintDevice::Find(QString const& text) const
{
  for (Text const& t : engine_->texts_) {
    if (t.text == text)
      return &t;
  }
  return nullptr;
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
  engine_->lines_.clear();
  engine_->fills_.clear();
}

// Millimetres follow from pixels at 96 dpi, because 25.4 / 96 equals 254 / 960; for example, 960
// pixels give 254 mm. The integer division truncates.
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
  // With a ratio of 1, the scaled ratio is the scale factor itself.
  case PdmDevicePixelRatioScaled:
    return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  default:
    return 0;
  }
}
