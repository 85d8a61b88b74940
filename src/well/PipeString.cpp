/*
 * Builds a pipe string from entered components. It picks nominal diameters, wraps each component
 * as a CalculatedPipeComponent that carries those nominals, stacks the components upward from the
 * set depth, and records the diameter and depth ranges. Depth lookups scan for the first component
 * that holds the depth. Equality compares the entered fields and the cement. The cement fields
 * start as an inverted range (+infinity top, -infinity bottom) until SetOuterCementData is called.
 */
#include "well/PipeString.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An inverted range that any value widens; it is what a string without components keeps.
PipeString::DiameterInterval EmptyDiameterInterval()
{
  return {Diameter(kInf), Diameter(-kInf)};
}

void Widen(PipeString::DiameterInterval& interval, Diameter const& value)
{
  // Two separate tests rather than else-if, so a first value into the inverted range sets both
  // bounds.
  if (value.GetInch() < interval.first.GetInch())
    interval.first = value;
  if (value.GetInch() > interval.second.GetInch())
    interval.second = value;
}

}  // namespace

PipeString::PipeString(QString const& name, Depth const& setDepth, bool isTubing,
                       std::vector<PipeComponent> const& components)
  : name_(name), set_depth_(setDepth), is_tubing_(isTubing), cement_top_(kInf),
    cement_bottom_(-kInf), od_interval_(EmptyDiameterInterval()),
    id_interval_(EmptyDiameterInterval())
{
  // Runs before the empty check, so the nominals are reset even for a string without components.
  FindNominalDiameters(components);
  if (components.empty())
    return;

  components_.reserve(components.size());
  for (PipeComponent const& component : components)
    components_.emplace_back(component, nominal_id_, nominal_od_);

  // Seeds both ranges from the first component, so no infinite bound survives once there is a
  // component.
  od_interval_ = {components_.front().GetNonNullOd(), components_.front().GetNonNullOd()};
  id_interval_ = {components_.front().GetNonNullId(), components_.front().GetNonNullId()};

  // Stack upward from the set depth. Top and bottom are set directly so that each
  // component keeps its entered length.
  double const setMetres = set_depth_.GetValue_metric();
  double stacked = 0.0;
  // Walks from the deepest component upward. Set depth 3000 m with lengths 1000 and 500 (top
  // first) gives the last component 2500..3000 and the first 1500..2500.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it)
  {
    it->bottom_ = Depth(setMetres - stacked);
    stacked += it->length.GetValue_metric();
    it->top_ = Depth(setMetres - stacked);
  }

  for (CalculatedPipeComponent const& component : components_)
  {
    Widen(id_interval_, component.GetNonNullId());
    Widen(od_interval_, component.GetNonNullOd());
  }
  // Spans from the first component's minimum depth to the last one's maximum depth, 1500..3000 in
  // the example above.
  depth_interval_ =
    GenericInterval<Depth>(components_.front().GetMinDepth(), components_.back().GetMaxDepth());
}

void PipeString::FindNominalDiameters(std::vector<PipeComponent> const& components)
{
  nominal_id_ = Diameter();
  nominal_od_ = Diameter();
  // Starting at -1 lets a zero-length component still be chosen, and the strict > keeps the first
  // of equally long ones.
  double longestWithId = -1.0;
  double longestWithOd = -1.0;
  for (PipeComponent const& component : components)
  {
    double const length = component.length.GetValue_metric();
    // ID and OD are picked independently, so they can come from different components.
    if (length > longestWithId && component.id.isValid())
    {
      nominal_id_ = component.id;
      longestWithId = length;
    }
    if (length > longestWithOd && component.od.isValid())
    {
      nominal_od_ = component.od;
      longestWithOd = length;
    }
  }

  // Typical wall thickness of a pipe grows with its size: log10 of the diameter
  // in inches is a fair estimate when only one of the two diameters is known.
  if (!nominal_id_.isValid() && nominal_od_.isValid())
    nominal_id_ = Diameter(nominal_od_.GetInch() - std::log10(nominal_od_.GetInch()));
  else if (!nominal_od_.isValid() && nominal_id_.isValid())
    nominal_od_ = Diameter(nominal_id_.GetInch() + std::log10(nominal_id_.GetInch()));
}

CalculatedPipeComponent const* PipeString::GetComponent(unsigned int index) const
{
  // index is unsigned, so a negative int passed in wraps to a large value and also gets null.
  if (index >= components_.size())
    return nullptr;
  return &components_[index];
}

std::vector<CalculatedPipeComponent>::const_iterator PipeString::FindPipeComponentIterator(Depth const& depth) const
{
  return std::find_if(components_.begin(), components_.end(),
                      [&depth](CalculatedPipeComponent const& component) { return component == depth; });
}

CalculatedPipeComponent const* PipeString::FindComponentAtDepth(Depth const& depth) const
{
  auto const it = FindPipeComponentIterator(depth);
  return it == components_.end() ? nullptr : &*it;
}

int PipeString::FindComponentIndexAtDepth(Depth const& depth) const
{
  auto const it = FindPipeComponentIterator(depth);
  return it == components_.end() ? -1 : static_cast<int>(it - components_.begin());
}

bool PipeString::operator==(Depth const& depth) const
{
  double const d = depth.GetValue_metric();
  // Both ends are included and compared in metres; for a NaN depth both comparisons are false, so
  // it never matches.
  return depth_interval_.top.GetValue_metric() <= d && d <= depth_interval_.bottom.GetValue_metric();
}

void PipeString::SetOuterCementData(Depth const& bottom, Depth const& top,
                                    QString const& description)
{
  cement_bottom_ = bottom;
  cement_top_ = top;
  cement_description_ = description;
}

PipeString::OuterCementData PipeString::GetOuterCementData() const
{
  // Returned in the order description, top, bottom, unlike the setter, which takes bottom first.
  return {cement_description_, cement_top_, cement_bottom_};
}

bool operator==(PipeString const& a, PipeString const& b)
{
  // Scalar fields and the size are checked first; a size mismatch returns before the loop indexes
  // b.
  if (a.set_depth_.GetValue_metric() != b.set_depth_.GetValue_metric() || a.name_ != b.name_
      || a.is_tubing_ != b.is_tubing_ || a.components_.size() != b.components_.size())
    return false;
  for (std::size_t i = 0; i < a.components_.size(); ++i)
    if (!(static_cast<PipeComponent const&>(a.components_[i])
          == static_cast<PipeComponent const&>(b.components_[i])))
      return false;
  // Bounds compare with ==, so two strings never given cement, both with infinite bounds, compare
  // equal here.
  return a.cement_top_.GetValue_metric() == b.cement_top_.GetValue_metric()
         && a.cement_bottom_.GetValue_metric() == b.cement_bottom_.GetValue_metric()
         && a.cement_description_ == b.cement_description_;
}
