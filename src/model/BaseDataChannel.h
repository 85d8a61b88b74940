#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/core/HeaderRow.h"

#include <QString>

#include <memory>
#include <tuple>
#include <vector>

struct LogPassProperties;

// Root of the channel family: identifier, curve row and a shared sample vector.
// Channels of a log pass share their sample vector with the pass's column.
class BaseDataChannel
{
public:
  BaseDataChannel();
  // Shares the samples; throws std::bad_weak_ptr when they have expired.
  BaseDataChannel(DataChannelIdentifier const& identifier, std::weak_ptr<std::vector<float>> samples,
                  HeaderRow const& curveInfo);
  // Copies identifier and curve row of the channel and shares its samples.
  explicit BaseDataChannel(std::shared_ptr<BaseDataChannel const> other);
  virtual ~BaseDataChannel();

  virtual QString const& GetName() const = 0;
  virtual LogPassProperties const& GetLogPassProperties() const = 0;
  // True when the query names this channel; survey key -1, an empty hash and
  // channel index -1 in the query match anything.
  virtual bool IsDependentOn(DataChannelIdentifier const& query) const = 0;

  std::size_t size() const { return samples_->size(); }
  // Bounds-tested; throw std::out_of_range.
  float const& at(unsigned long long index) const { return samples_->at(index); }
  float& at(unsigned long long index) { return samples_->at(index); }
  float const* begin() const { return samples_->data(); }
  float const* end() const { return samples_->data() + samples_->size(); }
  float* begin() { return samples_->data(); }
  float* end() { return samples_->data() + samples_->size(); }
  // First and last sample; NaN for an empty channel.
  float front() const;
  float back() const;
  void reserve(unsigned long long count) { samples_->reserve(count); }
  void push_back(float const& value) { samples_->push_back(value); }

  HeaderRow const& GetCurveInfo() const { return curveInfo_; }
  DataChannelIdentifier const& GetDataChannelIdentifier() const { return identifier_; }

  // The sample values at three fractions of the sorted samples (NaN left out);
  // an empty channel or a fraction outside [0, 1) throws std::out_of_range.
  std::tuple<float, float, float> GetPercentiles(float a, float b, float c) const;

protected:
  // The dependency rule shared by every concrete channel kind.
  static bool IsIdentifierDependentOn(DataChannelIdentifier const& own, DataChannelIdentifier const& query);

  DataChannelIdentifier identifier_;
  HeaderRow curveInfo_;
  std::shared_ptr<std::vector<float>> samples_;
};
