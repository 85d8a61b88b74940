#include "display/column/BaseScaleItem.h"

BaseScaleItem::BaseScaleItem(QWidget* parent) : QWidget(parent) {}
