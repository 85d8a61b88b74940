#pragma once

#include "display/column/BaseScaleView.h"

class MFCaliperItem;

// The header of a caliper track: its title over the finger numbers.
class MFCaliperScale : public BaseScaleView
{
  Q_OBJECT

public:
  explicit MFCaliperScale(QWidget* parent);

  void SetNumberOfFingers(int fingers);
  // Switches mouse tracking off on the title label.
  void DisableMouseTracking();
  MFCaliperItem* GetItem() const { return item_; }

public slots:
  // A caliper header has no per-curve lines to update or select.
  void SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters) override;
  void OnSelected(ScaleItem* item) override;

private:
  MFCaliperItem* item_;
};
