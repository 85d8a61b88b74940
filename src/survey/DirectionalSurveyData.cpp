/*
 * Computes a well trajectory from directional survey stations by the minimum-curvature method, and
 * interpolates points between stations. SetSurveyData sorts the stations by measured depth and
 * drops the non-finite ones. GenerateWellTrajectory then accumulates TVD, north and east offsets
 * from the tie-in, one station pair at a time. Afterwards it gives each point a vertical section
 * along the closure azimuth of the last point. InterpolateWellTrajectory walks part of the arc
 * between the two trajectory points around a depth. GenerateIntervalDepthString uses it to add a
 * TVD range to an MD range text.
 */
#include "survey/DirectionalSurveyData.h"

#include "model/core/Corevantis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Degrees of a stored station to radians as the trajectory computes them: the
// quotient in single precision, the product in double, rounded back to float.
float StationRadians(float degrees)
{
  // Example: 30 degrees gives 30/180 = 0.16666667f in float, times pi in double ≈ 0.5235988, then
  // rounded to float.
  float const half = degrees / 180.0f;
  return static_cast<float>(static_cast<double>(half) * kPi);
}

// The same without the final rounding, as the interpolation uses them.
double InterpolationRadians(float degrees)
{
  float const half = degrees / 180.0f;
  return static_cast<double>(half) * kPi;
}

bool IsUsable(DirectionalSurveyItem const& station)
{
  // A station is dropped from the trajectory when its depth, inclination or azimuth is NaN or
  // infinite.
  return std::isfinite(station.md.GetValue_metric()) && std::isfinite(station.inclination)
         && std::isfinite(station.azimuth);
}

struct Direction
{
  double north;
  double east;
  double down;
};

Direction UnitDirection(double inclination, double azimuth)
{
  // North, east and down components of the unit hole direction. Inclination 0 gives (0, 0, 1),
  // straight down.
  return {std::sin(inclination) * std::cos(azimuth), std::sin(inclination) * std::sin(azimuth),
          std::cos(inclination)};
}

}  // namespace

DirectionalSurveyData::DirectionalSurveyData(std::vector<DirectionalSurveyItem> const& stations,
                                             DirectionalSurveyTieInData const& tieIn)
  : tie_in_(tieIn)
{
  SetSurveyData(stations);
}

void DirectionalSurveyData::SetSurveyData(std::vector<DirectionalSurveyItem> const& stations)
{
  stations_ = stations;
  // Ascending measured depth, stations of equal depth in the given order; a
  // station of undefined depth (damaged file) goes last so that the sort always
  // sees a strict weak order.
  std::stable_sort(stations_.begin(), stations_.end(),
                   [](DirectionalSurveyItem const& a, DirectionalSurveyItem const& b) {
                     double const mdA = a.md.GetValue_metric();
                     double const mdB = b.md.GetValue_metric();
                     if (std::isnan(mdA))
                       return false;
                     if (std::isnan(mdB))
                       return true;
                     return mdA < mdB;
                   });
  // A station with a value that is not a number stays in the list but takes no
  // part in the trajectory.
  std::vector<DirectionalSurveyItem> usable;
  usable.reserve(stations_.size());
  // copy_if keeps the sorted order, so the trajectory runs from shallow to deep.
  std::copy_if(stations_.begin(), stations_.end(), std::back_inserter(usable), IsUsable);
  GenerateWellTrajectory(std::move(usable));
}

void DirectionalSurveyData::GenerateWellTrajectory(std::vector<DirectionalSurveyItem> stations)
{
  // With fewer than two usable stations no points are added, and InterpolateWellTrajectory then
  // finds nothing.
  if (stations.size() < 2)
    return;
  trajectory_.reserve(stations.size());
  Depth tvd = tie_in_.tvd;
  Depth north = tie_in_.ns;
  Depth east = tie_in_.ew;
  // The first station sits at the tie-in offsets with no dogleg.
  trajectory_.emplace_back(stations.front(), tvd, north, east, 0.0f, 0.0f);
  for (std::size_t i = 1; i < stations.size(); ++i)
  {
    DeltaValues const delta = CalculateWellTrajectoryItem(stations[i - 1], stations[i]);
    tvd += delta.tvd;
    north += delta.north;
    east += delta.east;
    // Each point carries the dogleg severity of the segment that ends at it.
    trajectory_.emplace_back(stations[i], tvd, north, east, static_cast<float>(delta.dogleg_severity), 0.0f);
  }
  WellTrajectoryItem const& last = trajectory_.back();
  // The vertical section projects each horizontal offset onto the last point's direction. With the
  // last point at north 100 and east 100, the closure is pi/4, and a point at north 100, east 0
  // gets cos(pi/4)·100 ≈ 70.7.
  double const closure = CalculateAzimuth(last.north, last.east);
  for (WellTrajectoryItem& item : trajectory_)
    item.vertical_section = static_cast<float>(CalculateVerticalSection(item.north, item.east, closure));
}

DirectionalSurveyData::DeltaValues DirectionalSurveyData::CalculateWellTrajectoryItem(
  DirectionalSurveyItem const& from, DirectionalSurveyItem const& to)
{
  // CalculateDeltaValues is a const member, so it is called on a temporary default-constructed
  // object. Its body uses only its arguments.
  return DirectionalSurveyData().CalculateDeltaValues(from.md, to.md, StationRadians(from.inclination),
                                                      StationRadians(to.inclination), StationRadians(from.azimuth),
                                                      StationRadians(to.azimuth));
}

DirectionalSurveyData::DeltaValues DirectionalSurveyData::CalculateDeltaValues(Depth const& md1, Depth const& md2,
                                                                               float inclination1,
                                                                               float inclination2, float azimuth1,
                                                                               float azimuth2) const
{
  DeltaValues delta;
  // Two stations at one measured depth: no offset, no curvature.
  if (!(md2.GetValue_metric() > md1.GetValue_metric()))
    return delta;
  double const inc1 = inclination1;
  double const inc2 = inclination2;
  double const azi1 = azimuth1;
  double const azi2 = azimuth2;
  double const beta = CalculateBeta(inc1, inc2, azi1, azi2);
  double const factor = CalculateRatioFactor(md1, md2, beta);
  delta.tvd = Depth(CalculateDeltaTVD(inc1, inc2, factor));
  delta.north = Depth(CalculateDeltaNorth(inc1, inc2, azi1, azi2, factor));
  delta.east = Depth(CalculateDeltaEast(inc1, inc2, azi1, azi2, factor));
  delta.dogleg_severity = CalculateDoglegSeverity(md1, md2, beta);
  return delta;
}

double DirectionalSurveyData::CalculateBeta(double inclination1, double inclination2, double azimuth1,
                                            double azimuth2)
{
  double const a = std::sin((inclination2 - inclination1) / 2.0);
  double const b = std::sin((azimuth2 - azimuth1) / 2.0);
  // s = sin²(ΔI/2) + sinI1·sinI2·sin²(ΔA/2), and the dogleg is 2·asin(√s). Example: from vertical
  // (I1 = 0) to horizontal (I2 = pi/2), s = 0.5 and beta = pi/2, whatever the azimuths.
  double const s = a * a + std::sin(inclination1) * std::sin(inclination2) * b * b;
  // Rounding can carry the sum a hair past 1 (or below 0) for opposite directions.
  return 2.0 * std::asin(std::sqrt(std::clamp(s, 0.0, 1.0)));
}

double DirectionalSurveyData::CalculateRatioFactor(Depth const& md1, Depth const& md2, double beta)
{
  double const course = md2.GetValue_metric() - md1.GetValue_metric();
  // For a straight segment, tan(beta/2)/beta tends to 1/2. Example: 30 m straight down gives
  // factor 15 and ΔTVD = (1 + 1)·15 = 30.
  if (beta == 0.0)
    return course / 2.0;
  return course * std::tan(beta / 2.0) / beta;
}

double DirectionalSurveyData::CalculateDeltaTVD(double inclination1, double inclination2, double factor)
{
  return (std::cos(inclination1) + std::cos(inclination2)) * factor;
}

double DirectionalSurveyData::CalculateDeltaNorth(double inclination1, double inclination2, double azimuth1,
                                                  double azimuth2, double factor)
{
  return (std::sin(inclination1) * std::cos(azimuth1) + std::sin(inclination2) * std::cos(azimuth2)) * factor;
}

double DirectionalSurveyData::CalculateDeltaEast(double inclination1, double inclination2, double azimuth1,
                                                 double azimuth2, double factor)
{
  return (std::sin(inclination1) * std::sin(azimuth1) + std::sin(inclination2) * std::sin(azimuth2)) * factor;
}

double DirectionalSurveyData::CalculateDoglegSeverity(Depth const& md1, Depth const& md2, double beta)
{
  double const course = md2.GetValue_metric() - md1.GetValue_metric();
  if (!(course > 0.0))
    return 0.0;
  // Degrees per 30 metres of course. Example: a 3° dogleg (0.05236 rad) over 30 m gives 3.
  return beta / kPi * 180.0 * 30.0 / course;
}

double DirectionalSurveyData::CalculateAzimuth(Depth const& north, Depth const& east)
{
  double const n = north.GetValue_metric();
  double const e = east.GetValue_metric();
  // The result lies in [0, 2pi), measured from north towards east. For n = 1, e = -1 it is -pi/4 +
  // 2pi = 7pi/4; for n = -1, e = -1 it is pi/4 + pi = 5pi/4; at the origin it is 0.
  if (n > 0.0)
  {
    double const a = std::atan(e / n);
    return e < 0.0 ? a + 2.0 * kPi : a;
  }
  if (n < 0.0)
    return std::atan(e / n) + kPi;
  if (e > 0.0)
    return kPi / 2.0;
  if (e < 0.0)
    return 3.0 * kPi / 2.0;
  return 0.0;
}

double DirectionalSurveyData::CalculateVerticalSection(Depth const& north, Depth const& east, double sectionAzimuth)
{
  double const n = north.GetValue_metric();
  double const e = east.GetValue_metric();
  // Cosine of the angle between the section direction and the point's own azimuth, times its
  // horizontal distance.
  return std::cos(sectionAzimuth - CalculateAzimuth(north, east)) * std::sqrt(n * n + e * e);
}

std::optional<WellTrajectoryItem> DirectionalSurveyData::InterpolateWellTrajectory(Depth const& md) const
{
  if (trajectory_.empty())
    return std::nullopt;
  double const m = md.GetValue_metric();
  double const first = trajectory_.front().station.md.GetValue_metric();
  double const last = trajectory_.back().station.md.GetValue_metric();
  // Depths outside the first and last points, and NaN, give nothing.
  if (!(m >= first && m <= last))
    return std::nullopt;

  auto b = trajectory_.end() - 1;
  // upper_bound finds the first point deeper than md, so the point before it is at or above md. At
  // the last depth upper_bound would return end, so the last point is used directly. Example with
  // points at 100, 200 and 300: md 150 pairs 100 and 200, and md 300 pairs 200 and 300.
  if (m != last)
    b = std::upper_bound(trajectory_.begin(), trajectory_.end(), m,
                         [](double value, WellTrajectoryItem const& item) {
                           return value < item.station.md.GetValue_metric();
                         });
  auto const a = b - 1;
  WellTrajectoryItem const& itemA = *a;
  WellTrajectoryItem const& itemB = *b;
  double const course = itemB.station.md.GetValue_metric() - itemA.station.md.GetValue_metric();
  // Only two points at the same depth reach here. B's point is returned with its vertical section
  // zeroed, as every interpolated point has.
  if (!(course > 0.0))
  {
    WellTrajectoryItem result = itemB;
    result.vertical_section = 0.0f;
    return result;
  }

  double const inc1 = InterpolationRadians(itemA.station.inclination);
  double const inc2 = InterpolationRadians(itemB.station.inclination);
  double const azi1 = InterpolationRadians(itemA.station.azimuth);
  double const azi2 = InterpolationRadians(itemB.station.azimuth);
  double const beta = CalculateBeta(inc1, inc2, azi1, azi2);
  double const d = m - itemA.station.md.GetValue_metric();
  // The part of the dogleg up to md, proportional to distance. With beta 0.1, course 30 and d 15,
  // betaP is 0.05.
  double const betaP = beta * d / course;

  // Direction at md, turned along the arc from A's towards B's.
  Direction const tA = UnitDirection(inc1, azi1);
  Direction const tB = UnitDirection(inc2, azi2);
  Direction t = tA;
  double const sinBeta = std::sin(beta);
  // Spherical interpolation of the direction. With almost no dogleg the direction of A is used
  // unchanged.
  if (sinBeta > 1e-12)
  {
    double const wA = std::sin(beta - betaP) / sinBeta;
    double const wB = std::sin(betaP) / sinBeta;
    t = {wA * tA.north + wB * tB.north, wA * tA.east + wB * tB.east, wA * tA.down + wB * tB.down};
  }
  double const inc = std::acos(std::clamp(t.down, -1.0, 1.0));
  double azi = 0.0;
  // Equal stored azimuths keep A's azimuth exactly. A direction with almost no horizontal part
  // keeps azimuth 0.
  if (itemA.station.azimuth == itemB.station.azimuth)
    azi = azi1;
  else if (std::hypot(t.north, t.east) >= 1e-12)
  {
    azi = std::atan2(t.east, t.north);
    if (azi < 0.0)
      azi += 2.0 * kPi;
  }

  // Position on the arc: the segment formula over the part of the dogleg up to md.
  double const factor = betaP != 0.0 ? d * std::tan(betaP / 2.0) / betaP : d / 2.0;
  Depth const tvd = itemA.tvd + (tA.down + t.down) * factor;
  Depth const north = itemA.north + (tA.north + t.north) * factor;
  Depth const east = itemA.east + (tA.east + t.east) * factor;
  // The severity is that of the whole segment, not of the part up to md.
  float const dls = static_cast<float>(beta / kPi * 180.0 * 30.0 / course);
  return WellTrajectoryItem(DirectionalSurveyItem(md, static_cast<float>(inc * 180.0 / kPi),
                                                  static_cast<float>(azi * 180.0 / kPi)),
                            tvd, north, east, dls, 0.0f);
}

QString SurveyNumberText(double value, int precision)
{
  return Corevantis::UngroupedNumberText(value, 'f', precision);
}

QString DirectionalSurveyData::GenerateIntervalDepthString(GenericInterval<Depth> const& interval) const
{
  QString const& unit = Length::GetSettingsDepthUnit();
  // Both depths are in the settings unit, rounded to whole units.
  QString text = QStringLiteral("     MD[%1 - %2]%3")
                   .arg(SurveyNumberText(interval.top.GetValue_settings_unit(), 0),
                        SurveyNumberText(interval.bottom.GetValue_settings_unit(), 0), unit);
  if (stations_.empty())
    return text;
  // stations_ still holds the dropped stations. A NaN last depth, sorted to the end, makes every
  // inRange test false, so only the MD text is returned.
  double const first = stations_.front().md.GetValue_metric();
  double const last = stations_.back().md.GetValue_metric();
  auto const inRange = [first, last](Depth const& depth) {
    double const md = depth.GetValue_metric();
    return first <= md && md <= last;
  };
  if (!inRange(interval.top) || !inRange(interval.bottom))
    return text;
  // The trajectory can span less than stations_ after filtering, so interpolation can still fail
  // inside that range, leaving the text MD-only.
  std::optional<WellTrajectoryItem> const top = InterpolateWellTrajectory(interval.top);
  std::optional<WellTrajectoryItem> const bottom = InterpolateWellTrajectory(interval.bottom);
  if (!top || !bottom)
    return text;
  text += QStringLiteral("  /  TVD[%1 - %2]%3")
            .arg(SurveyNumberText(top->tvd.GetValue_settings_unit(), 0),
                 SurveyNumberText(bottom->tvd.GetValue_settings_unit(), 0), unit);
  return text;
}
