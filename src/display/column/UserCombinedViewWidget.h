#pragma once

#include "display/column/IntermediateCombinedViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DepthMarker;
class DirectionalSurveyData;
class QAbstractScrollArea;
class UserDataView;

// The user track: channels chosen by the user, with a properties entry in its
// menu and channels dropped on it passed on.
class UserCombinedViewWidget : public IntermediateCombinedViewWidget
{
  Q_OBJECT

public:
  UserCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                         BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                         QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  BaseDataView const* GetBaseDataView() const override;
  BaseDataView* GetBaseDataView() override;
  UserDataView* GetUserDataView() { return view_; }

public slots:
  // Asks the column window's owner for the properties dialog of this track.
  void OnShowPropertiesMenu();
  // "Properties", a separator, then the data-track entries.
  void ShowContextMenu(QPoint const& position);

signals:
  void ShowUserDataViewProperties_Signal(QString const& trackName);

private:
  UserDataView* view_;
};
