#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "project/FillAreaDefinition.h"

#include <QPointF>

#include <cstddef>
#include <vector>

class DepthCurve;
class QPainter;
class UserDataView;

// Draws the area fills of one user track for one paint, from the very polylines
// by which the track draws its curves. Made and discarded by the track's
// RenderToPainter; the constructor does all the drawing.
class FillArea
{
public:
  using Points = std::vector<QPointF>;

  FillArea(UserDataView* track, QPainter& painter, GenericInterval<Depth> const& interval);

  void RenderFillAreas(QPainter& painter, GenericInterval<Depth> const& interval);
  // Fills every stretch where polyline X lies right of polyline Y. Break points
  // (a coordinate that is not finite) split a polyline; each finite run is
  // filled against the overlapping runs of the other.
  void ProcessPoints_A_RIGHT_OF_B(QPainter& painter, FillAreaDefinition const& definition, Points const& x,
                                  Points const& y);

  // Helpers over one polyline (points ascending in y; a row is a run of equal y).
  static std::size_t FindNextY_Single(Points const& points, std::size_t index, std::size_t end);
  static std::size_t FindIteratorForYvalue(Points const& points, std::size_t begin, std::size_t end, double y);
  static double GetMinXValue(Points const& points, std::size_t index, std::size_t end);
  static double GetMaxXValue(Points const& points, std::size_t index, std::size_t end);
  // Crossing of the line through a1, a2 and the line through b1, b2; not finite
  // for parallel lines.
  static QPointF CalculateIntersection(QPointF const& a1, QPointF const& a2, QPointF const& b1, QPointF const& b2);
  // The point at height y on the segment from p1 to p2.
  static QPointF InterpolateBetweenPoints(QPointF const& p1, QPointF const& p2, double y);

private:
  struct Run
  {
    std::size_t begin;
    std::size_t end;
  };
  static std::vector<Run> FiniteRuns(Points const& points);
  void GetCurvePoints(DepthCurve const& curve, Points& points, int width, int height,
                      GenericInterval<Depth> const& interval);
  // One finite run of X against one of Y; a run "after a break" follows
  // missing data of its polyline.
  void ProcessRuns(QPainter& painter, Points const& x, Run runX, bool xAfterBreak, Points const& y, Run runY,
                   bool yAfterBreak);
  void DrawAreaFill(QPainter& painter);

  UserDataView* track_;
  Points curve_a_;
  Points curve_b_;
  Points left_edge_;
  Points right_edge_;
};
