#include "display/views/UserDataView.h"

QString const UserDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_USER_DATAVIEW");

UserDataView::UserDataView(BaseCombinedViewWidget* frame, QString const& name,
                           BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                           QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : IntermediateDataView(frame, name, parameters, markersA, markersB, surveyData)
{
  setObjectName(OBJECT_NAME_);
}

QString UserDataView::GetDescription() const
{
  return QStringLiteral("User track");
}

void UserDataView::SetName(QString const& name)
{
  name_ = name;
  setWindowTitle(name);
  emit SetScaleName_Signal(name);
}
