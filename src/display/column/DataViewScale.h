#pragma once

#include "display/column/BaseScaleView.h"

// The header of a curve track: one ScaleItem per curve. The selection mark
// lives in the shared scale records, so it survives a rebuild of the items.
class DataViewScale : public BaseScaleView
{
  Q_OBJECT

public:
  explicit DataViewScale(QWidget* parent);

public slots:
  // Replaces the items with one per record; selects the first item when no
  // record is marked selected.
  void SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters) override;
  // Moves the selection mark to the item and reports its record.
  void OnSelected(ScaleItem* item) override;
};
