/*
 * Fills the area between two curves, or between a curve and a constant value, for each fill
 * definition of a user track. RenderFillAreas takes each curve's screen polyline from the track's
 * own RenderCurve, so the fills match the drawn curves. It hands each pair to
 * ProcessPoints_A_RIGHT_OF_B, which splits both polylines into finite runs and passes each
 * overlapping pair of runs to ProcessRuns. ProcessRuns steps down both polylines row by row,
 * collects the right and left edges of each stretch where X lies right of Y, and draws a polygon
 * each time that stretch ends. The curve and edge buffers are members, reused between definitions
 * and cleared before each use.
 */
#include "display/views/FillArea.h"

#include "display/views/UserDataView.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

bool IsFinite(QPointF const& p)
{
  return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

FillArea::FillArea(UserDataView* track, QPainter& painter, GenericInterval<Depth> const& interval)
  : track_(track)
{
  RenderFillAreas(painter, interval);
}

void FillArea::GetCurvePoints(DepthCurve const& curve, Points& points, int width, int height,
                              GenericInterval<Depth> const& interval)
{
  // RenderCurve writes into the track's shared polyline buffer and returns the point count. The
  // count is clamped to 0 and to the buffer's size, and the points are copied because the next
  // RenderCurve call overwrites the buffer.
  int const count = track_->RenderCurve(curve, static_cast<unsigned>(std::max(width, 0)),
                                        static_cast<unsigned>(std::max(height, 0)), interval);
  Points const& buffer = track_->GetPolylineBuffer();
  std::size_t const n = std::min(static_cast<std::size_t>(std::max(count, 0)), buffer.size());
  points.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

void FillArea::RenderFillAreas(QPainter& painter, GenericInterval<Depth> const& interval)
{
  if (track_ == nullptr)
    return;
  int const W = painter.window().width();
  int const H = painter.window().height();
  std::vector<FillAreaDefinition> const definitions = track_->GetFillAreaDefinitions();
  std::vector<DepthCurve> const& curves = track_->GetDepthCurves().GetCurves();
  // The pen and brush are restored after the loop, because each fill sets its own.
  QPen const keptPen = painter.pen();
  QBrush const keptBrush = painter.brush();

  // From the last to the first: the first definition is painted last, on top.
  for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
    FillAreaDefinition const& definition = *it;
    curve_a_.clear();
    curve_b_.clear();
    switch (definition.method) {
    case A_RIGHT_OF_B:
    case A_LEFT_OF_B:
    case ALWAYS_BETWEEN_A_AND_B: {
      // Curves whose channel has expired are skipped; for each identifier only the first matching
      // curve is used.
      for (DepthCurve const& curve : curves) {
        if (curve.GetRawCurve().expired())
          continue;
        DataChannelIdentifier const& id = curve.GetDataChannelIdentifier();
        if (id == definition.curve_a && curve_a_.empty())
          GetCurvePoints(curve, curve_a_, W, H, interval);
        if (id == definition.curve_b && curve_b_.empty())
          GetCurvePoints(curve, curve_b_, W, H, interval);
        if (!curve_a_.empty() && !curve_b_.empty())
          break;
      }
      // A definition whose curves are missing, or gave no points, is skipped without drawing.
      if (curve_a_.empty() || curve_b_.empty())
        continue;
      if (definition.method == A_RIGHT_OF_B) {
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_a_, curve_b_);
      } else if (definition.method == A_LEFT_OF_B) {
        // "Left of B" is drawn as B right of A by swapping the polylines. "Always between" fills
        // in both directions, so the area is filled whichever side A is on.
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_b_, curve_a_);
      } else {
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_b_, curve_a_);
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_a_, curve_b_);
      }
      break;
    }
    case A_RIGHT_OF_VALUE:
    case A_LEFT_OF_VALUE:
    case ALWAYS_BETWEEN_A_AND_VALUE: {
      auto const a = std::find_if(curves.begin(), curves.end(), [&definition](DepthCurve const& curve) {
        return !curve.GetRawCurve().expired() && curve.GetDataChannelIdentifier() == definition.curve_a;
      });
      if (a == curves.end())
        continue;
      GetCurvePoints(*a, curve_a_, W, H, interval);
      // The value line spans the finite part of curve A.
      auto const first = std::find_if(curve_a_.begin(), curve_a_.end(), IsFinite);
      auto const last = std::find_if(curve_a_.rbegin(), curve_a_.rend(), IsFinite);
      if (first == curve_a_.end())
        continue;
      // The value is placed with curve A's scale, so it lines up with that curve's values.
      double const xv = BaseDataView::ConvertCurveValueToX(definition.value, track_->GetScale(*a), W);
      if (!std::isfinite(xv))
        continue;
      // Curve B becomes a two-point vertical line at xv, from the first to the last finite point
      // of A; e.g. if A is finite from y 12 to y 480, the line runs from (xv, 12) to (xv, 480).
      curve_b_ = {QPointF(xv, first->y()), QPointF(xv, last->y())};
      if (definition.method == A_RIGHT_OF_VALUE) {
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_a_, curve_b_);
      } else if (definition.method == A_LEFT_OF_VALUE) {
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_b_, curve_a_);
      } else {
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_b_, curve_a_);
        ProcessPoints_A_RIGHT_OF_B(painter, definition, curve_a_, curve_b_);
      }
      break;
    }
    default:
      break;
    }
  }
  painter.setPen(keptPen);
  painter.setBrush(keptBrush);
}

std::vector<FillArea::Run> FillArea::FiniteRuns(Points const& points)
{
  // Each run is a half-open range [begin, end) of consecutive finite points; e.g. finite, NaN,
  // finite, finite gives {0, 1} and {2, 4}. An empty polyline, or one made only of break points,
  // gives no runs.
  std::vector<Run> runs;
  std::size_t i = 0;
  while (i < points.size()) {
    while (i < points.size() && !IsFinite(points[i]))
      ++i;
    std::size_t const begin = i;
    while (i < points.size() && IsFinite(points[i]))
      ++i;
    if (i > begin)
      runs.push_back({begin, i});
  }
  return runs;
}

void FillArea::ProcessPoints_A_RIGHT_OF_B(QPainter& painter, FillAreaDefinition const& definition, Points const& x,
                                          Points const& y)
{
  painter.setPen(QPen(definition.colour, 1));
  painter.setBrush(QBrush(definition.colour, definition.pattern));
  left_edge_.clear();
  right_edge_.clear();
  // A missing stretch in either polyline ends the polygon; each finite run is
  // walked against every run of the other that shares rows with it.
  std::vector<Run> const runsX = FiniteRuns(x);
  std::vector<Run> const runsY = FiniteRuns(y);
  // j0 only moves forward: runs of both polylines are in ascending y, so a Y run that ends above
  // this X run's top also ends above every later X run.
  std::size_t j0 = 0;
  for (Run const& rx : runsX) {
    double const topX = x[rx.begin].y();
    double const bottomX = x[rx.end - 1].y();
    while (j0 < runsY.size() && y[runsY[j0].end - 1].y() < topX)
      ++j0;
    for (std::size_t j = j0; j < runsY.size() && y[runsY[j].begin].y() <= bottomX; ++j)
      ProcessRuns(painter, x, rx, rx.begin > 0, y, runsY[j], runsY[j].begin > 0);
  }
}

void FillArea::ProcessRuns(QPainter& painter, Points const& X, Run runX, bool xAfterBreak, Points const& Y, Run runY,
                           bool yAfterBreak)
{
  std::size_t const endX = runX.end;
  std::size_t const endY = runY.end;
  std::size_t q = runX.begin;
  std::size_t r = runY.begin;
  // Align the starts at the row just above the later one; where the later one
  // resumes after missing data, at its own row, so that no fill reaches into
  // the gap.
  auto firstAtOrBelow = [](Points const& points, std::size_t begin, std::size_t end, double y) {
    while (begin < end && points[begin].y() < y)
      ++begin;
    return begin;
  };
  // Example: X starts at y 10, and Y starts at y 4 with rows 4, 8 and 12. Without a break, Y
  // starts at its row 8, just above X, so its first segment reaches across y 10. After a break, Y
  // starts at row 12 instead. If no such row remains, the runs share no rows and nothing is drawn.
  if (X[q].y() > Y[r].y()) {
    r = xAfterBreak ? firstAtOrBelow(Y, runY.begin, endY, X[q].y())
                    : FindIteratorForYvalue(Y, runY.begin, endY, X[q].y());
    if (r == endY)
      return;
  } else if (X[q].y() < Y[r].y()) {
    q = yAfterBreak ? firstAtOrBelow(X, runX.begin, endX, Y[r].y())
                    : FindIteratorForYvalue(X, runX.begin, endX, Y[r].y());
    if (q == endX)
      return;
  }

  // X starts at the smaller x and Y at the larger x of its point and the next one, when both share
  // a row, so a polygon opens only where X's leftmost point is right of Y's rightmost.
  QPointF xCur(GetMinXValue(X, q, endX), X[q].y());
  QPointF yCur(GetMaxXValue(Y, r, endY), Y[r].y());
  QPointF xStart = xCur;
  QPointF yStart = yCur;
  bool open = false;
  if (xCur.x() > yCur.x()) {
    open = true;
    left_edge_.push_back(yCur);
    right_edge_.push_back(xCur);
  }

  // The loop ends when both polylines reach their last points, or earlier when either has no
  // deeper row left.
  while (!(q == endX - 1 && r == endY - 1)) {
    // The polyline behind moves one row; the other moves too when it would fall
    // behind; on equal rows both move.
    std::size_t p = q;
    std::size_t s = r;
    double const a = X[q].y();
    double const b = Y[r].y();
    if (a < b) {
      p = FindNextY_Single(X, q, endX);
      if (p == endX)
        break;
      if (b < X[p].y()) {
        s = FindNextY_Single(Y, r, endY);
        if (s == endY)
          break;
      }
    } else {
      s = FindNextY_Single(Y, r, endY);
      if (s == endY)
        break;
      if (a < Y[s].y()) {
        p = FindNextY_Single(X, q, endX);
        if (p == endX)
          break;
      }
    }

    // A polyline that did not move is still on the segment it was on, so its interpolation runs
    // from that segment's start, not from the interpolated point.
    QPointF const xFrom = p == q ? xStart : xCur;
    QPointF const yFrom = s == r ? yStart : yCur;
    QPointF xNew;
    QPointF yNew;
    if (X[p].y() == Y[s].y()) {
      xNew = QPointF(GetMinXValue(X, p, endX), X[p].y());
      yNew = QPointF(GetMaxXValue(Y, s, endY), Y[s].y());
    } else if (X[p].y() > Y[s].y()) {
      yNew = QPointF(GetMaxXValue(Y, s, endY), Y[s].y());
      xNew = InterpolateBetweenPoints(xFrom, X[p], Y[s].y());
    } else {
      xNew = QPointF(GetMinXValue(X, p, endX), X[p].y());
      yNew = InterpolateBetweenPoints(yFrom, Y[s], X[p].y());
    }

    // The crossing point is added only for steps taller than one pixel; in shorter steps it would
    // fall within the same row.
    bool const tall = xNew.y() - xFrom.y() > 1.0 || yNew.y() - yFrom.y() > 1.0;
    auto crossing = [&]() {
      QPointF const c = CalculateIntersection(xFrom, xNew, yFrom, yNew);
      // Parallel segments have no crossing: the polygon turns at this row.
      return IsFinite(c) ? c : yNew;
    };
    // While X stays right of Y, each pair extends the open polygon. When that stops, the polygon
    // is closed at the crossing and drawn, and the next crossing opens a new one.
    if (xNew.x() > yNew.x()) {
      if (!open && tall)
        left_edge_.push_back(crossing());
      left_edge_.push_back(yNew);
      right_edge_.push_back(xNew);
      open = true;
    } else {
      if (open && tall)
        left_edge_.push_back(crossing());
      if (!left_edge_.empty() && !right_edge_.empty())
        DrawAreaFill(painter);
      open = false;
    }
    xStart = xFrom;
    xCur = xNew;
    yStart = yFrom;
    yCur = yNew;
    q = p;
    r = s;
  }
  // Draws the polygon that is still open when the runs end; with empty edges nothing is drawn.
  DrawAreaFill(painter);
}

std::size_t FillArea::FindNextY_Single(Points const& points, std::size_t index, std::size_t end)
{
  double const y = points[index].y();
  for (std::size_t i = index + 1; i < end; ++i) {
    if (points[i].y() > y)
      return i;
  }
  return end;
}

std::size_t FillArea::FindIteratorForYvalue(Points const& points, std::size_t begin, std::size_t end, double y)
{
  // Returns end when no point reaches y, and begin when the first point already does. Otherwise it
  // returns the first point of the last row above y; e.g. y values 0, 0, 5, 5, 10 with target 7
  // give index 2, the start of row 5.
  std::size_t i = begin;
  while (i < end && points[i].y() < y)
    ++i;
  if (i == end)
    return end;
  if (i == begin)
    return begin;
  // The first point of the row before.
  std::size_t row = i - 1;
  while (row > begin && points[row - 1].y() == points[i - 1].y())
    --row;
  return row;
}

double FillArea::GetMinXValue(Points const& points, std::size_t index, std::size_t end)
{
  // Only the next point is compared, so a row is taken to be this point and, at most, the one
  // after it.
  if (index + 1 < end && points[index + 1].y() == points[index].y())
    return std::min(points[index].x(), points[index + 1].x());
  return points[index].x();
}

double FillArea::GetMaxXValue(Points const& points, std::size_t index, std::size_t end)
{
  if (index + 1 < end && points[index + 1].y() == points[index].y())
    return std::max(points[index].x(), points[index + 1].x());
  return points[index].x();
}

QPointF FillArea::CalculateIntersection(QPointF const& a1, QPointF const& a2, QPointF const& b1, QPointF const& b2)
{
  // Each line is written as x = slope·y + offset, so a segment whose ends share a y gives a slope
  // that is not finite. Example: a from (0, 0) to (10, 10) and b from (10, 0) to (0, 10) give L =
  // 1, K = -1, bX = 0, bY = 10, cy = 5, cx = 5.
  double const L = (a2.x() - a1.x()) / (a2.y() - a1.y());
  double const K = (b2.x() - b1.x()) / (b2.y() - b1.y());
  double const bX = a1.x() - L * a1.y();
  double const bY = b1.x() - K * b1.y();
  double const cy = (bY - bX) / (L - K);
  // x is taken from the line with the smaller slope, on which an error in cy moves x the least.
  double const cx = std::fabs(K) <= std::fabs(L) ? K * cy + bY : L * cy + bX;
  return QPointF(cx, cy);
}

QPointF FillArea::InterpolateBetweenPoints(QPointF const& p1, QPointF const& p2, double y)
{
  // Equal y at both ends would divide by zero, so the start's x is kept.
  if (p2.y() == p1.y())
    return QPointF(p1.x(), y);
  return QPointF((p2.x() - p1.x()) / (p2.y() - p1.y()) * (y - p1.y()) + p1.x(), y);
}

void FillArea::DrawAreaFill(QPainter& painter)
{
  // The right edge top-down, followed by the left edge bottom-up, traces the outline once around;
  // the edges are cleared even when nothing was drawn.
  if (!left_edge_.empty() || !right_edge_.empty()) {
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(left_edge_.size() + right_edge_.size()));
    for (QPointF const& p : right_edge_)
      polygon << p;
    for (auto it = left_edge_.rbegin(); it != left_edge_.rend(); ++it)
      polygon << *it;
    painter.drawPolygon(polygon, Qt::OddEvenFill);
  }
  left_edge_.clear();
  right_edge_.clear();
}
