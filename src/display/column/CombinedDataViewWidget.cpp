/*
 * Provides the shared behavior of tracks whose view is a BaseDataView. A subclass supplies the
 * view through GetBaseDataView and calls SetUpDataViewFrame once with it. After that, the scale
 * and interval queries here delegate to that view. Scale selection in the header flows to the
 * view. The view's zoom, shift and stretch signals are re-emitted by the frame, and undo and
 * completion notices go to the column window. The context menu is rebuilt on each request; its
 * toggles drive the view and also mark the project.
 */
#include "display/column/CombinedDataViewWidget.h"

#include "display/column/BaseScaleView.h"
#include "display/column/ColumnWindow.h"
#include "display/views/BaseDataView.h"
#include "viewconfig/BaseScaleDialog.h"

#include <QAction>
#include <QMenu>

CombinedDataViewWidget::CombinedDataViewWidget(QWidget* parent) : BaseCombinedViewWidget(parent) {}

void CombinedDataViewWidget::SetUpDataViewFrame(ColumnWindow const* columnWindow, BaseDataView* view)
{
  // header_ is used here, so it must already be set when a subclass calls this.
  connect(header_, &BaseScaleView::SetSelectedCurveInfo_Signal, view, &BaseDataView::SetSelectedScaleCurveInfo);
  // Signal-to-signal connections re-emit the view's notices as the frame's own, so listeners
  // connect to the frame and not to its view.
  connect(view, &BaseDataView::HorizontalZoomEnd_Signal, this, &BaseCombinedViewWidget::HorizontalZoomEnd_Signal);
  connect(view, &BaseDataView::ApplyShift_Signal, this, &BaseCombinedViewWidget::ApplyShift_Signal);
  connect(view, &BaseDataView::ShiftStarted_Signal, this, &BaseCombinedViewWidget::ShiftStarted_Signal);
  connect(view, &BaseDataView::ApplyStretch_Signal, this, &BaseCombinedViewWidget::ApplyStretch_Signal);

  AddHeaderAndView(view);
  SetStretchingSizePolicies(view);

  ConnectSignalsSlots(columnWindow, view);

  connect(view, &BaseDataView::PushUndoObject_Signal, columnWindow, &ColumnWindow::PushUndo);
  connect(view, &BaseDataView::ShiftCompleted_Signal, columnWindow, &ColumnWindow::OnShiftCompleted);
  connect(view, &BaseDataView::DepthStretchCompleted_Signal, columnWindow, &ColumnWindow::OnDepthStretchCompleted);
  connect(view, &BaseDataView::DepthStretchStarted_Signal, columnWindow, &ColumnWindow::OnDepthStretchStarted);
}

std::optional<GenericInterval<Depth>> CombinedDataViewWidget::GetDepthInterval() const
{
  return GetBaseDataView()->GetDepthInterval();
}

std::vector<std::shared_ptr<ScaleItemParameters>> CombinedDataViewWidget::GetScales() const
{
  return GetBaseDataView()->GetScales();
}

// Only each scale's min and max are compared, in order. A change to any other field of a record
// does not emit. A different number of scales always emits because the vectors differ in size.
void CombinedDataViewWidget::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> const& scales)
{
  // Scales given again as they are (OK without an edit) change nothing to save.
  auto intervals = [this] {
    std::vector<std::pair<double, double>> kept;
    for (std::shared_ptr<ScaleItemParameters> const& scale : GetBaseDataView()->GetScales())
      kept.emplace_back(scale->scale.min, scale->scale.max);
    return kept;
  };
  auto const before = intervals();
  GetBaseDataView()->SetScales(scales);
  if (intervals() != before)
    emit SavedStateChanged_Signal();
}

std::vector<Interval> CombinedDataViewWidget::GetMinMaxInVisibleInterval() const
{
  return GetBaseDataView()->GetMinMaxInVisibleInterval();
}

std::vector<Interval> CombinedDataViewWidget::GetMinMaxInInterval(Depth const& from, Depth const& to) const
{
  return GetBaseDataView()->GetMinMaxInInterval(from, to);
}

void CombinedDataViewWidget::ResetScalesToVisibleDepth_Clicked()
{
  GetBaseDataView()->ResetScalesToVisibleDepth_Clicked();
}

void CombinedDataViewWidget::OnShowScaleMenu()
{
  // The dialog takes this track both as its parent and as the track it edits; exec blocks until
  // the dialog closes.
  BaseScaleDialog dialog(this, this);
  dialog.exec();
}

void CombinedDataViewWidget::AddDataViewMenuEntries(QMenu& menu)
{
  BaseDataView* view = GetBaseDataView();
  menu.addAction(QStringLiteral("Horizontal Scales"), this, &CombinedDataViewWidget::OnShowScaleMenu);
  QMenu* markers = menu.addMenu(QStringLiteral("Markers"));
  // The checked state is set before toggled is connected, so building the menu neither changes the
  // view nor marks the project.
  QAction* a = markers->addAction(QStringLiteral("A"));
  a->setCheckable(true);
  a->setChecked(view->GetShowMarkersA());
  connect(a, &QAction::toggled, view, &BaseDataView::SetShowMarkersA);
  QAction* b = markers->addAction(QStringLiteral("B"));
  b->setCheckable(true);
  b->setChecked(view->GetShowMarkersB());
  connect(b, &QAction::toggled, view, &BaseDataView::SetShowMarkersB);
  QAction* baseline = menu.addAction(QStringLiteral("Show Baseline"));
  baseline->setCheckable(true);
  baseline->setChecked(view->GetShowBaseline());
  connect(baseline, &QAction::toggled, view, &BaseDataView::SetShowBaseline);
  // The project file keeps what the track shows.
  for (QAction* shown : {a, b, baseline})
    connect(shown, &QAction::toggled, this, &BaseCombinedViewWidget::SavedStateChanged_Signal);
}

void CombinedDataViewWidget::ShowContextMenu(QPoint const& position)
{
  // position is in the coordinates of the widget that emitted the request, so that widget does the
  // mapping; a direct call without a sender falls back to the data view.
  auto* origin = qobject_cast<QWidget*>(sender());
  if (origin == nullptr)
    origin = GetBaseDataView();
  // The menu lives on the stack: exec blocks until it closes, and its actions and their
  // connections go with it.
  QMenu menu;
  AddDataViewMenuEntries(menu);
  menu.exec(origin->mapToGlobal(position));
  // Repaints the frame after any toggle made in the menu.
  update();
}
