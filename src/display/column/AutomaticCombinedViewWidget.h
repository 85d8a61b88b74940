/*
 * Declares the automatic track frame. Its constructor takes what the view needs, namely the name,
 * the parameters, the pass, two marker lists and survey data, and the frame keeps only the view it
 * builds.
 */
#pragma once

#include "display/column/IntermediateCombinedViewWidget.h"

#include <QList>

#include <memory>

class AutomaticDataView;
class BaseViewWidgetParameters;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyData;
class QAbstractScrollArea;

// The automatic track: one mnemonic from every pass of a survey.
class AutomaticCombinedViewWidget : public IntermediateCombinedViewWidget
{
  Q_OBJECT

public:
  AutomaticCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                              BaseViewWidgetParameters const* parameters, std::weak_ptr<DepthLogPass const> const& pass,
                              QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                              DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  BaseDataView const* GetBaseDataView() const override;
  BaseDataView* GetBaseDataView() override;
  AutomaticDataView* GetAutomaticDataView() { return view_; }

private:
  // Set once in the constructor; the four overrides and GetAutomaticDataView all return this
  // pointer.
  AutomaticDataView* view_;
};
