/*
 * Builds the user track from a scale header and a UserDataView, and forwards channels dropped on
 * the view. It opens the same context menu from both the view and the header, and choosing
 * Properties emits the track's name.
 */
#include "display/column/UserCombinedViewWidget.h"

#include "display/column/DataViewScale.h"
#include "display/views/UserDataView.h"

#include <QAbstractScrollArea>
#include <QMenu>

UserCombinedViewWidget::UserCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                                               QString const& name, BaseViewWidgetParameters const* parameters,
                                               QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                               DirectionalSurveyData const& surveyData)
  : IntermediateCombinedViewWidget(scrollArea)
{
  header_ = new DataViewScale(this);
  view_ = new UserDataView(this, name, parameters, markersA, markersB, surveyData);
  InitializeIntermediateCVW(columnWindow, view_);
  // Signal-to-signal connection: the drop is re-emitted from this frame with the same track name
  // and channel.
  connect(view_, &UserDataView::DataChannelDroppedOnUserDataView_Signal, this,
          &BaseCombinedViewWidget::DataChannelDroppedOnUserDataView_Signal);
  connect(view_, &QWidget::customContextMenuRequested, this, &UserCombinedViewWidget::ShowContextMenu);
  connect(header_, &QWidget::customContextMenuRequested, this, &UserCombinedViewWidget::ShowContextMenu);
}

BaseViewWidget* UserCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* UserCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

BaseDataView const* UserCombinedViewWidget::GetBaseDataView() const
{
  return view_;
}

BaseDataView* UserCombinedViewWidget::GetBaseDataView()
{
  return view_;
}

void UserCombinedViewWidget::OnShowPropertiesMenu()
{
  emit ShowUserDataViewProperties_Signal(view_->GetName());
}

void UserCombinedViewWidget::ShowContextMenu(QPoint const& position)
{
  // The menu is placed relative to whichever widget asked for it, header or view. A direct call
  // with no widget sender falls back to the view.
  auto* origin = qobject_cast<QWidget*>(sender());
  if (origin == nullptr)
    origin = view_;
  QMenu menu;
  connect(menu.addAction(QStringLiteral("Properties")), &QAction::triggered, this,
          &UserCombinedViewWidget::OnShowPropertiesMenu);
  menu.addSeparator();
  AddDataViewMenuEntries(menu);
  // exec blocks until the menu closes. The frame then repaints, since a chosen entry may have
  // changed it.
  menu.exec(origin->mapToGlobal(position));
  update();
}
