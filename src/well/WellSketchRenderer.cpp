/*
 * Draws a well sketch onto a QPainter: pipe strings as pairs of walls around a vertical centre
 * axis, with hangers, shoes and outer cement, then each well component as a symbol sized from the
 * pipe found at its depth. RenderToPainter sets the shared scale, minimum symbol height and pick
 * margin, and clears both box lists, before any drawing routine reads them. Each routine paints,
 * then appends a rectangle or polygon holding the item's depth interval, click text and status
 * text for hit-testing. Filled areas collect only their left-hand outline, which the polygon
 * helpers mirror about the picture width.
 */
#include "well/WellSketchRenderer.h"

#include "model/core/Corevantis.h"
#include "survey/DirectionalSurveyData.h"
#include "well/ColorScheme.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Fixed colours for symbols the colour scheme does not supply; the last four are chosen by
// SpmColor for SPM pockets.
QColor const kOrange(255, 165, 0);
QColor const kCyan(0, 255, 255);
QColor const kAmber(250, 200, 0);
QColor const kIpoColor(252, 250, 123);
QColor const kDummyValveColor(252, 123, 125);
QColor const kGlvColor(0, 255, 0);
QColor const kUnknownValveColor(255, 0, 255);

// Used by DrawFish so that its two chords meet at the ellipse points 30° above and below the
// centre line.
constexpr double kCos30 = 0.8660254037844387;
constexpr double kSin30 = 0.49999999999999994;

// Shorthand for a depth's metric value; the depth comparisons below go through it and so work in
// metres.
double M(Depth const& depth)
{
  return depth.GetValue_metric();
}

// Round caps give crossing strokes rounded tips; the callers inset line ends by half the pen width
// so the caps stay off the edges of the filled area.
QPen RoundPen(QColor const& color, double width)
{
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// An X across the rectangle (x, y, w, h), inset on every side.
void DrawCross(QPainter& painter, double x, double y, double w, double h, double inset)
{
  painter.drawLine(QPointF(x + inset, y + inset), QPointF(x + w - inset, y + h - inset));
  painter.drawLine(QPointF(x + w - inset, y + inset), QPointF(x + inset, y + h - inset));
}

// Three-point polygon; QPainter closes it when drawing.
QPolygonF Triangle(QPointF const& a, QPointF const& b, QPointF const& c)
{
  QPolygonF polygon;
  polygon << a << b << c;
  return polygon;
}

}  // namespace

// Keeps the pipe strings, components and survey data to draw from, and the two box lists that each
// render clears and refills.
WellSketchRenderer::WellSketchRenderer(PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                                       DirectionalSurveyData const& surveyData,
                                       std::vector<WellComponentBoundingBox>& rectBoxes,
                                       std::vector<PolygonBoundingBox>& polygonBoxes)
  : pipe_strings_(pipeStrings),
    components_(components),
    survey_data_(surveyData),
    rect_boxes_(rectBoxes),
    polygon_boxes_(polygonBoxes)
{
}

// Half the diameter, scaled: with pixels_per_inch_ at 20, a 7 in diameter gives a 70 px radius.
// Meaningful only after RenderToPainter has set the scale.
double WellSketchRenderer::Radius(Diameter const& diameter) const
{
  return diameter.GetInch() * 0.5 * pixels_per_inch_;
}

// The centre line that every radius is measured from lies at half the picture width.
double WellSketchRenderer::Axis() const
{
  return width_ * 0.5;
}

// Maps a depth to a pixel row within height_ for the shown depth interval.
int WellSketchRenderer::Row(Depth const& depth, GenericInterval<Depth> const& interval) const
{
  return ConvertDepthToYValue(depth, height_, interval);
}

void WellSketchRenderer::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dpiX,
                                         double dpiY, ColorScheme const& scheme)
{
  ResetRenderer(painter);
  // Symbols shorter than this many rows are stretched in ComponentCalculations; at 96 dpi
  // vertically this is 11 px.
  minimum_component_height_ = static_cast<int>(dpiY * 0.12f);
  pick_margin_ = 0;
  // Boxes are rebuilt from scratch on every render, so the early return below leaves both lists
  // empty.
  rect_boxes_.clear();
  polygon_boxes_.clear();

  // The widest pipe fills the width with a margin. Only real diameters count: a
  // string without components, or with null or zero diameters only, would give
  // a scale of zero, a negative (mirrored) or an infinite one.
  double largestOd = 0.0;
  // Every component of every string is checked, using its non-null OD.
  for (PipeString const& string : pipe_strings_.GetPipeStringVector())
    for (int i = 0; i < string.size(); ++i)
    {
      Diameter const od = string.GetComponent(static_cast<unsigned int>(i))->GetNonNullOd();
      if (od.isValid() && std::isfinite(od.GetInch()) && od.GetInch() > largestOd)
        largestOd = od.GetInch();
    }
  if (!(largestOd > 0.0))
    return;
  // One inch of diameter becomes width_ divided by the widest OD scaled by MARGIN_FACTOR; a 400 px
  // width and a scaled OD of 25 in give 16 px per inch.
  pixels_per_inch_ = width_ / (Diameter(largestOd) * MARGIN_FACTOR).GetInch();

  painter.save();
  // A pen width of 1 makes the half-width h in DrawPipeString 0.5.
  painter.setPen(QPen(scheme.line_color, 1));
  // Strings are drawn first so that component symbols land on top of the pipe walls.
  for (PipeString const& string : pipe_strings_.GetPipeStringVector())
    DrawPipeString(painter, string, interval, dpiX, scheme);
  DrawComponents(painter, interval, dpiX, dpiY, scheme);
  painter.restore();
}

void WellSketchRenderer::DrawPipeString(QPainter& painter, PipeString const& string,
                                        GenericInterval<Depth> const& interval, double dpiX, ColorScheme const& scheme)
{
  // Outline lines are offset by half the pen width so each stroke lies inside the wall fill
  // instead of straddling its edge.
  double const h = painter.pen().width() * 0.5;
  double const cx = Axis();
  // Only strings with more than one component tag their boxes with the string name; an empty label
  // leaves a leading space that trimmed() removes in CreatePipeBoundingBox.
  QString const label = string.size() > 1 ? QStringLiteral("[%1] -").arg(string.GetName()) : QString();
  double previousRo = 0.0;
  double previousRi = 0.0;
  double previousBottom = 0.0;
  for (int i = 0; i < string.size(); ++i)
  {
    CalculatedPipeComponent const& component = *string.GetComponent(static_cast<unsigned int>(i));
    double const ro = Radius(component.GetNonNullOd());
    double const ri = Radius(component.GetNonNullId());
    int const topRow = Row(component.GetMinDepth(), interval);
    int const bottomRow = Row(component.GetMaxDepth(), interval);
    double const yt = topRow;
    double const yb = bottomRow;
    // The tubing bore is filled as well, so tubing reads as solid; casing bores stay empty.
    if (string.GetIsTubing())
      painter.fillRect(QRectF(cx - ri, yt, 2 * ri, yb - yt), scheme.tubing_color);
    // Each wall is a strip ro - ri wide on either side of the bore.
    painter.fillRect(QRectF(cx - ro, yt, ro - ri, yb - yt), scheme.pipe_color);
    painter.fillRect(QRectF(cx + ri, yt, ro - ri, yb - yt), scheme.pipe_color);
    // At each joint a horizontal step links the previous component's radii to this one's on the
    // previous bottom row, showing any change in OD or ID.
    if (i > 0)
    {
      double const y = previousBottom;
      painter.drawLine(QPointF(cx - previousRo + h, y), QPointF(cx - ro + h, y));
      painter.drawLine(QPointF(cx + previousRo - h, y), QPointF(cx + ro - h, y));
      painter.drawLine(QPointF(cx - previousRi - h, y), QPointF(cx - ri - h, y));
      painter.drawLine(QPointF(cx + previousRi + h, y), QPointF(cx + ri + h, y));
    }
    // Vertical outlines of the four wall edges, shortened by h at both ends to meet the step
    // lines.
    for (double const x : {cx - ri - h, cx + ri + h, cx - ro + h, cx + ro - h})
      painter.drawLine(QPointF(x, yt + h), QPointF(x, yb - h));
    // The last component is closed off: tubing across its whole OD, casing across each wall only,
    // so the bore stays open below.
    if (i == string.size() - 1)
    {
      if (string.GetIsTubing())
        painter.drawLine(QPointF(cx - ro + h, yb), QPointF(cx + ro - h, yb));
      else
      {
        painter.drawLine(QPointF(cx - ro + h, yb), QPointF(cx - ri - h, yb));
        painter.drawLine(QPointF(cx + ri + h, yb), QPointF(cx + ro - h, yb));
      }
    }
    // One box per wall; centre and radii are truncated to int for it.
    CreatePipeBoundingBox(label, component, static_cast<int>(cx), static_cast<int>(ri), static_cast<int>(ro), topRow,
                          bottomRow);
    previousRo = ro;
    previousRi = ri;
    previousBottom = yb;
  }

  // A casing end gets a hanger where another string surrounds it and a shoe otherwise. With no
  // string outside at the casing top, a shoe is drawn at the last component's bottom.
  if (!string.GetIsTubing() && string.size() > 0)
  {
    CalculatedPipeComponent const& first = *string.GetComponent(0);
    CalculatedPipeComponent const& last = *string.GetComponent(static_cast<unsigned int>(string.size() - 1));
    double const lastRo = Radius(last.GetNonNullOd());
    double const lastBottomRow = Row(last.GetMaxDepth(), interval);
    GenericInterval<Depth> const& depth = string.GetDepthInterval();
    PipeString const* outside = pipe_strings_.FindOutsidePipeAtDepth(string, depth.top);
    if (!outside)
      DrawCasingShoe(painter, cx, lastRo, lastBottomRow, scheme);
    else
    {
      // The top hanger spans from the casing's first OD out to the ID of the surrounding
      // component; it is skipped when no outer component is found at that depth.
      if (CalculatedPipeComponent const* around = outside->FindComponentAtDepth(depth.top))
        DrawCasingHanger(painter, cx, Radius(first.GetNonNullOd()), Radius(around->GetNonNullId()),
                         Row(depth.top, interval), scheme);
      GenericInterval<Depth> const& outer = outside->GetDepthInterval();
      // When the casing lies wholly inside the outer string's depth range its bottom is hung as
      // well; if it runs past the outer string, the bottom gets a shoe instead.
      if (M(depth.top) >= M(outer.top) && M(depth.bottom) <= M(outer.bottom))
      {
        // The bottom hanger is placed CASING_HANGER_HEIGHT above the bottom row so that it ends on
        // it.
        if (CalculatedPipeComponent const* aroundBottom = outside->FindComponentAtDepth(depth.bottom))
          DrawCasingHanger(painter, cx, lastRo, Radius(aroundBottom->GetNonNullId()),
                           Row(depth.bottom, interval) - CASING_HANGER_HEIGHT, scheme);
      }
      else
        DrawCasingShoe(painter, cx, lastRo, lastBottomRow, scheme);
    }
  }

  // Cement outside the casing is drawn after the walls, filling the annulus out to the next string
  // or a band in open hole.
  if (string.ContainsOuterCementData())
    DrawOuterCasingCement(painter, string, interval, dpiX, scheme);
}

void WellSketchRenderer::DrawCasingHanger(QPainter& painter, double cx, double c, double d, double y,
                                          ColorScheme const& scheme)
{
  // Blue blocks fill the gap between the inner radius c and the outer radius d on both sides, each
  // crossed by an X; the 1.5 px insets equal half the 3 px pen.
  double const height = CASING_HANGER_HEIGHT;
  painter.fillRect(QRectF(cx - d, y, d - c, height), Qt::blue);
  painter.fillRect(QRectF(cx + c, y, d - c, height), Qt::blue);
  QPen const previous = painter.pen();
  painter.setPen(RoundPen(scheme.line_color, 3.0));
  painter.drawLine(QPointF(cx - d + 1.5, y + 1.5), QPointF(cx - c - 1.5, y + 18.5));
  painter.drawLine(QPointF(cx - c - 1.5, y + 1.5), QPointF(cx - d + 1.5, y + 18.5));
  painter.drawLine(QPointF(cx + d - 1.5, y + 1.5), QPointF(cx + c + 1.5, y + 18.5));
  painter.drawLine(QPointF(cx + c + 1.5, y + 1.5), QPointF(cx + d - 1.5, y + 18.5));
  // The caller's pen is restored, since DrawPipeString keeps drawing outlines with it.
  painter.setPen(previous);
}

void WellSketchRenderer::DrawCasingShoe(QPainter& painter, double cx, double r, double y, ColorScheme const& scheme)
{
  // The shoe size is 5% of the picture width, truncated: a 400 px width gives 20 px.
  double const s = static_cast<double>(static_cast<int>(width_ * 0.05));
  QBrush const previous = painter.brush();
  painter.setBrush(scheme.fill_color);
  // Two right triangles stand on the bottom row at the outer wall, pointing outward and upward,
  // filled and outlined with the current pen.
  painter.drawPolygon(Triangle({cx + r, y}, {cx + r + s, y}, {cx + r, y - s}));
  painter.drawPolygon(Triangle({cx - r, y}, {cx - r - s, y}, {cx - r, y - s}));
  painter.setBrush(previous);
}

void WellSketchRenderer::DrawOuterCasingCement(QPainter& painter, PipeString const& string,
                                               GenericInterval<Depth> const& interval, double dpiX,
                                               ColorScheme const& scheme)
{
  PipeString::OuterCementData const cement = string.GetOuterCementData();
  // The cement interval and text come from the string's outer cement data and are drawn with a
  // dense pattern of the cement colour.
  DrawAreaBetweenPipeStringAndOutside(painter, string, GenericInterval<Depth>(cement.top, cement.bottom),
                                      cement.description, interval, dpiX,
                                      QBrush(scheme.cement_color, Qt::Dense5Pattern));
}

void WellSketchRenderer::DrawAreaBetweenPipeStringAndOutside(QPainter& painter, PipeString const& string,
                                                             GenericInterval<Depth> const& cementInterval,
                                                             QString const& description,
                                                             GenericInterval<Depth> const& interval, double dpiX,
                                                             QBrush const& brush)
{
  std::list<CalculatedPipeComponent> outer;
  // The annulus's outer wall is traced downward from the string found outside this one at the
  // cement top. With none found, outer stays empty and the whole interval is drawn as a band
  // outside this string.
  if (PipeString const* outside = pipe_strings_.FindOutsidePipeAtDepth(string, cementInterval.top))
    outer = pipe_strings_.TraceDownwards(*outside, cementInterval.top);
  // The string's own components, in stored order, form the inner wall.
  std::vector<CalculatedPipeComponent> const own = string.GetPipeComponentVector();
  std::list<CalculatedPipeComponent> const inner(own.begin(), own.end());

  QList<QPointF> innerEdge;
  QList<QPointF> outerEdge;
  Depth reached = cementInterval.top;
  if (!outer.empty())
  {
    // Fills down to where the outer trace ends, reporting that depth in reached together with the
    // outline points collected so far.
    AnnulusFill fill = FillAnnulusArea(painter, inner, outer, interval, cementInterval, dpiX, brush);
    innerEdge = std::move(fill.inner_edge);
    outerEdge = std::move(fill.outer_edge);
    reached = fill.reached;
  }
  // Cement below the reach of the outer pipes becomes a band outside this string and extends the
  // same edge lists; an outer pipe down to 1000 m with cement from 800 to 1500 m leaves 1000–1500
  // m for this step.
  if (M(reached) < M(cementInterval.bottom))
    DrawAreaOutsidePipeString(painter, string, GenericInterval<Depth>(reached, cementInterval.bottom), innerEdge,
                              outerEdge, interval, dpiX, brush);
  // One pair of mirrored polygons covers the whole cement interval, built from the left-hand
  // points of both steps.
  CreateMirroredPolygonBoundingBox(innerEdge, outerEdge, cementInterval, description, width_);
}

WellSketchRenderer::AnnulusFill WellSketchRenderer::FillAnnulusArea(QPainter& painter,
                                                                    std::list<CalculatedPipeComponent> const& inner,
                                                                    std::list<CalculatedPipeComponent> const& outer,
                                                                    GenericInterval<Depth> const& viewInterval,
                                                                    GenericInterval<Depth> const& fillInterval,
                                                                    double dpiX, QBrush brush)
{
  AnnulusFill result;
  result.reached = fillInterval.top;
  // With no outer components nothing is drawn, and reached stays at the fill top.
  if (outer.empty())
    return result;
  // The fillable range is the overlap of the outer trace and the fill interval: outer 0–1000 m
  // with fill 800–1500 m gives 800–1000 m.
  double const rangeTop = std::max(M(outer.front().GetMinDepth()), M(fillInterval.top));
  double const rangeBottom = std::min(M(outer.back().GetMaxDepth()), M(fillInterval.bottom));
  for (CalculatedPipeComponent const& component : inner)
  {
    // Inner components wholly above the range are skipped. The break below stops at the first one
    // starting beneath the range, which relies on inner being ordered top-down.
    if (M(component.GetMaxDepth()) <= rangeTop)
      continue;
    if (M(component.GetMinDepth()) > rangeBottom)
      break;
    // Each inner component is clipped to the range before its annulus is filled.
    GenericInterval<Depth> const part(Depth(std::max(M(component.GetMinDepth()), rangeTop)),
                                      Depth(std::min(M(component.GetMaxDepth()), rangeBottom)));
    DrawAreaBetweenComponents(painter, component, outer, part, result.inner_edge, result.outer_edge, viewInterval,
                              dpiX, brush);
  }
  // reached is the range bottom even when no inner component overlapped it, so the caller covers
  // only what lies below.
  result.reached = Depth(rangeBottom);
  return result;
}

void WellSketchRenderer::DrawAreaBetweenComponents(QPainter& painter, CalculatedPipeComponent const& inner,
                                                   std::list<CalculatedPipeComponent> const& outer,
                                                   GenericInterval<Depth> const& partInterval,
                                                   QList<QPointF>& innerEdge, QList<QPointF>& outerEdge,
                                                   GenericInterval<Depth> const& interval, double dpiX,
                                                   QBrush const& brush)
{
  double const cx = Axis();
  // R is the inner pipe's OD; the annulus runs from it out to each outer component's ID.
  double const R = Radius(inner.GetNonNullOd());
  double const b = M(partInterval.bottom);
  // Filling starts at the deeper of the outer trace's top and the part's top.
  double s = outer.empty() ? M(partInterval.top) : std::max(M(outer.front().GetMinDepth()), M(partInterval.top));
  // The walk starts at the outer component that compares equal to depth s; with no match the loop
  // is skipped and the whole part is drawn as the band below.
  auto it = std::find_if(outer.begin(), outer.end(), [s](CalculatedPipeComponent const& o) { return o == Depth(s); });
  for (; it != outer.end(); ++it)
  {
    // Each segment ends at this outer component's bottom or the part bottom, whichever is
    // shallower.
    double const e = std::min(M(it->GetMaxDepth()), b);
    double const ro = Radius(it->GetNonNullId());
    int const ys = Row(Depth(s), interval);
    int const ye = Row(Depth(e), interval);
    // The left fill runs from the outer ID in to the inner OD, a width of ro - R; the right fill
    // mirrors it.
    painter.fillRect(QRectF(cx - ro, ys, (cx - R) - (cx - ro), ye - ys), brush);
    painter.fillRect(QRectF(cx + R, ys, (cx + ro) - (cx + R), ye - ys), brush);
    // Only left-hand x values are collected; the caller's mirrored polygon supplies the right-hand
    // side.
    innerEdge << QPointF(cx - R, ys) << QPointF(cx - R, ye);
    outerEdge << QPointF(cx - ro, ys) << QPointF(cx - ro, ye);
    // Done once the part bottom is reached; otherwise the next outer component carries on from
    // this segment's end.
    if (e >= b)
      return;
    s = e;
  }
  // Below the outer list: open hole, a band outside the pipe.
  double const g = dpiX * 0.2f;
  int const ys = Row(Depth(s), interval);
  int const ye = Row(Depth(b), interval);
  painter.fillRect(QRectF(cx - R - g, ys, g, ye - ys), brush);
  painter.fillRect(QRectF(cx + R, ys, g, ye - ys), brush);
  innerEdge << QPointF(cx - R, ys) << QPointF(cx - R, ye);
  outerEdge << QPointF(cx - R - g, ys) << QPointF(cx - R - g, ye);
}

void WellSketchRenderer::DrawAreaOutsidePipeString(QPainter& painter, PipeString const& string,
                                                   GenericInterval<Depth> const& partInterval,
                                                   QList<QPointF>& innerEdge, QList<QPointF>& outerEdge,
                                                   GenericInterval<Depth> const& interval, double dpiX,
                                                   QBrush const& brush)
{
  Depth top = partInterval.top;
  Depth bottom = partInterval.bottom;
  // When comparing the string with a limit fails, that limit falls back to the string's own top or
  // bottom.
  if (!(string == top))
    top = string.GetDepthInterval().top;
  if (!(string == bottom))
    bottom = string.GetDepthInterval().bottom;
  // Drawing starts from the component at the top limit; with no component there nothing is drawn
  // and the edge lists stay as they are.
  int const first = string.FindComponentIndexAtDepth(top);
  if (first < 0)
    return;
  for (int i = first; i < string.size(); ++i)
  {
    CalculatedPipeComponent const& component = *string.GetComponent(static_cast<unsigned int>(i));
    // Components outside the limits are skipped, and the loop ends with the first component
    // reaching the bottom limit.
    if (M(component.GetMinDepth()) > M(bottom) || M(component.GetMaxDepth()) < M(top))
      continue;
    DrawAreaOutsideComponent(painter, component, GenericInterval<Depth>(top, bottom), innerEdge, outerEdge, interval,
                             dpiX, brush);
    if (M(component.GetMaxDepth()) >= M(bottom))
      break;
  }
}

void WellSketchRenderer::DrawAreaOutsideComponent(QPainter& painter, CalculatedPipeComponent const& component,
                                                  GenericInterval<Depth> const& partInterval,
                                                  QList<QPointF>& innerEdge, QList<QPointF>& outerEdge,
                                                  GenericInterval<Depth> const& interval, double dpiX,
                                                  QBrush const& brush)
{
  double const cx = Axis();
  double const R = Radius(component.GetNonNullOd());
  double const g = dpiX * 0.2f;
  // The band is clipped to both the part and this component, so each component adds only its own
  // stretch at its own OD.
  int const yt = Row(Depth(std::max(M(partInterval.top), M(component.GetMinDepth()))), interval);
  int const yb = Row(Depth(std::min(M(partInterval.bottom), M(component.GetMaxDepth()))), interval);
  painter.fillRect(QRectF(cx - R - g, yt, g, yb - yt), brush);
  painter.fillRect(QRectF(cx + R, yt, g, yb - yt), brush);
  innerEdge << QPointF(cx - R, yt) << QPointF(cx - R, yb);
  outerEdge << QPointF(cx - R - g, yt) << QPointF(cx - R - g, yb);
}

QList<QPointF> WellSketchRenderer::FillInnerArea(QPainter& painter, std::list<CalculatedPipeComponent> const& bore,
                                                 GenericInterval<Depth> const& viewInterval,
                                                 GenericInterval<Depth> const& fillInterval, QBrush brush)
{
  QList<QPointF> edge;
  // A fill top of exactly -1 m returns an empty edge without drawing.
  if (M(fillInterval.top) == -1.0)
    return edge;
  double const cx = Axis();
  // Bore components are visited in list order; those ending above the fill are skipped, and the
  // loop stops at the first one starting below it.
  for (CalculatedPipeComponent const& component : bore)
  {
    if (M(component.GetMaxDepth()) < M(fillInterval.top))
      continue;
    if (M(component.GetMinDepth()) > M(fillInterval.bottom))
      break;
    // Each fill spans the component's full ID clipped to the fill interval, so steps in ID show in
    // the outline.
    double const ri = Radius(component.GetNonNullId());
    int const yt = Row(Depth(std::max(M(component.GetMinDepth()), M(fillInterval.top))), viewInterval);
    int const yb = Row(Depth(std::min(M(component.GetMaxDepth()), M(fillInterval.bottom))), viewInterval);
    painter.fillRect(QRectF(cx - ri, yt, 2 * ri, yb - yt), brush);
    edge << QPointF(cx - ri, yt) << QPointF(cx - ri, yb);
  }
  return edge;
}

// ---- component symbols ----

WellSketchRenderer::Frame WellSketchRenderer::ComponentCalculations(WellComponent const& component,
                                                                     Diameter const& diameter,
                                                                     GenericInterval<Depth> const& interval) const
{
  Frame frame;
  frame.yt = Row(component.depth.top, interval);
  frame.yb = Row(component.depth.bottom, interval);
  // Short components are stretched downward to the minimum height: rows 100–104 with a minimum of
  // 11 become 100–111, so h = 11.
  if (frame.yb - frame.yt < minimum_component_height_)
    frame.yb = frame.yt + minimum_component_height_;
  frame.h = frame.yb - frame.yt;
  // left and right are the diameter's edges about the axis; callers pass an ID to draw inside the
  // pipe or an OD to span it.
  frame.r = Radius(diameter);
  frame.cx = Axis();
  frame.left = frame.cx - frame.r;
  frame.right = frame.cx + frame.r;
  return frame;
}

void WellSketchRenderer::DrawComponents(QPainter& painter, GenericInterval<Depth> const& interval, double dpiX,
                                        double dpiY, ColorScheme const& scheme)
{
  // Components are drawn in list order, so later symbols paint over earlier ones.
  for (WellComponent const& component : components_)
  {
    // ProductionPacker and ASVPacker share one symbol, and Perforation and TubingPunch share
    // DrawPerforation through a flag; any other type draws nothing and adds no box.
    switch (component.type)
    {
    case WellComponentType::HUD: DrawHUD(painter, component, interval, scheme); break;
    case WellComponentType::Plug: DrawPlug(painter, component, interval, scheme); break;
    case WellComponentType::Fish: DrawFish(painter, component, interval); break;
    case WellComponentType::Restriction: DrawRestriction(painter, component, interval, scheme); break;
    case WellComponentType::SafetyValve: DrawSafetyValve(painter, component, interval, scheme); break;
    case WellComponentType::SPM: DrawSPM(painter, component, interval, dpiX); break;
    case WellComponentType::PDHG: DrawPDHG(painter, component, interval, dpiX); break;
    case WellComponentType::Sleeve: DrawSleeve(painter, component, interval, scheme); break;
    case WellComponentType::Nipple: DrawNipple(painter, component, interval, scheme); break;
    case WellComponentType::ProductionPacker:
    case WellComponentType::ASVPacker: DrawPacker(painter, component, interval, scheme); break;
    case WellComponentType::Leak: DrawLeak(painter, component, interval, scheme); break;
    case WellComponentType::Formation: DrawFormation(painter, component, interval, dpiX, scheme); break;
    case WellComponentType::Cut: DrawCut(painter, component, interval); break;
    case WellComponentType::Perforation: DrawPerforation(painter, component, interval, dpiY, false); break;
    case WellComponentType::OpenholePacker: DrawOpenHolePacker(painter, component, interval, dpiX, scheme); break;
    case WellComponentType::Straddle: DrawStraddle(painter, component, interval, scheme); break;
    case WellComponentType::CementPlug: DrawCementPlug(painter, component, interval, scheme); break;
    case WellComponentType::TubingPunch: DrawPerforation(painter, component, interval, dpiY, true); break;
    default: break;
    }
  }
}

namespace {

Depth Middle(WellComponent const& component)
{
  // Midpoint of the component's depth interval in metres, used to pick the pipe a symbol is sized
  // against.
  return Depth((component.depth.top.GetValue_metric() + component.depth.bottom.GetValue_metric()) / 2.0);
}

}  // namespace

void WellSketchRenderer::DrawHUD(QPainter& painter, WellComponent const& component,
                                 GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  // HUD fills the bore from its top down to the end of the traced bore, whatever its own bottom.
  DrawInnerArea(painter, component, interval, scheme.hud_color, scheme.hud_brush_style, true);
}

void WellSketchRenderer::DrawCementPlug(QPainter& painter, WellComponent const& component,
                                        GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  // A cement plug fills the bore only over its own depth interval.
  DrawInnerArea(painter, component, interval, scheme.cement_color, scheme.cement_plug_brush_style, false);
}

void WellSketchRenderer::DrawInnerArea(QPainter& painter, WellComponent const& component,
                                       GenericInterval<Depth> const& interval, QColor const& color,
                                       Qt::BrushStyle style, bool toEndOfBore)
{
  // The innermost string at the component top is traced downward; with no string, or an empty
  // trace, nothing is drawn and no box is added.
  PipeString const* string = pipe_strings_.FindInnerPipeAtDepth(component.depth.top);
  if (!string)
    return;
  std::list<CalculatedPipeComponent> const bore = pipe_strings_.TraceDownwards(*string, component.depth.top);
  if (bore.empty())
    return;
  // The fill starts at the component top or, if deeper, where the traced bore begins.
  GenericInterval<Depth> const fill(Depth(std::max(M(component.depth.top), M(bore.front().GetMinDepth()))),
                                    toEndOfBore ? bore.back().GetMaxDepth() : component.depth.bottom);
  painter.save();
  QList<QPointF> const edge = FillInnerArea(painter, bore, interval, fill, QBrush(color, style));
  painter.restore();
  // The hover polygon uses the component's own depth interval, not the filled one, and is mirrored
  // from the left edge.
  CreatePolygonBoundingBox(edge, component.depth, component.description, width_);
}

void WellSketchRenderer::DrawPlug(QPainter& painter, WellComponent const& component,
                                  GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  // The plug is sized to the inner pipe's ID at its midpoint and crossed with a red X inset 1 px
  // for the 2 px pen.
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const B = f.right - f.left;
  painter.save();
  painter.fillRect(QRectF(f.left, f.yt, B, f.h), scheme.fill_color);
  painter.setPen(RoundPen(Qt::red, 2.0));
  DrawCross(painter, f.left, f.yt, B, f.h, 1.0);
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

void WellSketchRenderer::DrawFish(QPainter& painter, WellComponent const& component,
                                  GenericInterval<Depth> const& interval)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const B = f.right - f.left;
  double const h = f.h;
  // The body is a lens L = 0.7 of the ID wide, made of two chords. Each ellipse is L / cos30 wide,
  // so its 30° points lie L/2 either side of its centre, and 2h tall (h / (1 - sin30)), so each
  // chord is h/2 tall.
  double const L = 0.7 * B;
  double const x = f.left - (L / 2.0) * (1.0 - kCos30);
  double const w = L / kCos30;
  double const ellipseHeight = h / (1.0 - kSin30);
  painter.save();
  painter.setBrush(Qt::green);
  painter.setPen(Qt::green);
  // Qt angles are in sixteenths of a degree: the upper chord runs from 30° over 120°, and the
  // lower one, on an ellipse shifted up by h, from 210° over 120°; the two meet on row yt + h/2.
  painter.drawChord(QRectF(x, f.yt, w, ellipseHeight), 480, 1920);
  painter.drawChord(QRectF(x, f.yt - h, w, ellipseHeight), 3360, 1920);
  // The tail is a triangle from the lens tip to 1 px short of the right edge, two thirds of the
  // height tall and centred on the middle row.
  painter.drawPolygon(Triangle({f.left + L, f.yt + h / 2}, {f.right - 1, f.yt + h / 2 - h / 3},
                               {f.right - 1, f.yt + h / 2 + h / 3}));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

void WellSketchRenderer::DrawRestriction(QPainter& painter, WellComponent const& component,
                                         GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const B = f.right - f.left;
  painter.save();
  painter.setBrush(QBrush(scheme.fill_color, Qt::SolidPattern));
  // A solid wedge on each wall, widening toward the bottom row; the left base is 30% of the ID and
  // the right 15%.
  painter.drawPolygon(Triangle({f.left, double(f.yt)}, {f.left + 0.3 * B, double(f.yb)}, {f.left, double(f.yb)}));
  painter.drawPolygon(
    Triangle({f.right, double(f.yt)}, {f.right - 0.15 * B, double(f.yb)}, {f.right, double(f.yb)}));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

void WellSketchRenderer::DrawSafetyValve(QPainter& painter, WellComponent const& component,
                                         GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const B = f.right - f.left;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(scheme.fill_color);
  // A filled ellipse across the ID with a red X whose ends lie on the ellipse at 45°, offset by
  // (B/2)·cos45 and (h/2)·sin45 and pulled in 1.5 px for the pen.
  painter.drawEllipse(QRectF(f.left, f.yt, B, f.h));
  painter.setPen(RoundPen(Qt::red, 3.0));
  double const yc = f.yt + f.h / 2;
  double const a = (f.h / 2) * 0.7071067811865475;
  double const c = (B / 2) * 0.7071067811865476;
  painter.drawLine(QPointF(f.cx - c + 1.5, yc - a + 1.5), QPointF(f.cx + c - 1.5, yc + a - 1.5));
  painter.drawLine(QPointF(f.cx + c - 1.5, yc - a + 1.5), QPointF(f.cx - c + 1.5, yc + a - 1.5));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

bool WellSketchRenderer::TubingPocket(WellComponent const& component, GenericInterval<Depth> const& interval,
                                      double dpiX, Frame& frame, double& xl, double& xg,
                                      CalculatedPipeComponent const*& tubingComponent) const
{
  PipeString const* tubing = pipe_strings_.FindTubing();
  if (!tubing)
    return false;
  Depth const middle = Middle(component);
  // The tubing component is looked up 0.5 m above the symbol's top, then at its midpoint; with no
  // tubing or no component found, false is returned and the caller draws nothing.
  tubingComponent = tubing->FindComponentAtDepth(Depth(M(component.depth.top) - 0.5));
  if (!tubingComponent)
    tubingComponent = tubing->FindComponentAtDepth(middle);
  if (!tubingComponent)
    return false;
  // The frame uses the tubing OD, so xl is the tubing's outer left wall, where the pocket
  // attaches.
  frame = ComponentCalculations(component, tubingComponent->GetNonNullOd(), interval);
  double const ro = frame.r;
  xl = frame.cx - ro;
  // The pocket is at least dpiX * 0.1 px wide (9.6 at 96 dpi) and widens to the OD step when the
  // tubing at the midpoint is larger: a radius 20 px larger gives 20 px.
  double width = dpiX * 0.1f;
  if (CalculatedPipeComponent const* atMiddle = pipe_strings_.FindTubingComponentAtDepth(middle))
  {
    int const d = static_cast<int>(Radius(atMiddle->GetNonNullOd()) - ro);
    if (d > width)
      width = d;
  }
  // xg is the pocket's outer edge, to the left of the tubing.
  xg = xl - width;
  return true;
}

namespace {

void DrawPocket(QPainter& painter, double xl, double xg, double yt, double yb, QColor const& color)
{
  QPen const own = painter.pen();
  painter.setBrush(color);
  painter.setPen(color);
  QPolygonF pocket;
  // A four-point outline from the tubing wall out to xg, tapered 5 px at top and bottom.
  pocket << QPointF(xl, yt) << QPointF(xg, yt + 5) << QPointF(xg, yb - 5) << QPointF(xl, yb);
  painter.drawPolygon(pocket);
  // The fill used the colour as its pen; the caller's pen then outlines the three outer sides and
  // leaves the side on the tubing wall open. The brush stays set, so callers wrap this in
  // save/restore.
  painter.setPen(own);
  painter.drawLine(QPointF(xl, yt), QPointF(xg, yt + 5));
  painter.drawLine(QPointF(xg, yt + 5), QPointF(xg, yb - 5));
  painter.drawLine(QPointF(xg, yb - 5), QPointF(xl, yb));
}

}  // namespace

void WellSketchRenderer::DrawSPM(QPainter& painter, WellComponent const& component,
                                 GenericInterval<Depth> const& interval, double dpiX)
{
  Frame f{};
  double xl = 0.0;
  double xg = 0.0;
  CalculatedPipeComponent const* tubingComponent = nullptr;
  if (!TubingPocket(component, interval, dpiX, f, xl, xg, tubingComponent))
    return;
  painter.save();
  // The fill colour comes from keywords in the component description.
  DrawPocket(painter, xl, xg, f.yt, f.yb, SpmColor(component));
  painter.restore();
  // The box covers only the pocket, from xg to the tubing wall.
  CreateComponentBoundingBox(component, static_cast<int>(xg), f.yt, static_cast<int>(xl), f.yb);
}

void WellSketchRenderer::DrawPDHG(QPainter& painter, WellComponent const& component,
                                  GenericInterval<Depth> const& interval, double dpiX)
{
  Frame f{};
  double xl = 0.0;
  double xg = 0.0;
  CalculatedPipeComponent const* tubingComponent = nullptr;
  if (!TubingPocket(component, interval, dpiX, f, xl, xg, tubingComponent))
    return;
  PipeString const* tubing = pipe_strings_.FindTubing();
  double const od = tubingComponent->GetNonNullOd().GetInch();
  CalculatedPipeComponent const* outside = pipe_strings_.FindOutsideComponentAtDepth(*tubing, Middle(component));
  // The gauge line runs at radius rc, 80% of the way from the tubing OD to the ID of the pipe
  // outside it, or the tubing OD plus 1 in when none is found; OD 3.5 in inside an ID of 6 in
  // gives 5.5 in, a radius of 2.75 in.
  int const rc = outside ? static_cast<int>((od + 0.8 * (outside->GetNonNullId().GetInch() - od)) * 0.5 * pixels_per_inch_)
                         : static_cast<int>((od + 1.0) * 0.5 * pixels_per_inch_);
  painter.save();
  DrawPocket(painter, xl, xg, f.yt, f.yb, kCyan);
  painter.setPen(Qt::green);
  double const y = f.yt + f.h / 2;
  // A green line leaves the pocket at mid height, goes out to rc, then runs up to the tubing's top
  // row.
  painter.drawLine(QPointF(xg, y), QPointF(f.cx - rc, y));
  painter.drawLine(QPointF(f.cx - rc, y), QPointF(f.cx - rc, Row(tubing->GetDepthInterval().top, interval)));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(xg), f.yt, static_cast<int>(xl), f.yb);
}

void WellSketchRenderer::DrawSleeve(QPainter& painter, WellComponent const& component,
                                    GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  // The outline is drawn round the reference pipe's OD plus 0.5 in with a 4 px pen; three 5 px
  // circles sit at 20%, 50% and 80% across on the middle row.
  double const R = (reference->GetNonNullOd().GetInch() + 0.5) * 0.5 * pixels_per_inch_;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(scheme.line_color, 4.0));
  painter.drawRect(QRectF(f.cx - R, f.yt, 2 * R, f.h));
  painter.setPen(QPen(scheme.line_color, 1.0));
  double const yc = f.yt + f.h / 2;
  for (double const share : {0.2, 0.5, 0.8})
  {
    double const xc = (f.cx - R) + 2 * R * share;
    painter.drawEllipse(QRectF(xc - 2.5, yc - 2.5, 5, 5));
  }
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.cx - R), f.yt, static_cast<int>(f.cx + R), f.yb);
}

void WellSketchRenderer::DrawNipple(QPainter& painter, WellComponent const& component,
                                    GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  // Step width s is 10% of the ID: each wall gets a full-height bar s wide and, over the lower
  // half, a bar 2s wide, so the bore narrows toward the bottom of the symbol.
  double const s = reference->GetNonNullId().GetInch() * 0.1 * pixels_per_inch_;
  double const h = f.h;
  painter.save();
  painter.setBrush(QBrush(scheme.fill_color, Qt::SolidPattern));
  painter.drawRect(QRectF(f.left, f.yt, s, h));
  painter.drawRect(QRectF(f.left, f.yt + h / 2, 2 * s, h / 2 + 1));
  painter.drawRect(QRectF(f.right - s, f.yt, s, h));
  painter.drawRect(QRectF(f.right - 2 * s, f.yt + h / 2, 2 * s, h / 2 + 1));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

void WellSketchRenderer::DrawPacker(QPainter& painter, WellComponent const& component,
                                    GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  PipeString const* tubing = pipe_strings_.FindTubing();
  if (!tubing)
    return;
  // The tubing component is chosen as in TubingPocket: 0.5 m above the top, else at the midpoint.
  CalculatedPipeComponent const* tubingComponent = tubing->FindComponentAtDepth(Depth(M(component.depth.top) - 0.5));
  if (!tubingComponent)
    tubingComponent = tubing->FindComponentAtDepth(Middle(component));
  if (!tubingComponent)
    return;
  // The packer needs a pipe outside the tubing at its top; without one nothing is drawn.
  CalculatedPipeComponent const* outside = pipe_strings_.FindOutsideComponentAtDepth(*tubing, component.depth.top);
  if (!outside)
    return;
  Frame const f = ComponentCalculations(component, tubingComponent->GetNonNullOd(), interval);
  double const ro = f.r;
  double const outerRadius = Radius(outside->GetNonNullId());
  // The elements fill the annulus on both sides, from the outer pipe's ID to the tubing OD, each
  // outerRadius - ro wide.
  DrawPacker(painter, component, f.cx - outerRadius, f.cx + ro, f.yt, outerRadius - ro, f.h, scheme);
}

void WellSketchRenderer::DrawPacker(QPainter& painter, WellComponent const& component, double x1, double x2,
                                    double y, double w, double height, ColorScheme const& scheme)
{
  painter.save();
  // Two red elements of equal width, each crossed by an X and given its own hover box carrying the
  // same component data.
  painter.fillRect(QRectF(x1, y, w, height), Qt::red);
  painter.fillRect(QRectF(x2, y, w, height), Qt::red);
  painter.setPen(RoundPen(scheme.line_color, 2.0));
  DrawCross(painter, x1, y, w, height, 1.0);
  DrawCross(painter, x2, y, w, height, 1.0);
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(x1), static_cast<int>(y), static_cast<int>(x1 + w),
                             static_cast<int>(y + height));
  CreateComponentBoundingBox(component, static_cast<int>(x2), static_cast<int>(y), static_cast<int>(x2 + w),
                             static_cast<int>(y + height));
}

void WellSketchRenderer::DrawLeak(QPainter& painter, WellComponent const& component,
                                  GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  double const ri = Radius(reference->GetNonNullId());
  double const xl = Axis() - ri;
  int const yb = Row(component.depth.bottom, interval);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(scheme.line_color);
  // Seven bubbles rise from the bottom row along the left wall, each 5% of the ID radius larger
  // and further out, odd ones shifted right by 0.6 of their size; u moves each up by 0.8 of the
  // previous size. With ri = 100, the first is 10 px at xl + 3 and the second 15 px at xl + 17, 18
  // px up.
  double u = 0.1 * ri;
  double lastTop = yb;
  double lastRight = xl;
  for (int i = 0; i < 7; ++i)
  {
    double const o = i * ri * 0.05;
    double const d = o + 0.1 * ri;
    double const x = ((i % 2) ? 0.6 * d : 0.0) + o + 0.03 * ri + xl;
    double const y = yb - u;
    painter.drawEllipse(QRectF(x, y, d, d));
    lastTop = y;
    lastRight = x + d;
    u += 0.8 * d;
  }
  painter.restore();
  // The box runs from the left wall to the right edge of the last bubble, and from that bubble's
  // top down to the bottom row.
  CreateComponentBoundingBox(component, static_cast<int>(xl), static_cast<int>(lastTop), static_cast<int>(lastRight),
                             yb);
}

void WellSketchRenderer::DrawFormation(QPainter& painter, WellComponent const& component,
                                       GenericInterval<Depth> const& interval, double dpiX, ColorScheme const& scheme)
{
  // At 96 dpi, clearance is 4 px from the picture edge and linerGap 19 px kept free outside the
  // pipe OD, both truncated.
  int const clearance = static_cast<int>(dpiX * 0.05);
  int const linerGap = static_cast<int>(dpiX * 0.2f);
  int const W = width_;
  int const W2 = W / 2;
  QBrush const brush(kAmber, scheme.formation_brush_style);
  // Outer pipe pieces covering the formation depth are walked top-down, each band running from y0
  // to the piece's bottom row.
  std::list<CalculatedPipeComponent> const pieces = pipe_strings_.TraceOuterPipeDownwards(component.depth);
  QList<QPointF> outerEdge;
  QList<QPointF> innerEdge;
  double y0 = Row(component.depth.top, interval);
  for (CalculatedPipeComponent const& piece : pieces)
  {
    double const ro = Radius(piece.GetNonNullOd());
    double const y1 = Row(piece.GetMaxDepth(), interval);
    // Band width wb leaves the pipe OD plus linerGap free: W = 400 and ro = 50 give 200 - 50 - 4 -
    // 19 = 127 px.
    double const wb = W2 - ro - clearance - linerGap;
    painter.fillRect(QRectF(clearance, y0, wb, y1 - y0), brush);
    // The right band starts linerGap + 1 px beyond the OD.
    painter.fillRect(QRectF(linerGap + W2 + ro + 1.0, y0, wb, y1 - y0), brush);
    outerEdge << QPointF(clearance, y0) << QPointF(clearance, y1);
    innerEdge << QPointF(clearance + wb, y0) << QPointF(clearance + wb, y1);
    y0 = y1;
  }
  // Below the last piece, or with no pieces at all, the formation spans the full width less the
  // clearance on each side.
  if (pieces.empty() || M(pieces.back().GetMaxDepth()) < M(component.depth.bottom))
  {
    double const yb = Row(component.depth.bottom, interval);
    painter.fillRect(QRectF(clearance, y0, W - 2 * clearance, yb - y0), brush);
    outerEdge << QPointF(clearance, y0) << QPointF(clearance, yb);
    innerEdge << QPointF(clearance + W * 0.5, y0) << QPointF(clearance + W * 0.5, yb);
  }
  // Two mirrored polygons built from the outer and inner edge points give the hover areas.
  CreateMirroredPolygonBoundingBox(outerEdge, innerEdge, component.depth, component.description, W);
}

void WellSketchRenderer::DrawCut(QPainter& painter, WellComponent const& component,
                                 GenericInterval<Depth> const& interval)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  // A cut is an orange right triangle across the pipe OD, with its right angle at the top-left.
  Frame const f = ComponentCalculations(component, reference->GetNonNullOd(), interval);
  painter.save();
  painter.setBrush(kOrange);
  painter.setPen(kOrange);
  painter.drawPolygon(Triangle({f.left, double(f.yt)}, {f.right, double(f.yt)}, {f.left, double(f.yb)}));
  painter.restore();
  CreateComponentBoundingBox(component, static_cast<int>(f.left), f.yt, static_cast<int>(f.right), f.yb);
}

void WellSketchRenderer::DrawPerforation(QPainter& painter, WellComponent const& component,
                                         GenericInterval<Depth> const& interval, double dpiY, bool tubingPunch)
{
  Depth const middle = Middle(component);
  PipeString const* innermost = pipe_strings_.FindInnerPipeAtDepth(middle);
  if (!innermost)
    return;
  CalculatedPipeComponent const* reference = innermost->FindComponentAtDepth(middle);
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const ri = f.r;
  double ro = Radius(reference->GetNonNullOd());
  double g = 0.0;
  PipeString const* outermost = pipe_strings_.FindLargestPipeAtDepth(middle);
  // g is how far the charges reach beyond the inner pipe's OD: 10% of its wall for a tubing punch,
  // its own wall when it is also the largest pipe, otherwise the outer pipe's wall, with ro moved
  // to that pipe's OD. When the outer pipe has no component at the midpoint, g stays 0.
  if (tubingPunch)
    g = 0.1 * (ro - ri);
  else if (outermost == innermost)
    g = ro - ri;
  else if (CalculatedPipeComponent const* outer = outermost ? outermost->FindComponentAtDepth(middle) : nullptr)
  {
    ro = Radius(outer->GetNonNullOd());
    g = ro - Radius(outer->GetNonNullId());
  }
  double const cx = f.cx;
  // Triangle tips, g beyond ro on each side.
  double const xo = cx - ro - g;
  double const xo2 = cx + ro + g;
  // Each triangle's base sits 0.5 px outside the ID.
  double const hp = 0.5;
  double const h = f.h;
  double s = dpiY * 0.1;
  painter.save();
  painter.setBrush(kOrange);
  painter.setPen(kOrange);
  auto const pair = [&](double y, double size) {
    painter.drawPolygon(Triangle({cx - ri - hp, y}, {xo, y + size / 2}, {cx - ri - hp, y + size}));
    painter.drawPolygon(Triangle({cx + ri + hp, y}, {xo2, y + size / 2}, {cx + ri + hp, y + size}));
  };
  // Triangles are s = dpiY * 0.1 px tall. When fewer than two fit at 2s spacing, one pair fills
  // the whole height; otherwise n pairs are spread so the first starts at yt and the last ends at
  // yt + h. At 96 dpi with h = 60: count 3.125, n 3, step 25.2, pairs at 0, 25.2 and 50.4.
  double const count = h / (2 * s);
  int const n = static_cast<int>(count);
  if (count < 2)
  {
    s = h;
    pair(f.yt, s);
  }
  else
  {
    double const step = (h - s) / (n - 1);
    for (int i = 0; i < n; ++i)
      pair(f.yt + i * step, s);
  }
  painter.restore();
  // Two boxes, each from a tip in to the ID on its side.
  CreateComponentBoundingBox(component, static_cast<int>(xo), f.yt, static_cast<int>(cx - ri), f.yb);
  CreateComponentBoundingBox(component, static_cast<int>(cx + ri), f.yt, static_cast<int>(xo2), f.yb);
}

void WellSketchRenderer::DrawOpenHolePacker(QPainter& painter, WellComponent const& component,
                                            GenericInterval<Depth> const& interval, double dpiX,
                                            ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullOd(), interval);
  // The elements are dpiX * 0.2 px wide and stand outside the pipe OD on both sides.
  double const w = dpiX * 0.20000000298023224;
  DrawPacker(painter, component, f.cx - f.r - w, f.cx + f.r, f.yt, w, f.h, scheme);
}

void WellSketchRenderer::DrawStraddle(QPainter& painter, WellComponent const& component,
                                      GenericInterval<Depth> const& interval, ColorScheme const& scheme)
{
  CalculatedPipeComponent const* reference = pipe_strings_.FindInnerPipeComponentAtDepth(Middle(component));
  if (!reference)
    return;
  Frame const f = ComponentCalculations(component, reference->GetNonNullId(), interval);
  double const ri = f.r;
  // Each side is a bracket: bars a = 0.7 of the ID radius wide and e tall at top and bottom, e
  // being 15% of the height, joined at their inner end by an upright k = 0.2 of the radius wide
  // over the middle 70%.
  double const a = 0.7 * ri;
  double const k = 0.2 * ri;
  double const hb = 0.7 * f.h;
  double const e = (f.h - hb) / 2;
  double const xl = f.left;
  double const xr = f.right;
  double const yt = f.yt;
  for (QRectF const& rect : {QRectF(xl, yt, a, e), QRectF(xl + a - k, yt + e, k, hb), QRectF(xl, yt + e + hb, a, e),
                             QRectF(xr - a, yt, a, e), QRectF(xr - a, yt + e, k, hb), QRectF(xr - a, yt + e + hb, a, e)})
    painter.fillRect(rect, scheme.fill_color);
  CreateComponentBoundingBox(component, static_cast<int>(xl), f.yt, static_cast<int>(xr), f.yb);
}

QColor WellSketchRenderer::SpmColor(WellComponent const& component) const
{
  // Matching ignores case and goes in order: ipo or unloader comes before dummy, which comes
  // before glv; a description with none of them gets the unknown-valve colour.
  QString const text = component.description.toLower();
  auto const holds = [&text](std::initializer_list<char const*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](char const* word) { return text.contains(QLatin1String(word)); });
  };
  if (holds({"ipo", "unloader"}))
    return kIpoColor;
  if (holds({"dummy"}))
    return kDummyValveColor;
  if (holds({"glv"}))
    return kGlvColor;
  return kUnknownValveColor;
}

// ---- hover boxes ----

QString WellSketchRenderer::GenerateBoundingBoxDescription(QString const& description,
                                                           GenericInterval<Depth> const& interval) const
{
  // The status text is the description followed by the survey data's text for the interval.
  return description + survey_data_.GenerateIntervalDepthString(interval);
}

void WellSketchRenderer::CreatePipeBoundingBox(QString const& label, CalculatedPipeComponent const& component, int cx,
                                               int ri, int ro, int topRow, int bottomRow)
{
  // pick_margin_ widens the boxes on every side; RenderToPainter sets it to 0.
  int const g = pick_margin_;
  double const od = component.od.GetInch();
  double const id = component.id.GetInch();
  // The label (%7) leads the text, and trimmed() removes the leading space when it is empty.
  // Radius is ID/2 and wall thickness (OD - ID)/2, taken from the component's own od and id: OD 7
  // in with ID 6.276 in gives 0.362 in.
  QString const details =
    QStringLiteral("%7 %1  OD: %2in,  ID: %3in (%4in radius),  %5ppf, Wall Thickness: %6in")
      .arg(component.description, component.od.GetString_inch(3, false), component.id.GetString_inch(3, false),
           Diameter(id / 2).GetString_inch(3, false), Corevantis::FloatTypeToString(component.weight, 1, false),
           Diameter((od - id) / 2).GetString_inch(3, false), label)
      .trimmed();
  GenericInterval<Depth> const depth = component.GetDepth();
  QString const status = GenerateBoundingBoxDescription(component.description, depth);
  // One box per wall; QRect includes both corners, so the right and bottom edges are pulled in by
  // 1.
  rect_boxes_.push_back(
    {depth, details, status, QRect(QPoint(cx - ro - g, topRow - g), QPoint(cx - ri + g - 1, bottomRow + g - 1))});
  rect_boxes_.push_back(
    {depth, details, status, QRect(QPoint(cx + ri - g, topRow - g), QPoint(cx + ro + g - 1, bottomRow + g - 1))});
}

void WellSketchRenderer::CreateComponentBoundingBox(WellComponent const& component, int x1, int y1, int x2, int y2)
{
  // x2 and y2 are exclusive and become inclusive corners by subtracting 1; the component
  // description serves as the click text.
  rect_boxes_.push_back({component.depth, component.description,
                         GenerateBoundingBoxDescription(component.description, component.depth),
                         QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))});
}

void WellSketchRenderer::CreatePolygonBoundingBox(QList<QPointF> edge, GenericInterval<Depth> const& interval,
                                                  QString const& description, double windowWidth)
{
  // The polygon runs down the left edge, then back up its mirror about windowWidth, closing round
  // the filled area: edge (10,0),(10,50) with width 100 gives (10,0),(10,50),(90,50),(90,0).
  QPolygonF polygon(edge);
  for (auto it = edge.crbegin(); it != edge.crend(); ++it)
    polygon << QPointF(windowWidth - it->x(), it->y());
  polygon_boxes_.push_back({interval, description, GenerateBoundingBoxDescription(description, interval), polygon});
}

void WellSketchRenderer::CreateMirroredPolygonBoundingBox(QList<QPointF> first, QList<QPointF> second,
                                                          GenericInterval<Depth> const& interval,
                                                          QString const& description, double windowWidth)
{
  // The left polygon follows the first edge top-down and the second bottom-up, enclosing the band
  // between them; the right polygon is its mirror about windowWidth, and both carry the same
  // texts.
  QPolygonF left(first);
  for (auto it = second.crbegin(); it != second.crend(); ++it)
    left << *it;
  QPolygonF right;
  for (QPointF const& point : left)
    right << QPointF(windowWidth - point.x(), point.y());
  QString const status = GenerateBoundingBoxDescription(description, interval);
  polygon_boxes_.push_back({interval, description, status, left});
  polygon_boxes_.push_back({interval, description, status, right});
}
