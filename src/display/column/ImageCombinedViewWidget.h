#pragma once

#include "display/column/CombinedDataViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyData;
class ImageDataView;
class ImageScale;
class QAbstractScrollArea;

// The image track: an image view of one array channel under a colour-bar
// header titled with the array mnemonic and the pass's file name.
class ImageCombinedViewWidget : public CombinedDataViewWidget
{
  Q_OBJECT

public:
  ImageCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                          QString const& colorScaleName, BaseViewWidgetParameters const* parameters,
                          DepthLogPass const* logPass, QString const& arrayMnemonic,
                          QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                          DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  BaseDataView const* GetBaseDataView() const override;
  BaseDataView* GetBaseDataView() override;
  ImageDataView* GetImageDataView() const { return view_; }
  ImageScale* GetImageScale() const;

  // The image track prints as an empty body under its header.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

  // Sets the colour scale of the header bar (repainted now) and of the view
  // (used from its next redraw).
  void SetColorScaleName(QString const& name);

public slots:
  // The image scale dialog: Apply and OK set the colour interval, OK also the
  // colour scale.
  void OnShowScaleMenu();
  // "ColorMap Scales".
  void ShowContextMenu(QPoint const& position);

private:
  void InitializeCombinedViewWidget(ColumnWindow const* columnWindow, DepthLogPass const* logPass,
                                    QString const& arrayMnemonic, QString const& colorScaleName);

  ImageDataView* view_;
};
