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
  // A pass of one depth has no spacing: the step exception goes to the caller.
  double const step = pass_->GetDepth().GetDepthStep().GetValue_metric();

  // Each sample stands for the depth from itself down to the next sample (the
  // last one for the spacing above it), so the volume follows the samples' own
  // spacing; on an evenly spaced pass every sample stands for one step.
  double sum = 0.0;
  if (depths)
  {
    std::size_t const count = depths->size();
    for (std::size_t n = 0; n < count; ++n)
    {
      // A sample exactly at the depth is taken, and so is one without a depth.
      if ((*depths)[n] > d)
        break;
      double area = 0.0;
      for (DepthLogDataChannel const* channel : channels)
      {
        if (n >= channel->size())
          continue;
        float const r = channel->at(n);
        float const square = r * r;
        area += static_cast<double>(square);
      }
      double spacing = n + 1 < count ? (*depths)[n + 1] - (*depths)[n] : (*depths)[n] - (*depths)[n - 1];
      if (!std::isfinite(spacing))
        spacing = step;
      sum += Length(spacing).GetValue_imperial() * area;
    }
  }

  constexpr double pi = 3.141592653589793;
  constexpr double bblsPerCubicInch = 0.00010307159;
  double const bbls = (pi * sum) * 12.0 / static_cast<double>(fingers.size()) * bblsPerCubicInch;
  return Volume::FROM_BBLS(bbls);
}
