/*
 * Declares the renderer behind the well-sketch track. It keeps references to the pipe strings,
 * components, survey data and the two hover-box vectors rather than copies, so all five must
 * outlive it. RenderToPainter is the entry point, with the pipe-string drawers and the
 * DrawComponents dispatcher beneath it. Private helpers turn a depth and interval into an integer
 * row, a diameter into a radius, and give the sketch axis. The fill and area methods collect edge
 * point lists, which the polygon box creators turn into hover polygons. Rectangular symbols and
 * pipe walls record rectangle boxes instead.
 */
#pragma once

#include "display/views/BaseRenderer.h"
#include "model/core/Depth.h"
#include "model/core/Diameter.h"
#include "model/core/GenericInterval.h"
#include "well/CalculatedPipeComponent.h"
#include "well/WellSketchBoundingBox.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <list>
#include <vector>

// Only declared, because this header uses these types solely through references, so their full
// definitions are not needed here.
class DirectionalSurveyData;
class PipeString;
class PipeStringData;
class QPainter;
class WellComponent;
struct ColorScheme;

// Paints a schematic cross-section of the well's completion for one depth
// interval onto any painter: pipe walls with hangers, shoes and annulus cement,
// then one symbol per well component. While drawing it records a hover box per
// item into the two vectors handed in (emptied at the start of each rendering).
// Sizes that must look alike on screen and paper follow from the DPI passed in.
class WellSketchRenderer : public BaseRenderer
{
public:
  // The two edges of a filled annulus and the depth down to which the outer
  // list reached.
  struct AnnulusFill
  {
    QList<QPointF> inner_edge;
    QList<QPointF> outer_edge;
    Depth reached;
  };

  static constexpr double MARGIN_FACTOR = 1.3;
  static constexpr int CASING_HANGER_HEIGHT = 20;

  // Only references are stored. The two vectors are written during rendering, so the caller owns
  // them and must keep them alive. The view passes its own members, so its mouse handling searches
  // exactly what the screen rendering wrote.
  WellSketchRenderer(PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                     DirectionalSurveyData const& surveyData, std::vector<WellComponentBoundingBox>& rectBoxes,
                     std::vector<PolygonBoundingBox>& polygonBoxes);

  // The horizontal and vertical densities stay separate. Helpers that size things across the well
  // take dpiX, while DrawPerforation takes dpiY.
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dpiX, double dpiY,
                       ColorScheme const& scheme);

  // Fills the bore of the listed components over the fill interval; returns its
  // left edge, top to bottom.
  QList<QPointF> FillInnerArea(QPainter& painter, std::list<CalculatedPipeComponent> const& bore,
                               GenericInterval<Depth> const& viewInterval, GenericInterval<Depth> const& fillInterval,
                               QBrush brush);
  // Fills the annulus between the two lists; the outer list must not be empty.
  AnnulusFill FillAnnulusArea(QPainter& painter, std::list<CalculatedPipeComponent> const& inner,
                              std::list<CalculatedPipeComponent> const& outer,
                              GenericInterval<Depth> const& viewInterval, GenericInterval<Depth> const& fillInterval,
                              double dpiX, QBrush brush);

  // Returns 0 until something assigns the field.
  int GetMinimumComponentHeight() const { return minimum_component_height_; }
  double GetPixelsPerInch() const { return pixels_per_inch_; }

  // Pipe strings.
  void DrawPipeString(QPainter& painter, PipeString const& string, GenericInterval<Depth> const& interval,
                      double dpiX, ColorScheme const& scheme);
  // All positions are in painter units: cx is the axis, the two radii bound the hanger sideways,
  // and y is the row it sits on.
  void DrawCasingHanger(QPainter& painter, double cx, double innerRadius, double outerRadius, double y,
                        ColorScheme const& scheme);
  void DrawCasingShoe(QPainter& painter, double cx, double radius, double y, ColorScheme const& scheme);
  void DrawOuterCasingCement(QPainter& painter, PipeString const& string, GenericInterval<Depth> const& interval,
                             double dpiX, ColorScheme const& scheme);
  // Unlike the three area methods below, this one takes a cement interval and a description rather
  // than edge lists to fill.
  void DrawAreaBetweenPipeStringAndOutside(QPainter& painter, PipeString const& string,
                                           GenericInterval<Depth> const& cementInterval, QString const& description,
                                           GenericInterval<Depth> const& interval, double dpiX, QBrush const& brush);
  // innerEdge and outerEdge are non-const references, so successive calls over several parts can
  // contribute to edges the caller collects into one polygon.
  void DrawAreaBetweenComponents(QPainter& painter, CalculatedPipeComponent const& inner,
                                 std::list<CalculatedPipeComponent> const& outer,
                                 GenericInterval<Depth> const& partInterval, QList<QPointF>& innerEdge,
                                 QList<QPointF>& outerEdge, GenericInterval<Depth> const& interval, double dpiX,
                                 QBrush const& brush);
  // Has the same edge out-parameters as DrawAreaBetweenComponents, but its inner bound is a whole
  // pipe string rather than one component.
  void DrawAreaOutsidePipeString(QPainter& painter, PipeString const& string,
                                 GenericInterval<Depth> const& partInterval, QList<QPointF>& innerEdge,
                                 QList<QPointF>& outerEdge, GenericInterval<Depth> const& interval, double dpiX,
                                 QBrush const& brush);
  // Has the same edge out-parameters, bounded by a single component.
  void DrawAreaOutsideComponent(QPainter& painter, CalculatedPipeComponent const& component,
                                GenericInterval<Depth> const& partInterval, QList<QPointF>& innerEdge,
                                QList<QPointF>& outerEdge, GenericInterval<Depth> const& interval, double dpiX,
                                QBrush const& brush);

  // Component symbols.
  void DrawComponents(QPainter& painter, GenericInterval<Depth> const& interval, double dpiX, double dpiY,
                      ColorScheme const& scheme);
  QColor SpmColor(WellComponent const& component) const;

  // Hover boxes.
  QString GenerateBoundingBoxDescription(QString const& description, GenericInterval<Depth> const& interval) const;
  // Takes the axis, the inner and outer radius and the row range as integers, matching the integer
  // rectangles the view hit-tests.
  void CreatePipeBoundingBox(QString const& label, CalculatedPipeComponent const& component, int cx, int ri, int ro,
                             int topRow, int bottomRow);
  void CreateComponentBoundingBox(WellComponent const& component, int x1, int y1, int x2, int y2);
  // The edge is taken by value, so the caller's list is left unchanged by whatever this does with
  // it.
  void CreatePolygonBoundingBox(QList<QPointF> edge, GenericInterval<Depth> const& interval,
                                QString const& description, double windowWidth);
  // Both lists are taken by value for the same reason. The window width is passed in because the
  // polygon is built from two edges rather than one.
  void CreateMirroredPolygonBoundingBox(QList<QPointF> first, QList<QPointF> second,
                                        GenericInterval<Depth> const& interval, QString const& description,
                                        double windowWidth);

private:
  // The rows and radius of a symbol: top row, bottom row extended to the minimum
  // height, the radius of the diameter, the axis and the axis -/+ the radius.
  struct Frame
  {
    int yt;
    int yb;
    double h;
    double r;
    double cx;
    double left;
    double right;
  };
  // A const method, so computing a frame never touches the box vectors or other state.
  Frame ComponentCalculations(WellComponent const& component, Diameter const& diameter,
                              GenericInterval<Depth> const& interval) const;

  double Radius(Diameter const& diameter) const;
  double Axis() const;
  int Row(Depth const& depth, GenericInterval<Depth> const& interval) const;

  void DrawHUD(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
               ColorScheme const& scheme);
  void DrawCementPlug(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                      ColorScheme const& scheme);
  // toEndOfBore selects whether the fill stops at the component or runs on down the bore.
  void DrawInnerArea(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                     QColor const& color, Qt::BrushStyle style, bool toEndOfBore);
  void DrawPlug(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                ColorScheme const& scheme);
  void DrawFish(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval);
  void DrawRestriction(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                       ColorScheme const& scheme);
  void DrawSafetyValve(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                       ColorScheme const& scheme);
  void DrawSPM(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
               double dpiX);
  void DrawPDHG(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                double dpiX);
  void DrawSleeve(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                  ColorScheme const& scheme);
  void DrawNipple(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                  ColorScheme const& scheme);
  // This overload works from the component and interval.
  void DrawPacker(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                  ColorScheme const& scheme);
  // This overload takes explicit end points, a row, a width and a height, so a packer can be drawn
  // at coordinates worked out by another drawer.
  void DrawPacker(QPainter& painter, WellComponent const& component, double x1, double x2, double y, double w,
                  double height, ColorScheme const& scheme);
  void DrawLeak(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                ColorScheme const& scheme);
  void DrawFormation(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                     double dpiX, ColorScheme const& scheme);
  void DrawCut(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval);
  // tubingPunch picks the tubing-punch variant of the perforation symbol. dpiY is the only density
  // this drawer receives.
  void DrawPerforation(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                       double dpiY, bool tubingPunch);
  void DrawOpenHolePacker(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                          double dpiX, ColorScheme const& scheme);
  void DrawStraddle(QPainter& painter, WellComponent const& component, GenericInterval<Depth> const& interval,
                    ColorScheme const& scheme);
  // The pocket on the tubing's left wall shared by the SPM and the PDHG; false
  // when there is no tubing at the component.
  bool TubingPocket(WellComponent const& component, GenericInterval<Depth> const& interval, double dpiX,
                    Frame& frame, double& xl, double& xg, CalculatedPipeComponent const*& tubingComponent) const;

  int minimum_component_height_ = 0;
  // Zero until assigned.
  int pick_margin_ = 0;
  double pixels_per_inch_ = 0.0;
  // Because these members are references, the compiler deletes the implicit copy assignment, so a
  // renderer cannot be reassigned to other data.
  PipeStringData const& pipe_strings_;
  QList<WellComponent> const& components_;
  DirectionalSurveyData const& survey_data_;
  // Writable references: rendering fills the caller's vectors in place instead of returning boxes.
  std::vector<WellComponentBoundingBox>& rect_boxes_;
  std::vector<PolygonBoundingBox>& polygon_boxes_;
};
