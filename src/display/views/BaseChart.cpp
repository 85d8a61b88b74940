/*
 * Draws a single-series chart as its own top-level widget. The constructor takes the x and y
 * series, measures their finite ranges once and sizes the window to eight by six inches.
 * Value-to-pixel conversion, the plot size and the axis fields come from the ChartGeometry base,
 * which resizeEvent and UpdateDrawParameters feed with the current widget size. The static
 * CalculateAxis, AdjustInterval and CalculateDecimals turn a data range into a round grid step, an
 * axis interval on whole steps and a label precision. DrawChartStructure paints the grid, labels,
 * axes and titles, and leaves drawing the series to subclasses.
 */
#include "display/views/BaseChart.h"

#include "display/views/NiceStep.h"

#include "model/core/Corevantis.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Grid labels and the thick zero axes share blue; the dashed grid and the title are red.
QColor const LABEL_COLOR = Qt::blue;
QColor const MAJOR_AXIS_COLOR = Qt::blue;
QColor const MINOR_AXIS_COLOR = Qt::red;
QColor const TITLE_COLOR = Qt::red;

// Grid lines per axis are bounded so that a degenerate step never loops long.
constexpr int kMaxGridLines = 10000;

// Range of the finite points over the common length of both series.
void FiniteRanges(std::vector<float> const* x, std::vector<float> const* y, Interval& xRange, Interval& yRange)
{
  // Both ranges restart from a default Interval, so null series, or series without any finite
  // pair, leave that default in place.
  xRange = Interval();
  yRange = Interval();
  if (x == nullptr || y == nullptr)
    return;
  // Samples past the end of the shorter series have no partner and are ignored.
  std::size_t const n = std::min(x->size(), y->size());
  for (std::size_t i = 0; i < n; ++i) {
    float const a = (*x)[i];
    float const b = (*y)[i];
    // A pair is dropped when either of its values is not finite, so both ranges come from the same
    // points.
    if (!std::isfinite(a) || !std::isfinite(b))
      continue;
    xRange.min = std::min<double>(xRange.min, a);
    xRange.max = std::max<double>(xRange.max, a);
    yRange.min = std::min<double>(yRange.min, b);
    yRange.max = std::max<double>(yRange.max, b);
  }
}

bool IsFinite(Interval const& i)
{
  return std::isfinite(i.min) && std::isfinite(i.max);
}

}  // namespace

// The four geometry arguments are margins given as fractions of an inch and scaled by the screen
// DPI; equalScale is passed on unchanged.
BaseChart::BaseChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle,
                     QString const& yTitle, QString const& xUnit, QString const& yUnit, bool equalScale,
                     Qt::WindowFlags flags)
  : QWidget(parent, flags),
    ChartGeometry(static_cast<float>(0.3 * Corevantis::DPI_Y), static_cast<float>(1.0 * Corevantis::DPI_X),
                  static_cast<float>(0.6 * Corevantis::DPI_Y), static_cast<float>(0.5 * Corevantis::DPI_X), equalScale),
    x_(std::move(x)),
    y_(std::move(y)),
    title_(title),
    x_title_(xTitle),
    y_title_(yTitle),
    x_unit_(xUnit),
    y_unit_(yUnit)
{
  // The data ranges are measured once here; later changes to the vectors do not reach them.
  FiniteRanges(x_.get(), y_.get(), x_data_range_, y_data_range_);
  setWindowTitle(title_);
  // Qt deletes the chart when its window closes, so no pointer to it may be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  // Eight by six inches at the screen DPI, e.g. 768 x 576 pixels at 96 DPI.
  resize(static_cast<int>(std::trunc(8 * Corevantis::DPI_X)), static_cast<int>(std::trunc(6 * Corevantis::DPI_Y)));
}

int BaseChart::GetChartWidth() const
{
  return PlotWidth(width());
}

int BaseChart::GetChartHeight() const
{
  return PlotHeight(height());
}

bool BaseChart::CanDraw() const
{
  return CanDrawIn(width(), height());
}

int BaseChart::ConvertValueToX(float x) const
{
  return ValueToX(x);
}

int BaseChart::ConvertValueToY(float y) const
{
  return ValueToY(y, height());
}

void BaseChart::DrawLine(QPainter& painter, float x1, float y1, float x2, float y2) const
{
  painter.drawLine(QLine(ConvertValueToX(x1), ConvertValueToY(y1), ConvertValueToX(x2), ConvertValueToY(y2)));
}

// A zero-width range is widened by one on each side, e.g. [5, 5] becomes [4, 6], so a constant
// series still gets a positive span.
Interval BaseChart::AdjustInterval(Interval const& range)
{
  if (range.max == range.min)
    return Interval(range.min - 1.0, range.max + 1.0);
  return range;
}

std::pair<double, Interval> BaseChart::CalculateAxis(Interval const& range, int pixels)
{
  Interval const work = AdjustInterval(range);
  // With no pixels or a non-finite range the step is zero and the adjusted range is returned as it
  // is.
  if (pixels <= 0 || !IsFinite(work))
    return {0.0, work};
  // The value span per inch of pixels: [0, 37] over 400 pixels at 96 DPI gives 8.88, which
  // NiceStep turns into a round step.
  double const raw = (work.max - work.min) / pixels * std::trunc(Corevantis::DPI_Y);
  // Guards against a span that overflows, and against a range so small that it gives no positive
  // step.
  if (!(raw > 0.0) || !std::isfinite(raw))
    return {0.0, work};
  double const step = NiceStep(raw);
  // The axis reaches out to whole steps: with a step of 10, [3, 37] becomes [0, 40].
  return {step, Interval(std::floor(work.min / step) * step, std::ceil(work.max / step) * step)};
}

// Decimals follow the step's power of ten: 0.05 has log10 -1.3 and gets 2, 0.5 gets 1, and steps
// of 10 or more get 0. A zero, negative or non-finite step also gets 0.
int BaseChart::CalculateDecimals(double step)
{
  if (!(step > 0.0) || !std::isfinite(step))
    return 0;
  double const d = std::log10(step);
  return d < 1 ? static_cast<int>(std::ceil(std::fabs(d))) : 0;
}

void BaseChart::resizeEvent(QResizeEvent*)
{
  // Grid steps follow the plotting rectangle.
  Layout(width(), height(), GetChartWidth(), GetChartHeight());
}

void BaseChart::UpdateDrawParameters()
{
  UpdatePixelsPerUnit(width(), height());
}

void BaseChart::DrawChartStructure(QPainter& painter)
{
  if (!CanDraw())
    return;
  // Y labels start a tenth of an inch from the left edge.
  int const indent = static_cast<int>(std::trunc(0.1 * Corevantis::DPI_X));
  // The thick axes are drawn through value zero, wherever that falls relative to the axis
  // interval.
  int const zeroRow = ConvertValueToY(0.0f);
  int const zeroColumn = ConvertValueToX(0.0f);
  int const leftColumn = ConvertValueToX(static_cast<float>(x_axis_.min));
  int const rightColumn = ConvertValueToX(static_cast<float>(x_axis_.max));
  int const bottomRow = ConvertValueToY(static_cast<float>(y_axis_.min));
  int const topRow = ConvertValueToY(static_cast<float>(y_axis_.max));
  int const fh = painter.fontMetrics().height();

  QPen gridPen = painter.pen();
  gridPen.setColor(MINOR_AXIS_COLOR);
  gridPen.setStyle(Qt::DashDotDotLine);
  QPen const labelPen(LABEL_COLOR);

  int lines = 0;
  // The hundredth of a step added to the bound keeps the last line at the axis maximum when
  // repeated addition leaves v slightly above it. The counter caps the loop when the step is zero
  // or tiny.
  for (double v = y_axis_.min; v < y_axis_.max + 0.01 * y_step_ && lines < kMaxGridLines; v += y_step_, ++lines) {
    int const row = ConvertValueToY(static_cast<float>(v));
    painter.setPen(gridPen);
    painter.drawLine(leftColumn, row, rightColumn, row);
    painter.setPen(labelPen);
    // The label's baseline sits half a font height below its line, so the text straddles the line.
    painter.drawText(QPoint(indent, static_cast<int>(std::trunc(row + 0.5 * fh))),
                     Corevantis::FloatTypeToString(static_cast<float>(v), y_decimals_, false));
  }
  lines = 0;
  for (double v = x_axis_.min; v < x_axis_.max + 0.01 * x_step_ && lines < kMaxGridLines; v += x_step_, ++lines) {
    int const column = ConvertValueToX(static_cast<float>(v));
    painter.setPen(gridPen);
    painter.drawLine(column, topRow, column, bottomRow);
    painter.setPen(labelPen);
    // X labels sit one font height below the zero row when that row is inside the widget,
    // otherwise one font height above the bottom edge.
    int const baseline = (0 < zeroRow && zeroRow < height()) ? zeroRow + fh : height() - fh;
    painter.drawText(QPoint(column + 5, baseline),
                     Corevantis::FloatTypeToString(static_cast<float>(v), x_decimals_, false));
  }

  // Starting from the grid pen keeps the painter's other pen settings for the axes.
  QPen axisPen = gridPen;
  axisPen.setWidth(3);
  axisPen.setStyle(Qt::SolidLine);
  axisPen.setColor(MAJOR_AXIS_COLOR);
  painter.setPen(axisPen);
  // The axes come after the grid so that they are drawn over it.
  painter.drawLine(zeroColumn, topRow, zeroColumn, bottomRow);
  painter.drawLine(leftColumn, zeroRow, rightColumn, zeroRow);

  DrawAxesTitles(painter);
  DrawChartTitle(painter);
}

void BaseChart::DrawAxesTitles(QPainter& painter)
{
  // The painter's font is restored at the end; the pen is not touched.
  QFont const kept = painter.font();
  QFont font;
  font.setPointSize(16);
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  QFontMetrics const metrics(font);
  // An axis title is drawn only when its unit is not empty.
  if (!x_unit_.isEmpty()) {
    QString const text = x_title_ + QStringLiteral(" [") + x_unit_ + QStringLiteral("]");
    QRect const box = metrics.boundingRect(text);
    // The x title is centred over the plotting rectangle, ten pixels above the top margin.
    int const x = static_cast<int>(std::trunc(GetChartWidth() / 2.0 + left_margin_)) - box.width() / 2;
    painter.drawText(QPoint(x, static_cast<int>(std::trunc(top_margin_ - 10))), text);
  }
  if (!y_unit_.isEmpty()) {
    QString const text = y_title_ + QStringLiteral(" [") + y_unit_ + QStringLiteral("]");
    QRect const box = metrics.boundingRect(text);
    // After a rotation by -90 degrees, a point (a, b) lands on screen at (b, -a). The text
    // therefore runs upwards at column left_margin_ - 10, centred on the plot's vertical middle.
    painter.rotate(-90);
    painter.drawText(QPoint(-(box.width() / 2) - static_cast<int>(std::trunc(GetChartHeight() / 2.0 + top_margin_)),
                            static_cast<int>(std::trunc(left_margin_ - 10))),
                     text);
    // Undoing the rotation leaves later drawing in normal coordinates.
    painter.rotate(90);
  }
  painter.setFont(kept);
}

void BaseChart::DrawChartTitle(QPainter& painter)
{
  QPen const keptPen = painter.pen();
  QFont const keptFont = painter.font();
  QPen pen = keptPen;
  pen.setColor(TITLE_COLOR);
  painter.setPen(pen);
  QFont font;
  font.setPointSize(18);
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  // The tight box centres the title across the whole widget, with its baseline ten pixels below
  // the text height.
  QRect const t = QFontMetrics(font).tightBoundingRect(title_);
  painter.drawText(QPoint(width() / 2 - t.width() / 2, t.height() + 10), title_);
  painter.setPen(keptPen);
  painter.setFont(keptFont);
}
