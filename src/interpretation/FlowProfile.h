#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/HeaderRow.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class BaseDepthDataChannel;
class DepthChannel;
class StorageDataChannel;
class Zone;

// The steps of an interpretation that need no formula: velocity samples over
// several passes, zone flows, the flow differences between zones, and the
// profile and per-perforation channels.
namespace interpretation
{
using DepthInterval = GenericInterval<Depth>;

// The interval with top and bottom exchanged when top lies below bottom.
DepthInterval Ordered(DepthInterval const& interval);
// Zones with ordered ends, sorted by top, then bottom.
QList<Zone> SortedZones(QList<Zone> zones);

// Whether the interval lies inside the channel's first and last depth (false
// for a non-finite bound).
bool IntervalInsideChannel(BaseDepthDataChannel const& channel, DepthInterval const& interval);

// Calibration point of one pass over one zone: (line speed in ft/min, spinner);
// false when the zone does not lie inside both channels or an average is not finite.
bool ZoneAveragePoint(BaseDepthDataChannel const& spinner, BaseDepthDataChannel const& lineSpeed,
                      DepthInterval const& zone, float factor, std::pair<float, float>& point);

struct SlopeThreshold
{
  float slopePos = 0.0f;
  float thresholdPos = 0.0f;
  float slopeNeg = 0.0f;
  float thresholdNeg = 0.0f;
};

// Evaluates the flow-velocity formula for (spinner, SLOPE, cable_speed, THRESHOLD).
using VelocityFormula = std::function<double(double spinner, double slope, double cableSpeed, double threshold)>;

// One velocity sample: the mean over the passes whose spinner and cable speed
// are both finite; NaN when none has them. A zero slope of the branch met
// throws std::invalid_argument.
float FlowVelocitySample(std::vector<std::pair<float, float>> const& spinnerAndCable, SlopeThreshold const& calibration,
                         VelocityFormula const& formula);

// The mean of the finite readings (summed in double); NaN when none is finite.
float MeanOfReadings(std::vector<float> const& readings);

// Mean flow over each zone; 0 for a zone outside the channel.
QList<float> FlowPerZone(BaseDepthDataChannel const& flowRate, QList<Zone> const& sortedZones);

// Intervals and flow values between neighbouring zones, placed on the
// perforations in the gaps where they lie inside them.
std::pair<QList<DepthInterval>, QList<float>> FlowDifferenceBetweenZones(QList<float> const& zoneFlows,
                                                                         QList<DepthInterval> const& zoneIntervals,
                                                                         QList<Zone> const& perforations);

// Zone values over the zones with linear ramps between neighbours, 0 outside.
std::shared_ptr<StorageDataChannel> GenerateProcessedFlowChannel(QString const& name, HeaderRow const& header,
                                                                 DepthChannel const& depth,
                                                                 QList<DepthInterval> const& intervals,
                                                                 QList<float> const& values);
// Values over their intervals (at least one sample each), 0 elsewhere.
std::shared_ptr<StorageDataChannel> GeneratePerZoneChannel(QString const& name, HeaderRow const& header,
                                                           DepthChannel const& depth,
                                                           QList<DepthInterval> const& intervals,
                                                           QList<float> const& values);
} // namespace interpretation
