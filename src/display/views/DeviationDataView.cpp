#include "display/views/DeviationDataView.h"

#include <QPainter>

QString const DeviationDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_DEVIATION_DATAVIEW");

DeviationDataView::DeviationDataView(BaseCombinedViewWidget* frame, QString const& name,
                                     BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                                     QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData)
{
  setObjectName(OBJECT_NAME_);
}

QString DeviationDataView::GetDescription() const
{
  return QStringLiteral("Deviation");
}

void DeviationDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const&, double, bool screen)
{
  painter.fillRect(painter.window(), screen ? QColor(Qt::black) : QColor(Qt::white));
}

void DeviationDataView::UpdateDeviation()
{
  ForceRedraw();
}
