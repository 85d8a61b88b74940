#include "display/column/CombinedDataViewWidget.h"

#include "display/views/BaseDataView.h"
#include "viewconfig/BaseScaleDialog.h"

#include <QAction>
#include <QMenu>

CombinedDataViewWidget::CombinedDataViewWidget(QWidget* parent) : BaseCombinedViewWidget(parent) {}

std::optional<GenericInterval<Depth>> CombinedDataViewWidget::GetDepthInterval() const
{
  return GetBaseDataView()->GetDepthInterval();
}

std::vector<std::shared_ptr<ScaleItemParameters>> CombinedDataViewWidget::GetScales() const
{
  return GetBaseDataView()->GetScales();
}

void CombinedDataViewWidget::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> const& scales)
{
  GetBaseDataView()->SetScales(scales);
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
  BaseScaleDialog dialog(this, this);
  dialog.exec();
}

void CombinedDataViewWidget::AddDataViewMenuEntries(QMenu& menu)
{
  BaseDataView* view = GetBaseDataView();
  menu.addAction(QStringLiteral("Horizontal Scales"), this, &CombinedDataViewWidget::OnShowScaleMenu);
  QMenu* markers = menu.addMenu(QStringLiteral("Markers"));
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
}

void CombinedDataViewWidget::ShowContextMenu(QPoint const& position)
{
  auto* origin = qobject_cast<QWidget*>(sender());
  if (origin == nullptr)
    origin = GetBaseDataView();
  QMenu menu;
  AddDataViewMenuEntries(menu);
  menu.exec(origin->mapToGlobal(position));
  update();
}
