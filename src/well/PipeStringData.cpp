/*
 * Holds the well's pipe strings and answers geometric questions about them: which string or
 * component lies at a depth, which string sits just inside or outside another, which liner hangs
 * in a string, and which chain of components a path downward follows. The list is kept sorted with
 * tubing first and then by nominal ID, so forward scans meet the narrowest strings first and
 * reverse scans the widest. TraceDownwards and TraceOuterPipeDownwards build chains by jumping
 * from string to string. CalculateVolume sums volumes over an interval along such a chain, and
 * CheckForDiameterOverlap reports components whose diameters clash with a neighbour's.
 */
#include "well/PipeStringData.h"

#include "well/NanLastOrder.h"

#include <algorithm>
#include <limits>

namespace {

double M(Depth const& depth)
{
  return depth.GetValue_metric();
}

double Top(PipeString const& string)
{
  return M(string.GetDepthInterval().top);
}

double Bottom(PipeString const& string)
{
  return M(string.GetDepthInterval().bottom);
}

// A chain can only go deeper or into a wider string; this bounds the recursion
// for data that would make it circle (undefined depths read from a damaged file).
constexpr int kMaxTraceLevel = 256;

}  // namespace

void PipeStringData::SetPipeStringVector(std::vector<PipeString> const& strings)
{
  // A stable sort keeps the input order among strings with the same tubing flag and nominal ID.
  strings_ = strings;
  // A null nominal ID (-999.25) sorts first in its group; an undefined one last.
  std::stable_sort(strings_.begin(), strings_.end(), [](PipeString const& a, PipeString const& b) {
    if (a.GetIsTubing() != b.GetIsTubing())
      return a.GetIsTubing();
    return NanLastOrder::Less(a.GetNominalID().GetInch(), b.GetNominalID().GetInch());
  });
}

std::optional<GenericInterval<Depth>> PipeStringData::GetDepthInterval() const
{
  // No strings gives nullopt; if every string is empty, the starting interval is returned
  // unchanged.
  if (strings_.empty())
    return std::nullopt;
  GenericInterval<Depth> interval;
  for (PipeString const& string : strings_)
  {
    // A string without components never had its depth interval set from components, so it is left
    // out.
    if (string.size() == 0)
      continue;
    if (Top(string) < M(interval.top))
      interval.top = string.GetDepthInterval().top;
    if (Bottom(string) > M(interval.bottom))
      interval.bottom = string.GetDepthInterval().bottom;
  }
  return interval;
}

PipeString const* PipeStringData::FindTubing() const
{
  // Tubing sorts first, so this is the tubing string with the smallest nominal ID.
  for (PipeString const& string : strings_)
    if (string.GetIsTubing())
      return &string;
  return nullptr;
}

PipeString const* PipeStringData::FindLargestPipe() const
{
  // The last in sort order: when casing exists, the casing with the largest defined nominal ID (an
  // undefined ID sorts after it).
  return strings_.empty() ? nullptr : &strings_.back();
}

PipeString const* PipeStringData::FindLargestPipeAtDepth(Depth const& depth) const
{
  // The reverse scan meets the widest strings first.
  for (auto it = strings_.rbegin(); it != strings_.rend(); ++it)
    if (*it == depth)
      return &*it;
  return nullptr;
}

PipeString const* PipeStringData::FindInnerPipeAtDepth(Depth const& depth) const
{
  // The forward scan meets tubing first, then the narrowest casing that covers the depth.
  for (PipeString const& string : strings_)
    if (string == depth)
      return &string;
  return nullptr;
}

CalculatedPipeComponent const* PipeStringData::FindInnerPipeComponentAtDepth(Depth const& depth) const
{
  PipeString const* string = FindInnerPipeAtDepth(depth);
  return string ? string->FindComponentAtDepth(depth) : nullptr;
}

CalculatedPipeComponent const* PipeStringData::FindTubingComponentAtDepth(Depth const& depth) const
{
  PipeString const* tubing = FindTubing();
  return tubing ? tubing->FindComponentAtDepth(depth) : nullptr;
}

PipeString const* PipeStringData::FindInsidePipeAtDepth(PipeString const& string, Depth const& depth) const
{
  CalculatedPipeComponent const* own = string.FindComponentAtDepth(depth);
  // Without this component's entered OD there is nothing to test inner strings against.
  if (!own || !own->od.isValid())
    return nullptr;
  double const ownOd = own->od.GetInch();
  double const ownId = own->GetNonNullId().GetInch();
  PipeString const* best = nullptr;
  double bestId = 0.0;
  for (PipeString const& candidate : strings_)
  {
    // A candidate must cover the depth, have a smallest ID below this OD, and not equal this
    // string by PipeString value equality.
    if (!(candidate == depth) || !(candidate.GetIDinterval().first.GetInch() < ownOd) || candidate == string)
      continue;
    CalculatedPipeComponent const* other = candidate.FindComponentAtDepth(depth);
    if (!other)
      continue;
    double const otherId = other->GetNonNullId().GetInch();
    // Only strictly narrower IDs count as inside.
    if (!(otherId < ownId))
      continue;
    // Keeps the widest of the narrower strings, the one directly inside: own ID 8.5 with
    // candidates 6.2 and 4.0 gives 6.2.
    if (!best || otherId > bestId)
    {
      best = &candidate;
      bestId = otherId;
    }
  }
  return best;
}

PipeString const* PipeStringData::FindOutsidePipeAtDepth(PipeString const& string, Depth const& depth) const
{
  CalculatedPipeComponent const* own = string.FindComponentAtDepth(depth);
  if (!own)
    return nullptr;
  // An entered ID that is null (-999.25) lets any real OD pass the filter below.
  double const ownEnteredId = own->id.GetInch();
  double const ownId = own->GetNonNullId().GetInch();
  PipeString const* best = nullptr;
  double bestId = 0.0;
  for (PipeString const& candidate : strings_)
  {
    if (!(candidate == depth) || !(candidate.GetODinterval().second.GetInch() > ownEnteredId)
        || candidate == string)
      continue;
    CalculatedPipeComponent const* other = candidate.FindComponentAtDepth(depth);
    if (!other)
      continue;
    double const otherId = other->GetNonNullId().GetInch();
    if (!(otherId > ownId))
      continue;
    // Keeps the narrowest of the wider strings, the one directly outside: own ID 6.2 with
    // candidates 8.5 and 12.3 gives 8.5.
    if (!best || otherId < bestId)
    {
      best = &candidate;
      bestId = otherId;
    }
  }
  return best;
}

CalculatedPipeComponent const* PipeStringData::FindOutsideComponentAtDepth(PipeString const& string,
                                                                           Depth const& depth) const
{
  PipeString const* outside = FindOutsidePipeAtDepth(string, depth);
  return outside ? outside->FindComponentAtDepth(depth) : nullptr;
}

PipeString const* PipeStringData::FindAttachedLiner(PipeString const& string, Depth const& depth) const
{
  PipeString const* best = nullptr;
  for (PipeString const& candidate : strings_)
  {
    // A liner must be casing and must still reach below the given depth.
    if (candidate.GetIsTubing() || !(M(depth) < Bottom(candidate)))
      continue;
    double const top = Top(candidate);
    // Its top must lie within this string's depth range, ends included.
    if (!(Top(string) <= top && top <= Bottom(string)))
      continue;
    // This string's widest ID must exceed the liner's widest ID.
    if (!(string.GetIDinterval().second.GetInch() > candidate.GetIDinterval().second.GetInch()))
      continue;
    // This string must be the one directly outside the candidate at the candidate's top, meaning
    // the candidate hangs in it.
    PipeString const* outside = FindOutsidePipeAtDepth(candidate, candidate.GetDepthInterval().top);
    if (!outside || !(*outside == string))
      continue;
    // Among qualifying liners the shallowest top wins.
    if (!best || top < Top(*best))
      best = &candidate;
  }
  return best;
}

std::list<CalculatedPipeComponent> PipeStringData::TraceDownwards(PipeString const& string,
                                                                  Depth const& depth) const
{
  return TraceDownwards(string, depth, 0);
}

std::list<CalculatedPipeComponent> PipeStringData::TraceDownwards(PipeString const& string, Depth const& depth,
                                                                  int level) const
{
  std::list<CalculatedPipeComponent> chain;
  // Past the cap an empty tail is returned, so a deep or circular chain simply ends.
  if (level > kMaxTraceLevel)
    return chain;
  PipeString const* liner = FindAttachedLiner(string, depth);
  // The chain stops at the liner top only when it starts above that top; otherwise it runs to this
  // string's bottom.
  bool const stopAtLiner = liner && M(depth) < Top(*liner);
  Depth const stop = stopAtLiner ? liner->GetDepthInterval().top : string.GetDepthInterval().bottom;

  auto it = string.FindPipeComponentIterator(depth);
  if (it == string.ComponentsEnd())
    return chain;
  chain.push_back(*it);
  // The first component is trimmed to start at the trace depth and the last to end at the stop, so
  // the chain covers only the traced range.
  chain.back().SetMinDepth(depth);
  // Takes following components whose top lies above the stop; one starting exactly at the stop is
  // left out.
  for (++it; it != string.ComponentsEnd() && M(it->GetMinDepth()) < M(stop); ++it)
    chain.push_back(*it);
  chain.back().SetMaxDepth(stop);

  std::list<CalculatedPipeComponent> rest;
  // Continues into the liner from its top; otherwise into the string outside at the stop; with
  // neither, the chain ends here.
  if (liner && Top(*liner) > M(depth))
    rest = TraceDownwards(*liner, chain.back().GetMaxDepth(), level + 1);
  else if (PipeString const* outside = FindOutsidePipeAtDepth(string, stop))
    rest = TraceDownwards(*outside, stop, level + 1);
  chain.splice(chain.end(), rest);
  return chain;
}

std::list<CalculatedPipeComponent> PipeStringData::FindInnerComponentsFromTop() const
{
  // Starts from the tubing, or from the shallowest casing string when there is no tubing.
  PipeString const* start = FindTubing();
  if (!start)
  {
    for (PipeString const& string : strings_)
      if (!string.GetIsTubing() && (!start || Top(string) < Top(*start)))
        start = &string;
  }
  if (!start)
    return {};
  return TraceDownwards(*start, start->GetDepthInterval().top);
}

std::list<CalculatedPipeComponent> PipeStringData::Find_A_AnnulusAssembly() const
{
  PipeString const* tubing = FindTubing();
  if (!tubing)
    return {};
  PipeString const* casing = nullptr;
  // The first casing that covers the tubing top, which after sorting is the narrowest such casing.
  for (PipeString const& string : strings_)
    if (!string.GetIsTubing() && string == tubing->GetDepthInterval().top)
    {
      casing = &string;
      break;
    }
  if (!casing)
  {
    for (PipeString const& string : strings_)
      if (!string.GetIsTubing() && (!casing || Top(string) < Top(*casing)))
        casing = &string;
  }
  if (!casing)
    return {};
  // Starts at the deeper of the two tops: tubing from 5 m with a fallback casing from 20 m starts
  // at 20 m.
  Depth const start = Top(*tubing) > Top(*casing) ? tubing->GetDepthInterval().top : casing->GetDepthInterval().top;
  return TraceDownwards(*casing, start);
}

std::list<CalculatedPipeComponent> PipeStringData::FindProductionCasings(Depth const& depth) const
{
  // The first casing covering the depth is the narrowest by nominal ID.
  for (PipeString const& string : strings_)
    if (!string.GetIsTubing() && string == depth)
      return TraceDownwards(string, depth);
  return {};
}

std::list<CalculatedPipeComponent> PipeStringData::FindCompleteTubingAssembly() const
{
  PipeString const* tubing = FindTubing();
  if (!tubing)
    return {};
  std::vector<CalculatedPipeComponent> const components = tubing->GetPipeComponentVector();
  // The whole tubing with its placed depths, not cut off at any liner.
  return std::list<CalculatedPipeComponent>(components.begin(), components.end());
}

std::list<CalculatedPipeComponent> PipeStringData::FindAccessibleTubingAssembly() const
{
  PipeString const* tubing = FindTubing();
  if (!tubing)
    return {};
  PipeString const* liner = FindAttachedLiner(*tubing, tubing->GetDepthInterval().top);
  // A liner found from the tubing top ends the accessible part at that liner's top.
  Depth const stop = liner ? liner->GetDepthInterval().top : tubing->GetDepthInterval().bottom;
  std::list<CalculatedPipeComponent> chain;
  for (int i = 0; i < tubing->size(); ++i)
  {
    chain.push_back(*tubing->GetComponent(static_cast<unsigned int>(i)));
    // Takes components until one ends below the stop and trims it there: stop 2000 m with
    // components ending at 1800 and 2100 gives a last one cut to 2000.
    if (M(chain.back().GetMaxDepth()) > M(stop))
    {
      chain.back().SetMaxDepth(stop);
      break;
    }
  }
  return chain;
}

std::list<CalculatedPipeComponent> PipeStringData::TraceOuterPipeDownwards(GenericInterval<Depth> const& interval) const
{
  std::list<CalculatedPipeComponent> chain;
  double const bottom = M(interval.bottom);
  Depth depth = interval.top;
  PipeString const* string = FindLargestPipeAtDepth(depth);
  // step caps the string-to-string jumps, as kMaxTraceLevel does in TraceDownwards.
  for (int step = 0; string && step <= kMaxTraceLevel; ++step)
  {
    auto it = string->FindPipeComponentIterator(depth);
    if (it == string->ComponentsEnd())
      break;
    for (bool first = true; it != string->ComponentsEnd(); ++it, first = false)
    {
      chain.push_back(*it);
      if (first)
        chain.back().SetMinDepth(depth);
      if (M(chain.back().GetMaxDepth()) > bottom)
      {
        chain.back().SetMaxDepth(interval.bottom);
        return chain;
      }
    }
    depth = chain.back().GetMaxDepth();
    // Looks 0.01 m below the reached bottom, so a string ending exactly there, the current one
    // included, is not picked again.
    string = FindLargestPipeAtDepth(Depth(M(depth) + 0.01));
  }
  // Returns the partial chain when no string continues below, or when the cap is reached.
  return chain;
}

PipeStringData::IntervalVolume PipeStringData::CalculateVolume(std::list<CalculatedPipeComponent> components,
                                                               GenericInterval<Depth> const& interval,
                                                               QString* breakdown)
{
  IntervalVolume result;
  double const top = M(interval.top);
  double const bottom = M(interval.bottom);
  for (CalculatedPipeComponent const& component : components)
  {
    double const componentTop = M(component.GetMinDepth());
    double const componentBottom = M(component.GetMaxDepth());
    // Skips components wholly above the interval and stops at the first one wholly below it, so
    // the list must run top down.
    if (componentBottom <= top)
      continue;
    if (componentTop >= bottom)
      break;
    double const from = std::max(componentTop, top);
    double const to = std::min(componentBottom, bottom);
    // A component wholly inside uses its own volume; otherwise the volume over the clipped length.
    // Component 1000..1200 m with interval 1100..1500 gives 100 m.
    CalculatedPipeComponent::VolumeResult const part =
      (from == componentTop && to == componentBottom) ? component.CalculateVolume()
                                                      : component.CalculateVolume(Depth(to - from));
    result.volume += part.volume;
    if (!part.note.empty())
      result.notes.append(QString::fromStdString(part.note));
    if (breakdown)
      breakdown->append(GenerateDebugString(component, Depth(from), Depth(to), part.volume, result.volume));
    // A component that reaches past the interval bottom is the last one needed.
    if (componentBottom > bottom)
      break;
  }
  return result;
}

QString PipeStringData::GenerateDebugString(PipeComponent const& component, Depth const& from, Depth const& to,
                                            Volume const& volume, Volume const& accumulated)
{
  // Depths are shown in the settings unit, while volumes are always in barrels.
  QString const& unit = Length::GetSettingsDepthUnit();
  return QStringLiteral("Pipe: %1. From: %2 %3 MD,  To: %4 %5 MD,  Volume: %6 bbls,  Accumulated Vol: %7 bbls \n")
    .arg(component.description, from.GetString_settings_unit(2, false), unit, to.GetString_settings_unit(2, false),
         unit, volume.GetVolumeString_bbls(1, false), accumulated.GetVolumeString_bbls(1, false));
}

QString PipeStringData::CheckForDiameterOverlap() const
{
  QStringList messages;
  QString const& unit = Length::GetSettingsDepthUnit();
  for (PipeString const& string : strings_)
  {
    for (int i = 0; i < string.size(); ++i)
    {
      CalculatedPipeComponent const& component = *string.GetComponent(static_cast<unsigned int>(i));
      // Each component is checked only at its top depth.
      Depth const depth = component.GetMinDepth();
      if (PipeString const* inside = FindInsidePipeAtDepth(string, depth))
      {
        CalculatedPipeComponent const* inner = inside->FindComponentAtDepth(depth);
        // An ID not entered counts as -999.25 and so overlaps any real OD; an OD
        // not entered never overlaps.
        if (inner && inner->od.isValid() && component.id.GetInch() < inner->od.GetInch())
          messages.append(QStringLiteral("%1: %2 (ID: %3 ) overlaps with %4(OD: %5 (INSIDE)) at %6 %7")
                            .arg(string.GetName(), component.description, component.id.GetString_inch(2, false),
                                 inner->description, inner->od.GetString_inch(2, false),
                                 depth.GetString_settings_unit(2, false), unit));
      }
      if (PipeString const* outside = FindOutsidePipeAtDepth(string, depth))
      {
        CalculatedPipeComponent const* outer = outside->FindComponentAtDepth(depth);
        // Needs this component's entered OD; the outer component's entered ID is compared as
        // stored.
        if (outer && component.od.isValid() && outer->id.GetInch() < component.od.GetInch())
          messages.append(QStringLiteral("%1: %2 (OD: %3 ) overlaps with %4(ID: %5 (OUTSIDE)) at %6 %7")
                            .arg(string.GetName(), component.description, component.od.GetString_inch(2, false),
                                 outer->description, outer->id.GetString_inch(2, false),
                                 depth.GetString_settings_unit(2, false), unit));
      }
    }
  }
  // An empty string means no overlaps; otherwise the messages are separated by blank lines and
  // followed by a warning.
  if (messages.isEmpty())
    return QString();
  QString report;
  for (QString const& message : messages)
    report += message + QStringLiteral("\n\n");
  report += QStringLiteral("!!!This can affect the Well Sketch and Volume Calculations. Please correct the casing / "
                           "tubing ID/OD in the Well Details dialog.!!!");
  return report;
}
