/*
 * Implements the header of the depth-axis track. It has no scale items, only a centered unit label
 * that repaints when the depth unit changes, so SetScale and OnSelected ignore what they get. For
 * printing, it draws the track name and then the unit text in a row at the bottom of the header,
 * with a line above that row.
 */
#include "display/column/DepthAxisScale.h"

#include "display/column/DepthUnitLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

DepthAxisScale::DepthAxisScale(QWidget* parent) : BaseScaleView(parent), unit_label_(new DepthUnitLabel())
{
  unit_label_->setAlignment(Qt::AlignCenter);
  item_layout_->addWidget(unit_label_);
  // qOverload picks the argument-less update() slot, so a unit change just repaints the label.
  connect(this, &DepthAxisScale::DepthUnitChanged_Signal, unit_label_, qOverload<>(&QWidget::update));
}

void DepthAxisScale::SetScale(std::vector<std::shared_ptr<ScaleItemParameters>>) {}

void DepthAxisScale::OnSelected(ScaleItem*) {}

void DepthAxisScale::RenderScalesToPainter(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  RenderScaleNameToPainter(painter);
  QRect const window = painter.window();
  int const rowHeight = window.height();
  QRect viewport = painter.viewport();
  // This moves the drawing origin to the header's bottom row. For example, with a header height of
  // 60 and a window height of 20, the row is shifted down by 40.
  viewport.translate(0, headerHeight - rowHeight);
  painter.setViewport(viewport);
  QRect const row(0, 0, window.width(), rowHeight);
  painter.save();
  painter.setPen(Qt::black);
  painter.drawText(row, Qt::AlignCenter, DepthUnitLabel::UnitText());
  painter.restore();
  // The line is drawn after restore, so it uses lineColour rather than the black text pen. It
  // marks the top edge of the unit row.
  painter.setPen(QPen(lineColour));
  painter.drawLine(0, 0, window.width(), 0);
}

int DepthAxisScale::MinimumPrintWidth(QPaintDevice* device) const
{
  // The width must fit at least the unit text plus 8 pixels of margin.
  return std::max(BaseScaleView::MinimumPrintWidth(device),
                  QFontMetrics(QFont(), device).horizontalAdvance(DepthUnitLabel::UnitText()) + 8);
}
