#include "well/CalculatedPipeComponent.h"

#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

CalculatedPipeComponent::CalculatedPipeComponent() : top_(kInfinity), bottom_(-kInfinity) {}

CalculatedPipeComponent::CalculatedPipeComponent(PipeComponent const& component,
                                                 Diameter const& nominalId,
                                                 Diameter const& nominalOd)
  : PipeComponent(component), nominal_id_(nominalId), nominal_od_(nominalOd), top_(kInfinity),
    bottom_(-kInfinity)
{
}

Diameter CalculatedPipeComponent::GetNonNullId() const
{
  return id.isValid() ? id : nominal_id_;
}

Diameter CalculatedPipeComponent::GetNonNullOd() const
{
  return od.isValid() ? od : nominal_od_;
}

GenericInterval<Depth> CalculatedPipeComponent::GetDepth() const
{
  return GenericInterval<Depth>(top_, bottom_);
}

void CalculatedPipeComponent::SetDepth(GenericInterval<Depth> const& depth)
{
  top_ = depth.top;
  bottom_ = depth.bottom;
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

void CalculatedPipeComponent::SetMinDepth(Depth const& top)
{
  top_ = top;
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

void CalculatedPipeComponent::SetMaxDepth(Depth const& bottom)
{
  bottom_ = bottom;
  length = Length(bottom_.GetValue_metric() - top_.GetValue_metric());
}

bool operator==(CalculatedPipeComponent const& component, Depth const& depth)
{
  double const d = depth.GetValue_metric();
  return component.GetMinDepth().GetValue_metric() <= d
         && d <= component.GetMaxDepth().GetValue_metric();
}
