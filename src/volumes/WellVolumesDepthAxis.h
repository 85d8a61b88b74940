#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QWidget>

// The depth scale beside the well volumes sketch, over the same interval.
class WellVolumesDepthAxis : public QWidget
{
public:
  explicit WellVolumesDepthAxis(GenericInterval<Depth> const& interval);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  GenericInterval<Depth> interval_;
};
