#pragma once

#include "display/views/ScaleItemParameters.h"
#include "model/core/Interval.h"

#include <QPen>

#include <memory>

// What depth and time curves share: the scale record (never null, shared by
// copies of the curve) and the value range of the curve's data.
class BaseCurve
{
public:
  BaseCurve();

  QPen GetCurvePen() const { return scale_item_parameters_->pen; }
  QPen SetCurvePen(QPen pen);

  Interval const& GetScale() const { return scale_item_parameters_->scale; }
  void SetScales(Interval const& scale) { scale_item_parameters_->scale = scale; }

  Interval GetValueInterval() const { return value_interval_; }
  std::shared_ptr<ScaleItemParameters> GetScaleItemParameters() const { return scale_item_parameters_; }

  // 0 at the left edge of the scale, 1 at the right edge, not clamped.
  float ConvertValueToPercentage(float value) const;

protected:
  std::shared_ptr<ScaleItemParameters> scale_item_parameters_;
  Interval value_interval_;
};
