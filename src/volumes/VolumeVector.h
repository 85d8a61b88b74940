#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/Volume.h"

#include <QList>
#include <QString>

#include <list>
#include <optional>
#include <utility>
#include <vector>

class CalculatedPipeComponent;

// The capacity profile of one fluid path: depth segments from the top down,
// each with the fluid volume it holds (spread evenly over its length). Depths
// are measured depths in metres, volumes cubic metres. Lookups outside the
// profile's interval throw std::runtime_error.
class VolumeVector
{
public:
  // An empty profile: its interval is (+infinity, -infinity).
  VolumeVector() = default;
  // The inside of one string, one segment per component.
  VolumeVector(std::list<CalculatedPipeComponent> const& components, QList<QString>& messages);
  // The inside of the first list's components followed by the second's.
  VolumeVector(std::list<CalculatedPipeComponent> const& first,
               std::list<CalculatedPipeComponent> const& second, QList<QString>& messages);
  // The annulus between the outside of the inner string and the inside of the
  // outer string, from their common top down to the depth limit at most.
  VolumeVector(std::list<CalculatedPipeComponent> const& inner,
               std::list<CalculatedPipeComponent> const& outer, Depth const& depthLimit,
               QList<QString>& messages);

  // Volume from the top down to the depth (both ends of the profile included).
  Volume CalculateVolume(Depth const& to_depth) const;
  // Volume between the interval's first and second depth.
  Volume CalculateVolume(GenericInterval<Depth> const& interval) const;
  // Depth at which a volume filled in from the top ends; the bottom when the
  // profile holds less; NaN for an empty profile.
  Depth CalculateDepth(Volume const& volume) const;
  // Depth up to which a volume counted upward from bottom_depth reaches; the
  // top when less lies above. bottom_depth must lie in (top, bottom].
  Depth CalculateTopDepth(Depth const& bottom_depth, Volume const& volume) const;
  // (first segment's top, last segment's bottom); (+inf, -inf) when empty.
  GenericInterval<Depth> GetTotalDepthInterval() const;

  bool IsEmpty() const { return segments_.empty(); }
  std::vector<std::pair<GenericInterval<Depth>, Volume>> const& GetSegments() const { return segments_; }

private:
  static GenericInterval<Depth> CalculateCommonAnnulusInterval(std::list<CalculatedPipeComponent> inner,
                                                               std::list<CalculatedPipeComponent> outer,
                                                               Depth const& depthLimit);
  static std::optional<Depth> ProcessVolumeAccumulation(Volume& accumulated, Volume const& segmentVolume,
                                                        Volume const& added,
                                                        GenericInterval<Depth> const& segment,
                                                        Volume const& target);

  std::vector<std::pair<GenericInterval<Depth>, Volume>> segments_;
};
