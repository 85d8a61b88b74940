/*
 * Makes one curve column of a depth log pass, which reads its name from the curve row, its depth
 * index and properties through the pass pointer, and its dependencies from its identifier.
 */
#include "model/DepthLogDataChannel.h"

#include "model/DepthLogPass.h"

DepthLogDataChannel::DepthLogDataChannel(DepthLogPass const* pass, DataChannelIdentifier const& identifier,
                                         std::shared_ptr<std::vector<float>> samples,
                                         HeaderRow const& curveInfo)
  : BaseDepthDataChannel(identifier, samples, curveInfo), pass_(pass)
{
}

QString const& DepthLogDataChannel::GetName() const
{
  return curveInfo_.mnemonic;
}

LogPassProperties const& DepthLogDataChannel::GetLogPassProperties() const
{
  return pass_->GetProperties();
}

bool DepthLogDataChannel::IsDependentOn(DataChannelIdentifier const& query) const
{
  // Compares this channel's own identifier with the query.
  return IsIdentifierDependentOn(identifier_, query);
}

DepthChannel const& DepthLogDataChannel::GetDepth() const
{
  return pass_->GetDepth();
}
