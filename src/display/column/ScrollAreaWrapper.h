#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWheelEvent>

#include <memory>

class BaseCombinedViewWidget;
class BaseDataView;
class BaseViewWidget;
class BaseViewWidgetParameters;
class ColumnWindow;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyData;
class MyAbstractScrollArea;
class ComponentInfoOverlay;
class PipeStringData;
class QHBoxLayout;
class QSplitter;
class WellComponent;
class Zone;
class ZoneTrack;

// The widgets of one column window: a scroll area whose viewport holds one
// horizontal splitter of track frames. It builds every kind of frame and puts
// it in its place, gives the column window the splitter and the vertical scroll
// bar, and relays the scroll area's and the frames' signals.
class ScrollAreaWrapper : public QObject
{
  Q_OBJECT

public:
  ScrollAreaWrapper();
  // Deletes the scroll area, and with it the splitter and every frame.
  ~ScrollAreaWrapper() override;

  // Track factories; each frame is created hidden, with the scroll area as
  // parent, and handed to the splitter. The depth axis goes first, the others
  // at the end of the row.
  BaseCombinedViewWidget* CreateDepthView(ColumnWindow const* columnWindow, QString const& name,
                                          BaseViewWidgetParameters const* parameters,
                                          DirectionalSurveyData const& surveyData);
  BaseCombinedViewWidget* CreateZoneView(ColumnWindow* columnWindow, BaseViewWidgetParameters const* parameters,
                                         QString const& name, QList<Zone> const& perforations,
                                         QList<ZoneTrack> const& zoneTracks, QList<Zone> const& interpretationZones,
                                         DirectionalSurveyData const& surveyData);
  BaseCombinedViewWidget* CreateWellSketchView(ColumnWindow* columnWindow, BaseViewWidgetParameters const* parameters,
                                               QString const& name, PipeStringData const& pipeStrings,
                                               QList<WellComponent> const& components,
                                               DirectionalSurveyData const& surveyData);
  BaseCombinedViewWidget* CreateDeviationView(ColumnWindow* columnWindow, BaseViewWidgetParameters const* parameters,
                                              QString const& name, QList<DepthMarker> const& markersA,
                                              QList<DepthMarker> const& markersB,
                                              DirectionalSurveyData const& surveyData);
  // An automatic frame for the pass when automatic is set, else a user frame.
  BaseCombinedViewWidget* CreateDataView(ColumnWindow const* columnWindow, QString const& name,
                                         BaseViewWidgetParameters const* parameters,
                                         std::weak_ptr<DepthLogPass const> const& logPass,
                                         QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                         DirectionalSurveyData const& surveyData, bool automatic);

  // An image frame of the pass's array channel, appended; the frame titles
  // its own header.
  BaseCombinedViewWidget* CreateImageView(ColumnWindow* columnWindow, QString const& name,
                                          QString const& colorScaleName, BaseViewWidgetParameters const* parameters,
                                          DepthLogPass const* logPass, QString const& arrayMnemonic,
                                          QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                          DirectionalSurveyData const& surveyData);

  // A caliper frame of the pass's finger set, appended; new, or restored with
  // its saved colour scale. Throws what the caliper view throws.
  BaseCombinedViewWidget* CreateMFCView(ColumnWindow* columnWindow, QString const& name,
                                        BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                                        QString const& mfcMnem, QList<DepthMarker> const& markersA,
                                        QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                                        PipeStringData const& pipeStrings);
  BaseCombinedViewWidget* CreateMFCView(ColumnWindow* columnWindow, QString const& name,
                                        BaseViewWidgetParameters const* parameters, DepthLogPass const* logPass,
                                        QString const& mfcMnem, QList<DepthMarker> const& markersA,
                                        QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData,
                                        PipeStringData const& pipeStrings, double center, double variation);

  // The splitter: frames in track order, sizes are track widths (0 when hidden).
  int GetSplitterCount() const;
  // The frame at the position, or null.
  BaseCombinedViewWidget* GetSplitterWidget(int index);
  BaseCombinedViewWidget const* GetSplitterWidget(int index) const;
  QList<int> GetSplitterSizes() const;
  void SetSplitterSizes(QList<int> sizes);
  // Moves a frame already in the splitter instead of adding it twice.
  void InsertSplitterWidget(int index, BaseCombinedViewWidget* frame);
  void AddSplitterWidget(BaseCombinedViewWidget* frame);
  QPointF SplitterMapToGlobal(QPointF const& point) const;
  QSplitter* GetSplitter() const;

  // The vertical scroll bar. Range and position changes made here never scroll.
  int GetScrollBarValue() const;
  void SetScrollBarRange(int minimum, int maximum);
  void SetScrollBarPosition(int position);
  int GetWidth() const;
  void UpdateViewport();
  MyAbstractScrollArea* GetScrollArea() const;
  // Shows the info overlay of a clicked component over the scroll area; the
  // overlay deletes itself when closed.
  ComponentInfoOverlay* AddOverlay(GenericInterval<Depth> const& measuredDepth,
                                   GenericInterval<Depth> const& verticalDepth, QString const& description);
  void AddAddScrollAreaToLayout(QHBoxLayout* layout);
  void show();
  void hide();

  // The views of one kind (object name), hidden tracks included, in track order.
  QList<BaseViewWidget*> FindViewWidgets(QString const& objectName);
  QList<BaseViewWidget const*> FindViewWidgets(QString const& objectName) const;
  // Every curve-track view, hidden tracks included, in track order.
  QList<BaseDataView*> FindAllBaseDataViews();
  // Resets the scales of every automatic, then user, then deviation view.
  void ResetHorizontalScale_Clicked();

  // Colours the splitter handles ("000000" style colour text).
  void SetSplitterHandleColor(QString const& color);

signals:
  void OnScrollZoomEvent_Signal(QWheelEvent* event);
  void OnscrollContentsBy_Signal(int dx, int dy);
  void OnShowEvent_Signal();
  void ApplyShift_Signal(DataChannelIdentifier const* channel, Depth const& shift);
  void ShiftStarted_Signal();
  void ApplyStretch_Signal(DataChannelIdentifier const* channel, Depth const& from, Depth const& to,
                           Depth const& anchor);
  void ShowUserDataViewProperties_Signal(QString const& trackName);
  void DataChannelDroppedOnUserDataView_Signal(QString const& trackName, DataChannelIdentifier const& channel);

private:
  // Guarded: once the scroll area sits in the main window's layout, the main
  // window may delete it (and the splitter with it) before this wrapper goes.
  QPointer<MyAbstractScrollArea> scroll_area_;
  QHBoxLayout* layout_;
  QPointer<QSplitter> splitter_;
};
