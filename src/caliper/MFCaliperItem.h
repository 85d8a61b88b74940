#pragma once

#include "display/column/BaseScaleItem.h"

// The finger numbers 0 ... N - 1 across a caliper track's header.
class MFCaliperItem : public BaseScaleItem
{
  Q_OBJECT

public:
  MFCaliperItem();

  // Stores the number and repaints.
  void SetNumberOfFingers(int fingers);
  int GetNumberOfFingers() const { return fingers_; }

  void DrawScaleItem(QPainter& painter, QColor const& background) override;
  // The printed header row stays white, without numbers.
  void DrawScaleItem_PDF(QPainter& painter, QColor const& lineColour) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int fingers_ = 0;
};
