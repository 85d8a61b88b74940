/*
 * Implements the user-owned depth channel. Its constructors start empty, deep-copy another
 * channel, share existing samples or restore from a project record. Its in-place edits smooth,
 * differentiate or resample samples_ against the channel's own DepthChannel. Samples and depth
 * index are separate objects, so the record constructor and AddDepth require the index to be
 * exactly as long as the samples.
 */
#include "model/StorageDataChannel.h"

#include "model/core/SettingsSingleton.h"
#include "project/DATA_STORAGE_CHANNEL_Struct.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

// Storage channels belong to no log pass, so every one of them returns this single
// default-constructed properties object.
LogPassProperties const StorageDataChannel::dummy_log_pass_properties_{};

namespace {
// Turns a null source pointer into std::invalid_argument before anything dereferences it; it can
// run inside an initialiser list.
BaseDepthDataChannel const& Require(BaseDepthDataChannel const* channel)
{
  if (!channel)
    throw std::invalid_argument("No source channel given");
  return *channel;
}

// Numbers are formatted with the settings locale. Survey key 2, pass 3 and mnemonic GR give
// S2_L3_GR, and large numbers may carry the locale's group separators.
QString CopyName(BaseDepthDataChannel const& source, int passNumber)
{
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  return QStringLiteral("S") + locale.toString(source.GetDataChannelIdentifier().logPassIdentifier.surveyKey)
         + QStringLiteral("_L") + locale.toString(passNumber) + QStringLiteral("_")
         + source.GetCurveInfo().mnemonic;
}
}  // namespace

// Starts with no samples and an empty index; AddDepth can only succeed once the samples are
// filled, because it compares lengths.
StorageDataChannel::StorageDataChannel(QString const& name)
  : depth_(std::vector<double>(), true), name_(name)
{
}

std::shared_ptr<StorageDataChannel> StorageDataChannel::DerivedFrom(BaseDepthDataChannel const& reference,
                                                                    QString const& name, QString const& mnemonic,
                                                                    QString const& unit, QString const& description)
{
  // Only the reference's header row is taken, not its samples or depths, so the result stays empty
  // until filled.
  auto channel = std::make_shared<StorageDataChannel>(name);
  HeaderRow row = reference.GetCurveInfo();
  row.mnemonic = mnemonic;
  row.unit = unit;
  row.description = description;
  channel->SetCurveInfo(row);
  return channel;
}

// depth_ is declared before name_, so Require runs first and a null source throws before CopyName
// dereferences it.
StorageDataChannel::StorageDataChannel(BaseDepthDataChannel const* source, int passNumber)
  : depth_(Require(source).GetDepth()), name_(CopyName(*source, passNumber))
{
  *samples_ = std::vector<float>(source->begin(), source->end());
  // identifier_ is not set here and keeps the base class's value.
  curveInfo_ = source->GetCurveInfo();
}

StorageDataChannel::StorageDataChannel(std::weak_ptr<std::vector<float>> samples, DepthChannel const& depth,
                                       QString const& name, HeaderRow const& curveInfo,
                                       DataChannelIdentifier const& identifier)
  : BaseDepthDataChannel(identifier, std::move(samples), curveInfo), depth_(depth), name_(name)
{
}

// The index is rebuilt from the raw depths with the stored shift and stretch; the identifier and
// header row then come from the record.
StorageDataChannel::StorageDataChannel(DATA_STORAGE_CHANNEL_Struct const& record, bool nativeIsMetric,
                                       Depth const& shift, float stretch, std::vector<double>& rawDepths,
                                       std::shared_ptr<std::vector<float>> samples)
  : depth_(nativeIsMetric, shift, stretch, rawDepths), name_(QString::fromStdString(record.name))
{
  identifier_ = record.identifier;
  curveInfo_ = record.curve_info;
  // Without samples from the caller, the base class's samples_ stay in place, and the length check
  // compares against them.
  if (samples)
    samples_ = std::move(samples);
  // Runs last, once samples_ is final: a record whose depth and sample counts differ throws
  // std::invalid_argument.
  RequireMatchingDepthIndex();
}

LogPassProperties const& StorageDataChannel::GetLogPassProperties() const
{
  return dummy_log_pass_properties_;
}

bool StorageDataChannel::IsDependentOn(DataChannelIdentifier const& query) const
{
  return IsIdentifierDependentOn(identifier_, query);
}

void StorageDataChannel::RequireMatchingDepthIndex() const
{
  // An expired metric vector counts as a mismatch.
  auto const metric = depth_.GetDepthVector_metric().lock();
  if (!metric || metric->size() != samples_->size())
    throw std::invalid_argument("ERROR: Length of depth DataChannel does not match this->size() ");
}

void StorageDataChannel::AddDepth(DepthChannel const& depth)
{
  auto const metric = depth.GetDepthVector_metric().lock();
  if (!metric || metric->size() != samples_->size())
    throw std::invalid_argument("ERROR: Length of depth DataChannel does not match this->size() ");
  // The index is replaced only after the check passes, so a failed call leaves the old index in
  // place.
  depth_ = depth;
}

void StorageDataChannel::MovingAverage(Depth const& window)
{
  std::size_t const n = samples_->size();
  // q is the window measured in depth steps. A 1 m window at a 0.25 m step gives q = 4, so N = 4
  // and h = 2.
  double const q = window.GetValue_metric() / GetDepthStep().GetValue_metric();
  // Shorter than one step, longer than the channel, or not a number: unchanged.
  if (!(q >= 1.0) || q >= static_cast<double>(n) + 1.0 || q > 4294967295.0)
    return;
  auto const N = static_cast<std::uint32_t>(q);
  if (N > n)
    return;
  std::uint32_t const h = N / 2;
  // The copy keeps the original values readable while out is overwritten in place.
  std::vector<float> const copy = *samples_;
  std::vector<float>& out = *samples_;
  // The sum holds the finite samples of the window; a window holding a NaN (or
  // an infinity) gives NaN without spoiling the windows after it.
  float sum = 0.0f;
  std::size_t bad = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(copy[i]))
      sum += copy[i];
    else
      ++bad;
    if (i >= N) {
      if (std::isfinite(copy[i - N]))
        sum -= copy[i - N];
      else
        --bad;
    }
    // The mean of samples i-N+1..i is written at the centre i-h; with N = 4, i = 3 writes index 1.
    // The first N-1-h and the last h samples keep their raw values.
    if (i + 1 >= N)
      out[i - h] = bad > 0 ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(N);
  }
}

void StorageDataChannel::Differentiate()
{
  std::size_t const n = samples_->size();
  if (n < 2)
    throw std::invalid_argument("StorageDataChannel too short for differentiation");
  // Settings-unit depths make the derivative per settings unit. A missing index, or one whose
  // length differs from the samples, throws.
  auto const depths = depth_.GetDepthVector_settings_unit().lock();
  if (!depths || depths->size() != n)
    throw std::invalid_argument("ERROR: Length of depth DataChannel does not match this->size() ");
  std::vector<float>& v = *samples_;
  std::vector<double> const& d = *depths;
  // This is a forward difference worked in place: each step reads v[i] and v[i+1], and v[i+1] is
  // not written until the next step. For example, values 10 and 14 at depths 100 and 102 give 2.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    float const dv = v[i + 1] - v[i];
    v[i] = static_cast<float>(static_cast<double>(dv) / (d[i + 1] - d[i]));
  }
  // The last sample has no successor, so it repeats the previous difference.
  v[n - 1] = v[n - 2];
}

void StorageDataChannel::ResampleDepth(BaseDepthDataChannel const* target)
{
  BaseDepthDataChannel const& t = Require(target);
  auto const targetDepths = t.GetDepth().GetDepthVector_metric().lock();
  auto const ownDepths = depth_.GetDepthVector_metric().lock();
  // Only missing, empty or fully disjoint indexes throw. A partial overlap is accepted, and target
  // depths outside this channel's range get NaN.
  if (!targetDepths || !ownDepths || targetDepths->empty() || ownDepths->empty()
      || targetDepths->back() < ownDepths->front() || targetDepths->front() > ownDepths->back())
    throw std::invalid_argument("No depth overlap between datachannels");
  std::vector<float> values;
  values.reserve(targetDepths->size());
  double const first = ownDepths->front();
  double const last = ownDepths->back();
  for (double d : *targetDepths)
    values.push_back(d < first || d > last ? std::numeric_limits<float>::quiet_NaN() : GetValueAtDepth(Depth(d)));
  // All values are computed before depth_ is replaced.
  DepthChannel newDepth = t.GetDepth();
  depth_ = std::move(newDepth);
  *samples_ = std::move(values);
}
