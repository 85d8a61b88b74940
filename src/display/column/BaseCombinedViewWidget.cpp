/*
 * Implements the behaviour shared by every track frame. Most public methods forward to the view
 * that the pure virtual GetBaseViewWidget returns, so a subclass must have its view in place
 * before any of them is called. The protected helpers stack, wire and size header_, and they use
 * it unchecked, so a subclass sets header_ before calling them. RenderScales also relies on it,
 * and only MinimumPrintWidth copes with a null header.
 */
#include "display/column/BaseCombinedViewWidget.h"

#include "display/column/BaseScaleView.h"
#include "display/column/ColumnWindow.h"
#include "display/views/BaseViewWidget.h"

#include <QVBoxLayout>

QString const BaseCombinedViewWidget::OBJECT_NAME_ = QStringLiteral("COMBINED_VIEW_WIDGET_OBJECT_NAME");

BaseCombinedViewWidget::BaseCombinedViewWidget(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
  // Every frame, of any kind, carries the same object name.
  setObjectName(OBJECT_NAME_);
  // No margins or spacing, so header and view fill the frame edge to edge.
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
}

std::optional<GenericInterval<Depth>> BaseCombinedViewWidget::GetDepthInterval() const
{
  // By default a track has no data, so it has no interval.
  return std::nullopt;
}

void BaseCombinedViewWidget::RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  header_->RenderScalesToPainter(painter, headerHeight, lineColour);
}

int BaseCombinedViewWidget::MinimumPrintWidth(QPaintDevice* device, GenericInterval<Depth> const&, int, int) const
{
  // A frame without a header claims no printed width; the body arguments play no part in this
  // default.
  return header_ ? header_->MinimumPrintWidth(device) : 0;
}

QString BaseCombinedViewWidget::GetBaseViewWidgetName() const
{
  // This and the forwarders below need GetBaseViewWidget to return a view.
  return GetBaseViewWidget()->GetName();
}

QString BaseCombinedViewWidget::GetBaseViewWidgetObjectName() const
{
  return GetBaseViewWidget()->objectName();
}

void BaseCombinedViewWidget::RemoveCursor()
{
  GetBaseViewWidget()->RemoveCursor();
}

void BaseCombinedViewWidget::MoveCursor(int row)
{
  GetBaseViewWidget()->MoveCursor(row);
}

void BaseCombinedViewWidget::VerticalSelectionBegin(int row)
{
  GetBaseViewWidget()->VerticalSelectionBegin(row);
}

void BaseCombinedViewWidget::VerticalSelectionEnd()
{
  GetBaseViewWidget()->VerticalSelectionEnd();
}

void BaseCombinedViewWidget::ForceRedraw()
{
  GetBaseViewWidget()->ForceRedraw();
}

QSize BaseCombinedViewWidget::sizeHint() const
{
  return QSize(50, 50);
}

void BaseCombinedViewWidget::OnMoveViewWidget(QPointF const& globalPosition)
{
  emit MoveViewWidget_Signal(this, globalPosition);
}

void BaseCombinedViewWidget::MoveButtonReleased(int globalY)
{
  // Example: top at global y 300 and height 200. A release at 250 or 520 hides the frame, while
  // one from 300 to 500 inclusive leaves it.
  int const top = mapToGlobal(QPoint(0, 0)).y();
  if (globalY < top || globalY > top + height()) {
    hide();
    // A hidden track is part of the saved state, so the change is reported.
    emit SavedStateChanged_Signal();
  }
}

void BaseCombinedViewWidget::ConnectSignalsSlots(ColumnWindow const* columnWindow, BaseViewWidget* view)
{
  connect(view, &BaseViewWidget::SetScaleName_Signal, header_, &BaseScaleView::SetName);
  connect(view, &BaseViewWidget::SetScale_Signal, header_, &BaseScaleView::SetScale);
  connect(header_, &BaseScaleView::MoveViewWidget_Signal, this, &BaseCombinedViewWidget::OnMoveViewWidget);
  // The frame adds itself to the header's drag report before the column window receives it.
  connect(this, &BaseCombinedViewWidget::MoveViewWidget_Signal, columnWindow, &ColumnWindow::OnMoveViewWidget);
  connect(this, &BaseCombinedViewWidget::SavedStateChanged_Signal, columnWindow,
          &ColumnWindow::SavedStateChanged_Signal);
  connect(header_, &BaseScaleView::MoveButtonReleased_Signal, this, &BaseCombinedViewWidget::MoveButtonReleased);
  connect(view, &BaseViewWidget::VerticalSelectionBegin_Signal, columnWindow, &ColumnWindow::OnVerticalSelectionBegin);
  connect(view, &BaseViewWidget::VerticalSelectionEnd_Signal, columnWindow, &ColumnWindow::OnVerticalSelectionEnd);
  connect(view, &BaseViewWidget::MouseLeave_Signal, columnWindow, &ColumnWindow::RemoveCursors);
  connect(view, &BaseViewWidget::MouseMove_Signal, columnWindow, &ColumnWindow::MoveCursors);
  connect(header_, &BaseScaleView::AdjustHeight_Signal, columnWindow, &ColumnWindow::OnScaleHeightChanged);
  connect(view, &BaseViewWidget::VisibleHeightChanged_Signal, columnWindow, &ColumnWindow::OnVisibleHeightChanged);
  connect(view, &BaseViewWidget::VisibilityChanged_Signal, columnWindow, &ColumnWindow::OnVisibleWidgetsChanged);
}

void BaseCombinedViewWidget::AddHeaderAndView(QWidget* view)
{
  // Adding the header first puts it above the view.
  layout_->addWidget(header_);
  layout_->addWidget(view);
}

void BaseCombinedViewWidget::SetStretchingSizePolicies(QWidget* view)
{
  QSizePolicy framePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(1);
  setSizePolicy(framePolicy);
  QSizePolicy viewPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  viewPolicy.setHorizontalStretch(1);
  viewPolicy.setVerticalStretch(1);
  view->setSizePolicy(viewPolicy);
  // With a fixed height and no vertical stretch, the header never takes spare height, so all of it
  // goes to the view.
  QSizePolicy headerPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  headerPolicy.setHorizontalStretch(1);
  headerPolicy.setVerticalStretch(0);
  header_->setSizePolicy(headerPolicy);
}

void BaseCombinedViewWidget::SetNarrowHeaderSizePolicy()
{
  // Zero stretch means the header grows only when nothing else claims the space.
  QSizePolicy headerPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  headerPolicy.setHorizontalStretch(0);
  headerPolicy.setVerticalStretch(0);
  header_->setSizePolicy(headerPolicy);
}
