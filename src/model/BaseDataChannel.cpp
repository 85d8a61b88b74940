/*
 * Holds the sample vector that channels share. Constructors create an empty vector, adopt one
 * through a weak pointer, or share another channel's. The accessors and the dependency test read
 * that state.
 */
#include "model/BaseDataChannel.h"

#include "model/core/Corevantis.h"

#include <limits>
#include <stdexcept>

namespace {
// A null source becomes std::bad_weak_ptr before any member is read. The later initialisers may
// dereference other because identifier_ is declared, and so initialised, first.
BaseDataChannel const& Require(std::shared_ptr<BaseDataChannel const> const& channel)
{
  if (!channel)
    throw std::bad_weak_ptr();
  return *channel;
}
}  // namespace

BaseDataChannel::BaseDataChannel() : samples_(std::make_shared<std::vector<float>>()) {}

// Converting the weak pointer with the shared_ptr constructor throws std::bad_weak_ptr when the
// vector has expired.
BaseDataChannel::BaseDataChannel(DataChannelIdentifier const& identifier,
                                 std::weak_ptr<std::vector<float>> samples, HeaderRow const& curveInfo)
  : identifier_(identifier), curveInfo_(curveInfo), samples_(std::shared_ptr<std::vector<float>>(samples))
{
}

BaseDataChannel::BaseDataChannel(std::shared_ptr<BaseDataChannel const> other)
  : identifier_(Require(other).identifier_), curveInfo_(other->curveInfo_), samples_(other->samples_)
{
}

BaseDataChannel::~BaseDataChannel() = default;

float BaseDataChannel::front() const
{
  // The empty test avoids calling front() on an empty vector.
  return samples_->empty() ? std::numeric_limits<float>::quiet_NaN() : samples_->front();
}

float BaseDataChannel::back() const
{
  return samples_->empty() ? std::numeric_limits<float>::quiet_NaN() : samples_->back();
}

std::tuple<float, float, float> BaseDataChannel::GetPercentiles(float a, float b, float c) const
{
  return Corevantis::GetPercentiles(*samples_, a, b, c);
}

bool BaseDataChannel::IsIdentifierDependentOn(DataChannelIdentifier const& own,
                                              DataChannelIdentifier const& query)
{
  // Each query field narrows the match only when it is set. A query with survey key 3, an empty
  // hash and channel index -1 matches every channel whose survey key is 3.
  if (query.logPassIdentifier.surveyKey != -1
      && query.logPassIdentifier.surveyKey != own.logPassIdentifier.surveyKey)
    return false;
  if (!query.logPassIdentifier.hash.isEmpty()
      && query.logPassIdentifier.hash.compare(own.logPassIdentifier.hash, Qt::CaseSensitive) != 0)
    return false;
  return query.channelIndex == -1 || query.channelIndex == own.channelIndex;
}
