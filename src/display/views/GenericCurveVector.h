#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <optional>
#include <vector>

// A list of curve entries of one kind, kept in order of assignment; the kinds
// say what depth range their entries cover.
template <typename Entry>
class GenericCurveVector
{
public:
  virtual ~GenericCurveVector() = default;

  virtual std::optional<GenericInterval<Depth>> GetDepthInterval() const = 0;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry> const& GetEntries() const { return entries_; }

protected:
  std::vector<Entry> entries_;
};
