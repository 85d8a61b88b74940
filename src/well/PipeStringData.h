#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/Volume.h"
#include "well/CalculatedPipeComponent.h"
#include "well/PipeString.h"

#include <QString>
#include <QStringList>

#include <list>
#include <optional>
#include <vector>

// All pipe strings of the well in the stored order: every tubing string before
// every casing, each group by ascending nominal ID. Wherever two strings could
// stand at the same depth, the earlier one is the inner one.
//
// A casing is any string that is not tubing (casings and liners alike). The
// queries answer which string lies inside or outside another, which liner hangs
// in a string, and which chain of placed components forms a bore or an annulus
// wall. Chains are copies, top first, cut to the depths they cover.
class PipeStringData
{
public:
  // The total of an interval volume sum with the notes about substituted IDs.
  struct IntervalVolume
  {
    Volume volume;
    QStringList notes;
  };

  PipeStringData() = default;

  // Stores a copy of the strings, sorted into the stored order (strings with the
  // same flag and nominal ID in no particular order).
  void SetPipeStringVector(std::vector<PipeString> const& strings);
  std::vector<PipeString> const& GetPipeStringVector() const { return strings_; }
  // Empty without strings; else (smallest top, largest bottom) over the strings
  // that have components.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const;

  // Single strings and components; null when nothing qualifies.
  PipeString const* FindTubing() const;
  PipeString const* FindLargestPipe() const;
  PipeString const* FindLargestPipeAtDepth(Depth const& depth) const;
  PipeString const* FindInnerPipeAtDepth(Depth const& depth) const;
  CalculatedPipeComponent const* FindInnerPipeComponentAtDepth(Depth const& depth) const;
  // Looks at the first tubing string only.
  CalculatedPipeComponent const* FindTubingComponentAtDepth(Depth const& depth) const;
  PipeString const* FindInsidePipeAtDepth(PipeString const& string, Depth const& depth) const;
  PipeString const* FindOutsidePipeAtDepth(PipeString const& string, Depth const& depth) const;
  CalculatedPipeComponent const* FindOutsideComponentAtDepth(PipeString const& string, Depth const& depth) const;
  // The liner hung inside the string below the depth.
  PipeString const* FindAttachedLiner(PipeString const& string, Depth const& depth) const;

  // Assemblies: copies of placed components, top first.
  std::list<CalculatedPipeComponent> TraceDownwards(PipeString const& string, Depth const& depth) const;
  std::list<CalculatedPipeComponent> FindInnerComponentsFromTop() const;
  std::list<CalculatedPipeComponent> Find_A_AnnulusAssembly() const;
  std::list<CalculatedPipeComponent> FindProductionCasings(Depth const& depth) const;
  std::list<CalculatedPipeComponent> FindCompleteTubingAssembly() const;
  std::list<CalculatedPipeComponent> FindAccessibleTubingAssembly() const;
  std::list<CalculatedPipeComponent> TraceOuterPipeDownwards(GenericInterval<Depth> const& interval) const;

  // Inner volume of a chain (top first, contiguous) within the interval, with
  // the notes of substituted IDs; a breakdown line per counted component is
  // appended to `breakdown` when it is not null. Lets std::invalid_argument of
  // a component without any ID pass.
  static IntervalVolume CalculateVolume(std::list<CalculatedPipeComponent> components,
                                        GenericInterval<Depth> const& interval, QString* breakdown);
  // One line of the breakdown, ending with " \n".
  static QString GenerateDebugString(PipeComponent const& component, Depth const& from, Depth const& to,
                                     Volume const& volume, Volume const& accumulated);
  // A readable report of places where an inner OD exceeds the ID around it;
  // empty when there is none. Diameters not entered take no part.
  QString CheckForDiameterOverlap() const;

private:
  std::list<CalculatedPipeComponent> TraceDownwards(PipeString const& string, Depth const& depth,
                                                    int level) const;

  std::vector<PipeString> strings_;
};
