#pragma once

#include "display/column/BaseScaleItem.h"

#include <memory>

struct ScaleItemParameters;

// One curve's line in a curve-track header: the values at the scale's edges,
// mnemonic and unit in the middle, and the curve's pen beside them. It shares
// the curve's scale record, so scale changes show at the next paint; the record
// also carries the selection mark (drawn bold).
class ScaleItem : public BaseScaleItem
{
  Q_OBJECT

public:
  explicit ScaleItem(std::shared_ptr<ScaleItemParameters> parameters);

  void SetSelected(bool selected);
  bool GetSelected() const;
  std::shared_ptr<ScaleItemParameters> GetScaleItemParameters() const { return parameters_; }

  void DrawScaleItem(QPainter& painter, QColor const& background) override;
  void DrawScaleItem_PDF(QPainter& painter, QColor const& lineColour) override;
  // Both ends, their margins and the name, as DrawScaleItem_PDF needs them.
  int MinimumPrintWidth(QPaintDevice* device) const override;

signals:
  void Selected(ScaleItem* item);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  std::shared_ptr<ScaleItemParameters> parameters_;
};
