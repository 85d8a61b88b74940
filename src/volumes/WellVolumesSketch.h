#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "survey/DirectionalSurveyData.h"
#include "well/CalculatedPipeComponent.h"
#include "well/WellSketchBoundingBox.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <list>
#include <memory>
#include <vector>

class PipeStringData;
class WellComponent;
class WellSketchRenderer;

// The well volumes dialog's sketch: the completion over the strings' whole depth
// range with the depth range under study painted on top, the bore in one colour
// and the A-annulus in another.
class WellVolumesSketch : public QWidget
{
  Q_OBJECT

public:
  static QColor const INNER_VOLUME_FILL_COLOR;
  static QColor const ANNULUS_VOLUME_FILL_COLOR;

  // The strings and components must outlive the sketch.
  WellVolumesSketch(QWidget* parent, PipeStringData const& pipeStrings, QList<WellComponent> const& components);
  ~WellVolumesSketch() override;

  // Highlights the bore of the components over the interval; with the flag the
  // annulus highlight goes.
  void AddInnterPipeFill(std::list<CalculatedPipeComponent> const& components, GenericInterval<Depth> const& interval,
                         bool clearOther);
  // Highlights the annulus between the inner and the outer components over the
  // interval; with the flag the bore highlight goes.
  void AddAnnulusFill(std::list<CalculatedPipeComponent> const& outer, std::list<CalculatedPipeComponent> const& inner,
                      GenericInterval<Depth> const& interval, bool clearOther);
  void ClearFill();

  GenericInterval<Depth> const& GetInnerFillInterval() const { return inner_fill_interval_; }
  GenericInterval<Depth> const& GetAnnulusFillInterval() const { return annulus_fill_interval_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  PipeStringData const& pipe_strings_;
  QList<WellComponent> const& components_;
  DirectionalSurveyData survey_;
  std::vector<WellComponentBoundingBox> rect_boxes_;
  std::vector<PolygonBoundingBox> polygon_boxes_;
  std::unique_ptr<WellSketchRenderer> renderer_;
  GenericInterval<Depth> interval_;
  GenericInterval<Depth> inner_fill_interval_;
  GenericInterval<Depth> annulus_fill_interval_;
  std::list<CalculatedPipeComponent> annulus_outer_components_;
  std::list<CalculatedPipeComponent> annulus_inner_components_;
  std::list<CalculatedPipeComponent> inner_components_;
};
