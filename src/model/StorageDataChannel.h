#pragma once

#include "model/BaseDepthDataChannel.h"
#include "model/DepthChannel.h"
#include "model/LogPassProperties.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CX1SaveFile;

struct DATA_STORAGE_CHANNEL_Struct;

// A depth-indexed channel that belongs to the user: a copy of a log channel, a
// formula, filter or derivative result, or a generated channel. It owns its depth
// index and its name and can be edited in place.
class StorageDataChannel : public BaseDepthDataChannel
{
public:
  // Empty samples and an empty depth index; fill with push_back, then AddDepth.
  explicit StorageDataChannel(QString const& name);
  // Empty, as above, with the header row of `reference` under another mnemonic,
  // unit and description: a result computed on the reference's depths.
  static std::shared_ptr<StorageDataChannel> DerivedFrom(BaseDepthDataChannel const& reference, QString const& name,
                                                         QString const& mnemonic, QString const& unit,
                                                         QString const& description);
  // Deep copy named "S" + survey key + "_L" + pass number + "_" + mnemonic.
  StorageDataChannel(BaseDepthDataChannel const* source, int passNumber);
  // Shares the samples (std::bad_weak_ptr when expired) and copies the index.
  StorageDataChannel(std::weak_ptr<std::vector<float>> samples, DepthChannel const& depth, QString const& name,
                     HeaderRow const& curveInfo, DataChannelIdentifier const& identifier);
  // Restore from a project file; takes the raw depths over.
  StorageDataChannel(DATA_STORAGE_CHANNEL_Struct const& record, bool nativeIsMetric, Depth const& shift,
                     float stretch, std::vector<double>& rawDepths, std::shared_ptr<std::vector<float>> samples);

  QString const& GetName() const override { return name_; }
  LogPassProperties const& GetLogPassProperties() const override;
  bool IsDependentOn(DataChannelIdentifier const& query) const override;
  DepthChannel const& GetDepth() const override { return depth_; }

  void SetName(QString const& name) { name_ = name; }
  void SetCurveInfo(HeaderRow const& curveInfo) { curveInfo_ = curveInfo; }
  void SetDataChannelIdentifier(DataChannelIdentifier const& identifier) { identifier_ = identifier; }

  // Gives the channel a copy of the index; throws std::invalid_argument when its
  // length differs from the number of samples.
  void AddDepth(DepthChannel const& depth);
  // Centred running mean over a window of the given length.
  void MovingAverage(Depth const& window);
  // Replaces the samples by their derivative per settings depth unit.
  void Differentiate();
  // Replaces samples and index by this channel's values at the target's depths;
  // a target depth outside this channel's own depth range gets NaN (no reading
  // is made up where the channel has none).
  void ResampleDepth(BaseDepthDataChannel const* target);

  // Depth corrections of this channel's own index.
  void ApplyShift(Depth const& shift) { depth_.ApplyShift(shift); }
  void ApplyStretch(Depth const& from, Depth const& to, Depth const& anchor) { depth_.ApplyStretch(from, to, anchor); }
  void SetDepthStretchShift(double stretch, Depth const& shift) { depth_.SetDepthStretchShift(stretch, shift); }
  // Writes this object to the project file (defined with the project files).
  void WriteState_StorageDataChannel(CX1SaveFile& file) const;

  static LogPassProperties const dummy_log_pass_properties_;

private:
  void RequireMatchingDepthIndex() const;

  DepthChannel depth_;
  QString name_;
};
