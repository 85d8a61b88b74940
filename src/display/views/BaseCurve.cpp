/*
 * Keeps a curve's pen and scale in one shared record, so every holder of that record sees the
 * curve's changes.
 */
#include "display/views/BaseCurve.h"

BaseCurve::BaseCurve() : scale_item_parameters_(std::make_shared<ScaleItemParameters>())
{
  scale_item_parameters_->scale = value_interval_;
}

QPen BaseCurve::SetCurvePen(QPen pen)
{
  scale_item_parameters_->pen = pen;
  return pen;
}

float BaseCurve::ConvertValueToPercentage(float value) const
{
  Interval const& scale = scale_item_parameters_->scale;
  // With the scale [0, 50], a value of 25 gives 0.5 and a value of 75 gives 1.5.
  return static_cast<float>((static_cast<double>(value) - scale.min) / (scale.max - scale.min));
}
