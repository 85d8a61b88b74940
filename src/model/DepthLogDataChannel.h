#pragma once

#include "model/BaseDepthDataChannel.h"

class DepthLogPass;

// One column of a depth log pass. Valid only while its pass lives; holders keep
// weak pointers and lock them for one computation.
class DepthLogDataChannel : public BaseDepthDataChannel
{
public:
  DepthLogDataChannel(DepthLogPass const* pass, DataChannelIdentifier const& identifier,
                      std::shared_ptr<std::vector<float>> samples, HeaderRow const& curveInfo);

  // The mnemonic of the curve row.
  QString const& GetName() const override;
  LogPassProperties const& GetLogPassProperties() const override;
  bool IsDependentOn(DataChannelIdentifier const& query) const override;
  // The pass's depth index.
  DepthChannel const& GetDepth() const override;

private:
  DepthLogPass const* pass_;
};
