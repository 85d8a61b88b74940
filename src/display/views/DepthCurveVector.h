#pragma once

#include "display/views/DepthCurve.h"

#include <QPen>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct USER_DATAVIEW_STRUCT;

// The ordered curves of one curve track. The order is the drawing order, the
// header order and the curve index of the scale records. A channel is held at
// most once. Adding or removing curves may move them, so a curve pointer is valid
// only until the next change of the list.
class DepthCurveVector
{
public:
  // (true, new curve) when the channel was added with the pen; (false, the
  // existing curve) when the list holds it already; (false, null) when the
  // channel no longer exists.
  std::pair<bool, DepthCurve*> AssignDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                 QPen const& pen);
  // Erases the curves of exactly that channel.
  void RemoveDataChannel(DataChannelIdentifier const& identifier);
  // Erases every curve that depends on the identifier (-1 and empty parts match
  // anything); true when any was erased.
  bool DeleteDependencies(DataChannelIdentifier const& identifier);

  // (smallest first depth, largest last depth) of all curves; none when empty.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const;
  // Union of the curves' value ranges; empty for an empty list.
  Interval GetMinMaxValue() const;

  void ProcessAllCurves();
  void ClearAllProcessedCurves();

  // The curves' channel identifiers in list order.
  std::vector<DataChannelIdentifier> WriteState() const;
  // Adds the i-th channel with the pen of the record's i-th scale for each saved
  // identifier; std::out_of_range when either list is shorter than the
  // identifiers (the curves added so far stay).
  void RestoreState(USER_DATAVIEW_STRUCT const& record, std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels);

  std::vector<DepthCurve>& GetCurves() { return curves_; }
  std::vector<DepthCurve> const& GetCurves() const { return curves_; }
  std::size_t size() const { return curves_.size(); }
  bool empty() const { return curves_.empty(); }

private:
  std::vector<DepthCurve> curves_;
};
