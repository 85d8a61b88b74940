/*
 * Builds the well-sketch track from a scale header and a WellSketchView and passes component
 * clicks on. The frame stays hidden until shown, and it prints the sketch with one fixed colour
 * scheme.
 */
#include "display/column/WellSketchCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DataViewScale.h"
#include "well/ColorScheme.h"
#include "well/WellSketchView.h"

#include <QAbstractScrollArea>

namespace {

ColorScheme const& PdfColorScheme()
{
  // Built once by the lambda on first call and kept for the rest of the run. C++ runs this static
  // initialisation only once, even with concurrent callers.
  static ColorScheme const pdf_color_scheme = [] {
    ColorScheme scheme;
    // White background, black lines and grey fills for paper. The tubing colour has alpha 50, so
    // it prints translucent over what lies beneath.
    scheme.sketch_background_color = QColor(Qt::white);
    scheme.line_color = QColor(Qt::black);
    scheme.fill_color = QColor(75, 75, 75);
    scheme.pipe_color = QColor(128, 128, 128);
    scheme.tubing_color = QColor(255, 255, 0, 50);
    scheme.hud_color = QColor(160, 82, 45);
    scheme.hud_brush_style = Qt::Dense5Pattern;
    scheme.cement_color = QColor(Qt::gray);
    scheme.cement_plug_brush_style = Qt::SolidPattern;
    scheme.formation_brush_style = Qt::Dense5Pattern;
    return scheme;
  }();
  return pdf_color_scheme;
}

}  // namespace

WellSketchCombinedViewWidget::WellSketchCombinedViewWidget(QAbstractScrollArea* scrollArea,
                                                           ColumnWindow const* columnWindow,
                                                           BaseViewWidgetParameters const* parameters,
                                                           PipeStringData const& pipeStrings,
                                                           QList<WellComponent> const& components,
                                                           DirectionalSurveyData const& surveyData)
  : BaseCombinedViewWidget(scrollArea)
{
  header_ = new DataViewScale(this);
  view_ = new WellSketchView(this, QString::fromLatin1(WELL_SKETCH_VIEW_NAME), parameters, pipeStrings, components,
                             surveyData);

  // Signal-to-signal connection that re-emits the clicked component's depth and description from
  // the frame.
  connect(view_, &WellSketchView::WellComponentClicked_Signal, this,
          &WellSketchCombinedViewWidget::WellComponentClicked_Signal);

  AddHeaderAndView(view_);
  SetStretchingSizePolicies(view_);

  ConnectSignalsSlots(columnWindow, view_);
  // Created hidden, so it appears only when something shows the frame.
  hide();
}

BaseViewWidget* WellSketchCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* WellSketchCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

std::optional<GenericInterval<Depth>> WellSketchCombinedViewWidget::GetDepthInterval() const
{
  return view_->GetDepthInterval();
}

void WellSketchCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                                  double horizontalDpi, double verticalDpi, double, double)
{
  // Grid depth and grid step are ignored. Both resolutions and the print scheme go to the view.
  view_->RenderToPainter(painter, interval, horizontalDpi, verticalDpi, PdfColorScheme());
}
