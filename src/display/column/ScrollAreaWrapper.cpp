/*
 * Owns a scroll area whose viewport holds a horizontal splitter, and places every track frame
 * created here in that splitter. The factory methods build a frame of each kind as a child of the
 * scroll area, name its scale view and connect its signals. Those signals go either to the
 * wrapper's own signals or to the column window's. The vertical bar's range and position are set
 * from outside with its signals blocked, so these changes emit nothing. Show, scroll and zoom
 * events of the area are forwarded as the wrapper's signals. Lookups walk the splitter's widgets
 * and match them by object name or type.
 */
#include "display/column/ScrollAreaWrapper.h"

#include "display/column/AutomaticCombinedViewWidget.h"
#include "display/column/BaseScaleView.h"
#include "display/column/ColumnWindow.h"
#include "display/column/DepthAxisCombinedViewWidget.h"
#include "display/column/DeviationCombinedViewWidget.h"
#include "display/column/ImageCombinedViewWidget.h"
#include "display/column/MyAbstractScrollArea.h"
#include "display/column/UserCombinedViewWidget.h"
#include "display/column/WellSketchCombinedViewWidget.h"
#include "well/ComponentInfoOverlay.h"
#include "display/column/ZoneCombinedViewWidget.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/DeviationDataView.h"
#include "display/views/UserDataView.h"
#include "model/core/SettingsSingleton.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QWheelEvent>

// layout_ and splitter_ are built on scroll_area_, so scroll_area_ must be initialised before
// them.
ScrollAreaWrapper::ScrollAreaWrapper()
  : scroll_area_(new MyAbstractScrollArea(nullptr)),
    layout_(new QHBoxLayout(scroll_area_->viewport())),
    splitter_(new QSplitter(Qt::Horizontal, scroll_area_.data()))
{
  // With zero margins, the splitter fills the whole viewport.
  layout_->setContentsMargins(0, 0, 0, 0);
  SettingsSingleton const* settings = SettingsSingleton::Instance();
  // The handle colour is set only when the settings override the default; otherwise the style's
  // colour stays.
  if (settings->GetOverrideDefaultSplitterHandleColor())
    SetSplitterHandleColor(settings->GetSplitterHandleColor());
  layout_->addWidget(splitter_);

  scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The vertical bar is shown even while its range is the empty 0 to 0 set below.
  scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_area_->verticalScrollBar()->setPageStep(50);
  scroll_area_->verticalScrollBar()->setSingleStep(30);
  SetScrollBarRange(0, 0);

  // These are signal-to-signal connections, so the area's events reach listeners of the wrapper
  // directly.
  connect(scroll_area_, &MyAbstractScrollArea::OnShowEvent_Signal, this, &ScrollAreaWrapper::OnShowEvent_Signal);
  connect(scroll_area_, &MyAbstractScrollArea::OnScrollZoomEvent_Signal, this,
          &ScrollAreaWrapper::OnScrollZoomEvent_Signal);
  connect(scroll_area_, &MyAbstractScrollArea::OnscrollContentsBy_Signal, this,
          &ScrollAreaWrapper::OnscrollContentsBy_Signal);
}

ScrollAreaWrapper::~ScrollAreaWrapper()
{
  // The scroll area was created without a parent, so it is deleted here; deleting it also deletes
  // its child widgets, including the splitter and the frames.
  delete scroll_area_.data();
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateDepthView(ColumnWindow const* columnWindow, QString const& name,
                                                           BaseViewWidgetParameters const* parameters,
                                                           DirectionalSurveyData const& surveyData)
{
  auto* frame = new DepthAxisCombinedViewWidget(scroll_area_, columnWindow, name, parameters, surveyData);
  frame->GetBaseScaleView()->SetName(name);
  // The depth axis is inserted at index 0, so it is the leftmost frame whatever was added before;
  // the other factories append at the right end.
  splitter_->insertWidget(0, frame);
  return frame;
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateZoneView(ColumnWindow* columnWindow,
                                                          BaseViewWidgetParameters const* parameters,
                                                          QString const& name, QList<Zone> const& perforations,
                                                          QList<ZoneTrack> const& zoneTracks,
                                                          QList<Zone> const& interpretationZones,
                                                          DirectionalSurveyData const& surveyData)
{
  auto* frame = new ZoneCombinedViewWidget(scroll_area_, columnWindow, parameters, perforations, zoneTracks,
                                           interpretationZones, surveyData);
  frame->GetBaseScaleView()->SetName(name);
  splitter_->addWidget(frame);
  return frame;
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateWellSketchView(ColumnWindow* columnWindow,
                                                                BaseViewWidgetParameters const* parameters,
                                                                QString const& name, PipeStringData const& pipeStrings,
                                                                QList<WellComponent> const& components,
                                                                DirectionalSurveyData const& surveyData)
{
  auto* frame =
    new WellSketchCombinedViewWidget(scroll_area_, columnWindow, parameters, pipeStrings, components, surveyData);
  frame->GetBaseScaleView()->SetName(name);
  splitter_->addWidget(frame);
  return frame;
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateDeviationView(ColumnWindow* columnWindow,
                                                               BaseViewWidgetParameters const* parameters,
                                                               QString const& name, QList<DepthMarker> const& markersA,
                                                               QList<DepthMarker> const& markersB,
                                                               DirectionalSurveyData const& surveyData)
{
  auto* frame = new DeviationCombinedViewWidget(scroll_area_, columnWindow, parameters, markersA, markersB, surveyData);
  frame->GetBaseScaleView()->SetName(name);
  // A deviation frame's end of horizontal zoom goes straight to the column window's signal.
  connect(frame, &BaseCombinedViewWidget::HorizontalZoomEnd_Signal, columnWindow,
          &ColumnWindow::HorizontalZoomEnd_Signal);
  splitter_->addWidget(frame);
  return frame;
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateDataView(ColumnWindow const* columnWindow, QString const& name,
                                                          BaseViewWidgetParameters const* parameters,
                                                          std::weak_ptr<DepthLogPass const> const& logPass,
                                                          QList<DepthMarker> const& markersA,
                                                          QList<DepthMarker> const& markersB,
                                                          DirectionalSurveyData const& surveyData, bool automatic)
{
  BaseCombinedViewWidget* frame = nullptr;
  // Automatic frames take the log pass; user frames do not. User frames also forward property
  // requests and channels dropped on them.
  if (automatic) {
    frame = new AutomaticCombinedViewWidget(scroll_area_, columnWindow, name, parameters, logPass, markersA, markersB,
                                            surveyData);
  } else {
    auto* user = new UserCombinedViewWidget(scroll_area_, columnWindow, name, parameters, markersA, markersB,
                                            surveyData);
    connect(user, &UserCombinedViewWidget::ShowUserDataViewProperties_Signal, this,
            &ScrollAreaWrapper::ShowUserDataViewProperties_Signal);
    connect(user, &BaseCombinedViewWidget::DataChannelDroppedOnUserDataView_Signal, this,
            &ScrollAreaWrapper::DataChannelDroppedOnUserDataView_Signal);
    frame = user;
  }
  frame->GetBaseScaleView()->SetName(name);
  // Both data frame kinds forward the end of horizontal zoom to the column window, and shift and
  // stretch requests to the wrapper's signals.
  connect(frame, &BaseCombinedViewWidget::HorizontalZoomEnd_Signal, columnWindow,
          &ColumnWindow::HorizontalZoomEnd_Signal);
  connect(frame, &BaseCombinedViewWidget::ApplyShift_Signal, this, &ScrollAreaWrapper::ApplyShift_Signal);
  connect(frame, &BaseCombinedViewWidget::ShiftStarted_Signal, this, &ScrollAreaWrapper::ShiftStarted_Signal);
  connect(frame, &BaseCombinedViewWidget::ApplyStretch_Signal, this, &ScrollAreaWrapper::ApplyStretch_Signal);
  splitter_->addWidget(frame);
  return frame;
}

BaseCombinedViewWidget* ScrollAreaWrapper::CreateImageView(ColumnWindow* columnWindow, QString const& name,
                                                           QString const& colorScaleName,
                                                           BaseViewWidgetParameters const* parameters,
                                                           DepthLogPass const* logPass, QString const& arrayMnemonic,
                                                           QList<DepthMarker> const& markersA,
                                                           QList<DepthMarker> const& markersB,
                                                           DirectionalSurveyData const& surveyData)
{
  auto* frame = new ImageCombinedViewWidget(scroll_area_, columnWindow, name, colorScaleName, parameters, logPass,
                                            arrayMnemonic, markersA, markersB, surveyData);
  splitter_->addWidget(frame);
  return frame;
}

int ScrollAreaWrapper::GetSplitterCount() const
{
  // splitter_ is tested before use, so the count is 0 once the splitter is null.
  return splitter_ ? splitter_->count() : 0;
}

BaseCombinedViewWidget* ScrollAreaWrapper::GetSplitterWidget(int index)
{
  // Both the index being out of range and a widget of another type give null here.
  return splitter_ ? qobject_cast<BaseCombinedViewWidget*>(splitter_->widget(index)) : nullptr;
}

BaseCombinedViewWidget const* ScrollAreaWrapper::GetSplitterWidget(int index) const
{
  return splitter_ ? qobject_cast<BaseCombinedViewWidget const*>(splitter_->widget(index)) : nullptr;
}

QList<int> ScrollAreaWrapper::GetSplitterSizes() const
{
  return splitter_->sizes();
}

void ScrollAreaWrapper::SetSplitterSizes(QList<int> sizes)
{
  splitter_->setSizes(sizes);
}

void ScrollAreaWrapper::InsertSplitterWidget(int index, BaseCombinedViewWidget* frame)
{
  splitter_->insertWidget(index, frame);
}

void ScrollAreaWrapper::AddSplitterWidget(BaseCombinedViewWidget* frame)
{
  splitter_->addWidget(frame);
}

QPointF ScrollAreaWrapper::SplitterMapToGlobal(QPointF const& point) const
{
  return splitter_->mapToGlobal(point);
}

int ScrollAreaWrapper::GetScrollBarValue() const
{
  return scroll_area_->verticalScrollBar()->value();
}

void ScrollAreaWrapper::SetScrollBarRange(int minimum, int maximum)
{
  if (!scroll_area_)
    return;
  QScrollBar* bar = scroll_area_->verticalScrollBar();
  // blockSignals returns the previous state, which is restored afterwards so an outer block stays
  // in effect. Without the block, a range that clamps the value would emit valueChanged.
  bool const wasBlocked = bar->blockSignals(true);
  bar->setRange(minimum, maximum);
  bar->blockSignals(wasBlocked);
}

void ScrollAreaWrapper::SetScrollBarPosition(int position)
{
  if (!scroll_area_)
    return;
  QScrollBar* bar = scroll_area_->verticalScrollBar();
  bool const wasBlocked = bar->blockSignals(true);
  // With signals blocked, moving the slider emits neither valueChanged nor sliderMoved.
  bar->setSliderPosition(position);
  bar->blockSignals(wasBlocked);
}

QSplitter* ScrollAreaWrapper::GetSplitter() const
{
  return splitter_.data();
}

MyAbstractScrollArea* ScrollAreaWrapper::GetScrollArea() const
{
  return scroll_area_.data();
}

int ScrollAreaWrapper::GetWidth() const
{
  // This is the scroll area's width, including its vertical bar.
  return scroll_area_->width();
}

void ScrollAreaWrapper::UpdateViewport()
{
  if (!scroll_area_)
    return;
  scroll_area_->viewport()->update();
}

void ScrollAreaWrapper::AddAddScrollAreaToLayout(QHBoxLayout* layout)
{
  // Adding the scroll area to the caller's layout reparents it to that layout's widget.
  layout->addWidget(scroll_area_);
}

void ScrollAreaWrapper::show()
{
  scroll_area_->show();
}

void ScrollAreaWrapper::hide()
{
  scroll_area_->hide();
}

QList<BaseViewWidget*> ScrollAreaWrapper::FindViewWidgets(QString const& objectName)
{
  QList<BaseViewWidget*> views;
  // Only the frames whose view has exactly this object name are collected; the const overload
  // below matches in the same way.
  for (int i = 0; i < GetSplitterCount(); ++i)
    if (BaseCombinedViewWidget* frame = GetSplitterWidget(i))
      if (frame->GetBaseViewWidget()->objectName() == objectName)
        views.append(frame->GetBaseViewWidget());
  return views;
}

QList<BaseViewWidget const*> ScrollAreaWrapper::FindViewWidgets(QString const& objectName) const
{
  QList<BaseViewWidget const*> views;
  for (int i = 0; i < GetSplitterCount(); ++i)
    if (BaseCombinedViewWidget const* frame = GetSplitterWidget(i))
      if (frame->GetBaseViewWidget()->objectName() == objectName)
        views.append(frame->GetBaseViewWidget());
  return views;
}

// Only frames whose view is a BaseDataView are kept; other tracks are skipped.
QList<BaseDataView*> ScrollAreaWrapper::FindAllBaseDataViews()
{
  QList<BaseDataView*> views;
  for (int i = 0; i < GetSplitterCount(); ++i)
    if (BaseCombinedViewWidget* frame = GetSplitterWidget(i))
      if (auto* view = qobject_cast<BaseDataView*>(frame->GetBaseViewWidget()))
        views.append(view);
  return views;
}

void ScrollAreaWrapper::ResetHorizontalScale_Clicked()
{
  // Automatic, user and deviation data views are found by their object names and then reset one by
  // one.
  for (QString const& kind : {AutomaticDataView::OBJECT_NAME_, UserDataView::OBJECT_NAME_,
                              DeviationDataView::OBJECT_NAME_})
    for (BaseViewWidget* view : FindViewWidgets(kind))
      if (auto* dataView = qobject_cast<BaseDataView*>(view))
        dataView->ResetHorizontalScale_Clicked();
}

void ScrollAreaWrapper::SetSplitterHandleColor(QString const& color)
{
  // The colour string goes into the style sheet as given, so it must be a colour the style sheet
  // accepts.
  splitter_->setStyleSheet(QStringLiteral("QSplitter::handle{background: %1;}").arg(color));
}

ComponentInfoOverlay* ScrollAreaWrapper::AddOverlay(GenericInterval<Depth> const& measuredDepth,
                                                    GenericInterval<Depth> const& verticalDepth,
                                                    QString const& description)
{
  // The overlay is a child of the scroll area, which deletes it with itself; it is not placed in
  // the splitter.
  return new ComponentInfoOverlay(scroll_area_, measuredDepth, verticalDepth, description);
}
