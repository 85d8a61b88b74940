#pragma once

#include "display/views/IntermediateDataView.h"

// A curve track whose channels the user chooses; channels are dropped on it
// from the data browser. This form has no properties of its own yet (pens and
// fills come later); it draws, scales and keeps curves like every curve track.
class UserDataView : public IntermediateDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  UserDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
               QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
               DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;

  // Renames the track and its header.
  void SetName(QString const& name);

signals:
  void DataChannelDroppedOnUserDataView_Signal(QString const& trackName, DataChannelIdentifier const& channel);
};
