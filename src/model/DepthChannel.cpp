#include "model/DepthChannel.h"

#include "model/core/SettingsSingleton.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
constexpr double kFeetToMetres = 0.30480000376701355;
constexpr double kMetresToFeet = 3.2808398544653277;
}  // namespace

DepthChannel::DepthChannel(std::vector<double> const& rawDepths, bool nativeIsMetric)
  : raw_(rawDepths), nativeIsMetric_(nativeIsMetric), shift_(0.0), stretch_(1.0)
{
  RecalculateDepth();
}

DepthChannel::DepthChannel(bool nativeIsMetric, Depth const& shift, float stretch,
                           std::vector<double>& rawDepths)
  : raw_(std::move(rawDepths)), nativeIsMetric_(nativeIsMetric), shift_(shift), stretch_(stretch)
{
  rawDepths.clear();
  RecalculateDepth();
}

namespace {
DepthChannel const& Require(std::shared_ptr<DepthChannel const> const& channel)
{
  if (!channel)
    throw std::bad_weak_ptr();
  return *channel;
}
}  // namespace

DepthChannel::DepthChannel(std::shared_ptr<DepthChannel const> other)
  : raw_(Require(other).raw_),
    nativeIsMetric_(other->nativeIsMetric_),
    shift_(other->shift_),
    stretch_(other->stretch_)
{
  RecalculateDepth();
}

std::weak_ptr<std::vector<double> const> DepthChannel::GetDepthVector_metric() const
{
  return metric_;
}

std::weak_ptr<std::vector<double> const> DepthChannel::GetDepthVector_imperial() const
{
  return imperial_;
}

std::weak_ptr<std::vector<double> const> DepthChannel::GetDepthVector_settings_unit() const
{
  if (SettingsSingleton::Instance()->IsMetricDepth())
    return metric_;
  return imperial_;
}

Depth DepthChannel::GetMinDepth() const
{
  if (metric_->empty())
    return Depth(std::numeric_limits<double>::quiet_NaN());
  return Depth(metric_->front());
}

Depth DepthChannel::GetMaxDepth() const
{
  if (metric_->empty())
    return Depth(std::numeric_limits<double>::quiet_NaN());
  return Depth(metric_->back());
}

GenericInterval<Depth> DepthChannel::GetDepthInterval() const
{
  if (metric_->empty())
    return GenericInterval<Depth>();
  return GenericInterval<Depth>(Depth(metric_->front()), Depth(metric_->back()));
}

Depth DepthChannel::GetDepthStep() const
{
  if (metric_->size() < 2)
    throw std::invalid_argument("Depth DepthChannel::GetDepthStep() const"
                                "Exception thrown: Depth vector to short to determine \"step\"");
  return Depth((metric_->back() - metric_->front()) / static_cast<double>(metric_->size() - 1));
}

std::uint64_t DepthChannel::GetIndexAtDepth(Depth const& depth) const
{
  double const d = depth.GetValue_metric();
  std::vector<double> const& m = *metric_;
  // No index, or the depth of an index of one depth: no pair of samples holds
  // the depth, and the step exception says so.
  if (m.size() < 2 && (m.empty() || d == m.front()))
    GetDepthStep();
  // The first depth is the first sample, also where more samples share it (a
  // flat index).
  if (d == m.front())
    return 0;
  // NaN and depths above the first give 0, depths at and below the last n - 1;
  // inside a decreasing index every depth is above the first.
  return LocateDepth(m, d);
}

namespace {
// The metric copy holds metres already.
struct Metres
{
  double operator()(double depth) const { return depth; }
};
}  // namespace

std::size_t DepthChannel::LocateDepth(std::vector<double> const& depths, double depth)
{
  return LocateDepth(depths, depth, Metres());
}

double DepthChannel::SamplePosition(std::vector<double> const& depths, double depth)
{
  return SamplePosition(depths, depth, Metres());
}

void DepthChannel::ApplyShift(Depth const& shift)
{
  shift_ = Depth(shift_.GetValue_metric() + shift.GetValue_metric());
  RecalculateDepth();
}

void DepthChannel::ApplyStretch(Depth const& from, Depth const& to, Depth const& anchor)
{
  double const a = from.GetValue_metric();
  double const b = to.GetValue_metric();
  double const c = anchor.GetValue_metric();
  double const k = (b - c) / (a - c);
  // On the anchor the factor is infinite, NaN or 0: every depth would become
  // non-finite or collapse onto one depth. Dragged across the anchor it is
  // negative: the index would turn upside down and no depth would find its
  // samples again. Such a request is ignored.
  if (!std::isfinite(k) || k <= 0.0)
    return;
  stretch_ *= k;
  double const s = shift_.GetValue_metric();
  shift_ = Depth(s + (c - s) * (1.0 - k));
  RecalculateDepth();
}

void DepthChannel::SetDepthStretchShift(double stretch, Depth const& shift)
{
  stretch_ = stretch;
  shift_ = shift;
  RecalculateDepth();
}

void DepthChannel::ApplyDepthShiftAndStretch(std::shared_ptr<std::vector<double>> const& depths) const
{
  if (!depths)
    return;
  double const nativeShift =
      nativeIsMetric_ ? shift_.GetValue_metric() : shift_.GetValue_metric() * kMetresToFeet;
  double const s = static_cast<double>(static_cast<float>(nativeShift));
  for (double& x : *depths)
    x = stretch_ * x + s;
}

void DepthChannel::RecalculateDepth()
{
  auto corrected = std::make_shared<std::vector<double>>(raw_);
  ApplyDepthShiftAndStretch(corrected);
  if (nativeIsMetric_) {
    imperial_ = ConvertToImperial(corrected);
    metric_ = std::move(corrected);
  } else {
    metric_ = ConvertToMetric(corrected);
    imperial_ = std::move(corrected);
  }
}

std::shared_ptr<std::vector<double>> DepthChannel::ConvertToMetric(std::shared_ptr<std::vector<double> const> feet)
{
  auto result = std::make_shared<std::vector<double>>();
  if (!feet)
    return result;
  result->reserve(feet->size());
  for (double x : *feet)
    result->push_back(x * kFeetToMetres);
  return result;
}

std::shared_ptr<std::vector<double>> DepthChannel::ConvertToImperial(std::shared_ptr<std::vector<double> const> metres)
{
  auto result = std::make_shared<std::vector<double>>();
  if (!metres)
    return result;
  result->reserve(metres->size());
  for (double x : *metres)
    result->push_back(x * kMetresToFeet);
  return result;
}
