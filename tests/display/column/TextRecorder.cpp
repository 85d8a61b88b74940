/*
 * Records what a QPainter draws instead of rasterising it: a private QPaintEngine turns each text
 * item, line, rectangle and path into a record in device coordinates. The engine keeps the pen,
 * brush and transform last flagged dirty in updateState, so each record takes the colour and
 * transform in force at its draw call. Polygons and pixmaps are accepted and dropped. The device
 * reports the size given to its constructor at a fixed 96 dpi.
 */
#include "TextRecorder.h"

#include <QPainterPath>
#include <QTextItem>

class TextRecorder::Engine : public QPaintEngine
{
public:
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Only state flagged dirty is copied, so a pen set once stays in force for later draws that
  // change just the brush or transform.
  void updateState(QPaintEngineState const& state) override
  {
    if (state.state() & QPaintEngine::DirtyPen)
      pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush)
      brush_ = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform)
      transform_ = state.transform();
  }
  void drawRects(QRectF const* rects, int count) override
  {
    for (int i = 0; i < count; ++i)
      fills.push_back({transform_.mapRect(rects[i]), brush_.color()});
  }
  void drawRects(QRect const* rects, int count) override
  {
    for (int i = 0; i < count; ++i)
      fills.push_back({transform_.mapRect(QRectF(rects[i])), brush_.color()});
  }
  void drawPath(QPainterPath const& path) override
  {
    // A path keeps only its mapped bounding box, so an ellipse is recorded as the rectangle around
    // it.
    fills.push_back({transform_.mapRect(path.boundingRect()), brush_.color()});
  }
  void drawPolygon(QPointF const*, int, PolygonDrawMode) override {}
  void drawPixmap(QRectF const&, QPixmap const&, QRectF const&) override {}
  void drawTextItem(QPointF const& p, QTextItem const& item) override
  {
    // Bold means a weight at or above QFont::Bold; a demi-bold font is recorded as not bold.
    texts.push_back({item.text(), transform_.map(p), item.font().weight() >= QFont::Bold});
  }
  void drawLines(QLineF const* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      this->lines.push_back({transform_.map(lines[i]), pen_.color()});
  }
  void drawLines(QLine const* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      this->lines.push_back({transform_.map(QLineF(lines[i])), pen_.color()});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Fill> fills;

private:
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

TextRecorder::TextRecorder(int width, int height) : engine_(std::make_unique<Engine>()), width_(width), height_(height)
{
}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const
{
  return engine_.get();
}

std::vector<TextRecorder::Text> const& TextRecorder::Texts() const
{
  return engine_->texts;
}

std::vector<TextRecorder::Line> const& TextRecorder::Lines() const
{
  return engine_->lines;
}

std::vector<TextRecorder::Fill> const& TextRecorder::Fills() const
{
  return engine_->fills;
}

TextRecorder::Text const* TextRecorder::Find(QString const& text) const
{
  // Returns the first match; the pointer points into the vector and may dangle once further
  // drawing appends a text.
  for (Text const& t : engine_->texts) {
    if (t.text == text)
      return &t;
  }
  return nullptr;
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
  switch (metric) {
  case PdmWidth:
    return width_;
  case PdmHeight:
    return height_;
  case PdmWidthMM:
    // Millimetres from pixels at 96 dpi, 25.4 mm per inch: a 960-pixel width gives 254 mm, and
    // integer division truncates, so 100 pixels give 26.
    return width_ * 254 / 960;
  case PdmHeightMM:
    return height_ * 254 / 960;
  case PdmNumColors:
    return 0x7fffffff;
  case PdmDepth:
    return 32;
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    return 96;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  default:
    return 0;
  }
}
