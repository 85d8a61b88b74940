#pragma once

#include "display/column/BaseScaleView.h"

class DepthUnitLabel;

// The header of the depth axis: its title over the depth unit.
class DepthAxisScale : public BaseScaleView
{
  Q_OBJECT

public:
  explicit DepthAxisScale(QWidget* parent);

  // Title in the top row, the unit centred in the bottom row of the header with
  // a separator line along its top edge.
  void RenderScalesToPainter(QPainter& painter, int headerHeight, QColor const& lineColour) override;
  // The title or the unit, whichever is wider.
  int MinimumPrintWidth(QPaintDevice* device) const override;

public slots:
  void SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters) override;
  void OnSelected(ScaleItem* item) override;

signals:
  // The settings depth unit has changed; the unit label repaints.
  void DepthUnitChanged_Signal();

private:
  DepthUnitLabel* unit_label_;
};
