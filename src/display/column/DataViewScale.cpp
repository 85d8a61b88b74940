/*
 * Implements the header of a curve track. Each SetScale discards the old ScaleItems and builds one
 * per non-null record. It sizes the item area at 20 pixels per item and leaves at least one item
 * selected. A click on an item runs OnSelected, which unmarks all items, marks the clicked one and
 * sends its record to the data view through SetSelectedCurveInfo_Signal.
 */
#include "display/column/DataViewScale.h"

#include "display/column/ScaleItem.h"
#include "display/views/ScaleItemParameters.h"

#include <QVBoxLayout>

DataViewScale::DataViewScale(QWidget* parent) : BaseScaleView(parent)
{
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void DataViewScale::SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters)
{
  // The old items may be inside their own event handler (a click that led here),
  // so they are detached at once and deleted later.
  while (QLayoutItem* entry = item_layout_->takeAt(0)) {
    if (QWidget* widget = entry->widget()) {
      // Disconnecting first keeps a Selected signal from an item that is about to go from reaching
      // OnSelected.
      widget->disconnect(this);
      widget->hide();
      widget->deleteLater();
    }
    // takeAt hands the layout item over to the caller, so it is deleted here; the widget itself
    // goes through deleteLater.
    delete entry;
  }

  std::vector<ScaleItem*> items;
  for (auto const& record : parameters) {
    // Null records are skipped, so there can be fewer items than records.
    if (!record)
      continue;
    auto* item = new ScaleItem(record);
    item_layout_->addWidget(item);
    connect(item, &ScaleItem::Selected, this, &DataViewScale::OnSelected);
    items.push_back(item);
  }

  // For example, three items need 60 pixels. Only a change of height resizes the area and can ask
  // for a new header height.
  int const height = 20 * static_cast<int>(items.size());
  if (item_area_->minimumHeight() != height) {
    item_area_->setMinimumHeight(height);
    QWidget* frame = parentWidget();
    // A frame that exists but is hidden gets no height request; having no parent counts as
    // visible.
    if (!frame || !frame->isHidden())
      emit AdjustHeight_Signal();
  }

  bool anySelected = false;
  for (ScaleItem* item : items)
    anySelected = anySelected || item->GetSelected();
  // With no items, nothing is selected and nothing is emitted.
  if (!anySelected && !items.empty()) {
    items.front()->SetSelected(true);
    emit SetSelectedCurveInfo_Signal(items.front()->GetScaleItemParameters());
  }
}

void DataViewScale::OnSelected(ScaleItem* item)
{
  for (int i = 0; i < item_layout_->count(); ++i) {
    // Widgets in the layout that are not ScaleItems are left alone.
    if (auto* other = qobject_cast<ScaleItem*>(item_layout_->itemAt(i)->widget()))
      other->SetSelected(false);
  }
  item->SetSelected(true);
  emit SetSelectedCurveInfo_Signal(item->GetScaleItemParameters());
}
