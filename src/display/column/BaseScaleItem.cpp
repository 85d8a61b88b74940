/*
 * Base of the header rows; by default a row needs no printed width.
 */
#include "display/column/BaseScaleItem.h"

BaseScaleItem::BaseScaleItem(QWidget* parent) : QWidget(parent) {}

int BaseScaleItem::MinimumPrintWidth(QPaintDevice*) const
{
  return 0;
}
