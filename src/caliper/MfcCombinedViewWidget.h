#pragma once

#include "display/column/CombinedDataViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyData;
class MFCaliperDataView;
class MFCaliperScale;
class PipeStringData;
class QAbstractScrollArea;

// A caliper track: the finger-number header over the caliper view of one
// finger set of a pass. The frame wires the view to the column window (window
// toggles, separator changes, depth stretch) and offers the track's menu with
// the colour-map scale dialog and the depth-marker switches.
class MfcCombinedViewWidget : public CombinedDataViewWidget
{
public:
  // A new caliper track. Throws what the view's constructor throws (a pass
  // without channels of the prefix).
  MfcCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                        BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                        QString const& mfcMnem, QList<DepthMarker> const& markersA,
                        QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                        PipeStringData const& pipeStrings);
  // A caliper track restored with its saved colour scale (centre, variation).
  MfcCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                        BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                        QString const& mfcMnem, QList<DepthMarker> const& markersA,
                        QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                        PipeStringData const& pipeStrings, double center, double variation);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  void RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour) override;
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;
  BaseDataView const* GetBaseDataView() const override;
  BaseDataView* GetBaseDataView() override;

  MFCaliperDataView* GetMFCaliperDataView() const { return view_; }
  MFCaliperScale* GetMFCaliperScale() const;

  // The track's menu at a point of the view or the header that asked for it.
  void ShowContextMenu(QPoint const& position);
  // Runs the modal colour-map scale dialog for this track.
  void OnShowScaleMenu();

private:
  void InitializeCombinedViewWidget(ColumnWindow const* columnWindow, DepthLogPass const* logPass,
                                    QString const& mfcMnem);

  MFCaliperDataView* view_;
};
