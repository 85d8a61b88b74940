#pragma once

#include "model/BaseDataChannel.h"
#include "model/core/Depth.h"

class TimeLog;

// One column of a time log. Valid only while its log lives.
class TimeLogDataChannel : public BaseDataChannel
{
public:
  TimeLogDataChannel(TimeLog const* log, DataChannelIdentifier const& identifier,
                     std::shared_ptr<std::vector<float>> samples, HeaderRow const& curveInfo);

  QString const& GetName() const override;
  LogPassProperties const& GetLogPassProperties() const override;
  bool IsDependentOn(DataChannelIdentifier const& query) const override;

  // The log's index values as read, not converted.
  std::vector<double> const& GetTime() const;
  // The depth at which the tool recorded, in metres.
  Depth const& GetLogDepth() const;

private:
  TimeLog const* log_;
};
