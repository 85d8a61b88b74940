/*
 * Builds the zone track from a scale header and a ZoneView, passes zone clicks on, sets its own
 * size policies and prints through the view.
 */
#include "display/column/ZoneCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DataViewScale.h"
#include "display/views/ZoneView.h"

#include <QAbstractScrollArea>

ZoneCombinedViewWidget::ZoneCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                                               BaseViewWidgetParameters const* parameters,
                                               QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                                               QList<Zone> const& interpretationZones,
                                               DirectionalSurveyData const& surveyData)
  : BaseCombinedViewWidget(scrollArea)
{
  header_ = new DataViewScale(this);
  view_ = new ZoneView(this, QString::fromLatin1(ZONE_VIEW_NAME), parameters, perforations, zoneTracks,
                       interpretationZones, surveyData);

  connect(view_, &ZoneView::ZoneClicked_Signal, this, &ZoneCombinedViewWidget::ZoneClicked_Signal);

  AddHeaderAndView(view_);

  // The frame expands both ways. Horizontal stretch 0 leaves its width to size hints and the
  // splitter, and vertical stretch 1 lets it fill the column height.
  QSizePolicy framePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(0);
  framePolicy.setVerticalStretch(1);
  setSizePolicy(framePolicy);
  // MinimumExpanding horizontally: the view never narrows below its size hint, but it may take
  // spare width.
  QSizePolicy viewPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
  viewPolicy.setVerticalStretch(1);
  view_->setSizePolicy(viewPolicy);
  SetNarrowHeaderSizePolicy();

  ConnectSignalsSlots(columnWindow, view_);
  hide();
}

BaseViewWidget* ZoneCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* ZoneCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

void ZoneCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                            double horizontalDpi, double, double, double)
{
  // The view takes an integer resolution, so a DPI of 299.7 becomes 299. Vertical DPI and the grid
  // arguments are unused.
  view_->RenderToPainter(painter, interval, static_cast<int>(horizontalDpi));
}
