#include "volumes/MfcVolumeCalculator.h"

#include "caliper/MfcFunctions.h"
#include "model/DepthLogPass.h"

#include <cmath>

MfcVolumeCalculator::MfcVolumeCalculator(DepthLogPass const& pass) : pass_(&pass) {}

std::optional<Volume> MfcVolumeCalculator::CalculateVolumeToDepth(Depth const& depth) const
{
  double const d = depth.GetValue_metric();
  // Comparisons written so that a NaN depth (or pass end) falls outside.
  if (!(d <= pass_->GetMaxDepth().GetValue_metric()) || !(d >= pass_->GetMinDepth().GetValue_metric()))
    return std::nullopt;

  QList<QString> const patterns = MfcFunctions::ContainsMFCData(*pass_);
  if (patterns.isEmpty())
    return std::nullopt;
  std::vector<std::pair<QString, int>> const fingers = MfcFunctions::GetMFCMnemList(pass_, patterns.front());
  if (fingers.empty())
    return std::nullopt;

  std::vector<DepthLogDataChannel const*> channels;
  channels.reserve(fingers.size());
  for (auto const& finger : fingers)
    channels.push_back(pass_->GetDataChannel(finger.second).get());

  std::shared_ptr<std::vector<double> const> const depths = pass_->GetDepth().GetDepthVector_metric().lock();
  double const stepFeet = pass_->GetDepth().GetDepthStep().GetValue_imperial();

  double sum = 0.0;
  if (depths)
  {
    for (std::size_t n = 0; n < depths->size(); ++n)
    {
      // A sample exactly at the depth is taken, and so is one without a depth.
      if ((*depths)[n] > d)
        break;
      for (DepthLogDataChannel const* channel : channels)
      {
        if (n >= channel->size())
          continue;
        float const r = channel->at(n);
        float const square = r * r;
        sum += static_cast<double>(square);
      }
    }
  }

  constexpr double pi = 3.141592653589793;
  constexpr double bblsPerCubicInch = 0.00010307159;
  double const bbls = stepFeet * (pi * sum) * 12.0 / static_cast<double>(fingers.size()) * bblsPerCubicInch;
  return Volume::FROM_BBLS(bbls);
}
