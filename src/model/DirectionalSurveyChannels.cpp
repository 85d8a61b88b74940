// The deviation and TVD channels of a directional survey. They are model
// channels, so this part of DirectionalSurveyData lives with the data model,
// which links the survey values (not the other way round).
#include "survey/DirectionalSurveyData.h"

#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "model/core/HeaderRow.h"

#include <cstdint>

// Samples the trajectory every foot in measured depth from the first to the last station, then
// builds a deviation channel and a TVD channel that share one metric depth index built from the
// same samples.
std::pair<std::shared_ptr<StorageDataChannel>, std::shared_ptr<StorageDataChannel>>
DirectionalSurveyData::GenerateWellSurveyStorageDataChannels(DataChannelIdentifier const& deviationId,
                                                             DataChannelIdentifier const& tvdId) const
{
  std::vector<double> depths;
  auto deviation = std::make_shared<std::vector<float>>();
  auto tvd = std::make_shared<std::vector<float>>();
  if (!trajectory_.empty())
  {
    constexpr double step = 0.3048;  // one foot
    double const first = trajectory_.front().station.md.GetValue_metric();
    double const last = trajectory_.back().station.md.GetValue_metric();
    // The sample count is the floored number of whole steps plus one. For example, stations at 100
    // m and 400 m give 984.25 + 1, so 985 samples, the last at 399.92 m. A single station gives
    // one sample.
    auto const count = static_cast<std::uint32_t>((last - first) / step + 1.0);
    depths.reserve(count);
    deviation->reserve(count);
    tvd->reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
      double const md = first + step * i;
      std::optional<WellTrajectoryItem> const item = InterpolateWellTrajectory(Depth(md));
      // A depth that cannot be interpolated is dropped from all three vectors, so depths and
      // values stay aligned.
      if (!item)
        continue;
      depths.push_back(md);
      deviation->push_back(item->station.inclination);
      // TVD is stored as float metres, matching the channel's "m" unit.
      tvd->push_back(static_cast<float>(item->tvd.GetValue_metric()));
    }
  }
  DepthChannel const depth(depths, true);
  auto deviationChannel = std::make_shared<StorageDataChannel>(
    deviation, depth, QStringLiteral("Deviation"),
    HeaderRow(QStringLiteral("DEV"), QStringLiteral("deg"), QString(), QStringLiteral("Deviation survey channel")),
    deviationId);
  auto tvdChannel = std::make_shared<StorageDataChannel>(
    tvd, depth, QStringLiteral("TVD"),
    HeaderRow(QStringLiteral("TVD"), QStringLiteral("m"), QString(), QStringLiteral("TVD channel")), tvdId);
  return {std::move(deviationChannel), std::move(tvdChannel)};
}
