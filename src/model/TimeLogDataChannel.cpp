/*
 * A channel of a time log that keeps its own samples and header row but reads the pass properties,
 * the time index and the recording depth from the log it points at, so these always follow that
 * log. The pointer is not owned.
 */
#include "model/TimeLogDataChannel.h"

#include "model/TimeLog.h"

TimeLogDataChannel::TimeLogDataChannel(TimeLog const* log, DataChannelIdentifier const& identifier,
                                       std::shared_ptr<std::vector<float>> samples, HeaderRow const& curveInfo)
  : BaseDataChannel(identifier, samples, curveInfo), log_(log)
{
}

QString const& TimeLogDataChannel::GetName() const
{
  // The channel's name is the mnemonic from its header row.
  return curveInfo_.mnemonic;
}

LogPassProperties const& TimeLogDataChannel::GetLogPassProperties() const
{
  return log_->GetProperties();
}

bool TimeLogDataChannel::IsDependentOn(DataChannelIdentifier const& query) const
{
  return IsIdentifierDependentOn(identifier_, query);
}

std::vector<double> const& TimeLogDataChannel::GetTime() const
{
  return log_->GetTime();
}

Depth const& TimeLogDataChannel::GetLogDepth() const
{
  return log_->GetLogDepth();
}
