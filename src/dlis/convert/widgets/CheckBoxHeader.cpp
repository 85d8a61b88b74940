/*
 * Draws a header whose section 0 also carries a check box showing the stored state. setIsChecked
 * repaints only on a change. Any press on the header flips the state, repaints and emits it with
 * the owning table, so one slot can serve many tables.
 */
#include "dlis/convert/widgets/CheckBoxHeader.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QTableWidget>

CheckBoxHeader::CheckBoxHeader(Qt::Orientation orientation, QTableWidget* parent) : QHeaderView(orientation, parent) {}

void CheckBoxHeader::setIsChecked(bool value) {
  if (value == checked) return;
  checked = value;
  redrawCheckBox();
}

void CheckBoxHeader::redrawCheckBox() { viewport()->update(); }

void CheckBoxHeader::paintSection(QPainter* painter, QRect const& rect, int logicalIndex) const {
  // Saving and restoring keeps the base painting's pen and brush away from the check box.
  painter->save();
  QHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();
  if (logicalIndex != 0) return;
  QStyleOptionButton option;
  option.rect = QRect(1, 3, 20, 20);
  option.state = QStyle::State_Enabled | QStyle::State_Active | (checked ? QStyle::State_On : QStyle::State_Off);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter);
}

void CheckBoxHeader::mousePressEvent(QMouseEvent*) {
  checked = !checked;
  redrawCheckBox();
  emit checkBoxClicked(checked, qobject_cast<QTableWidget*>(parentWidget()));
}
