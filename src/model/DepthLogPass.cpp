/*
 * Builds a depth log pass from a LAS file or from restored project data. The depth index is built
 * first, then the column lengths are checked against its depth count, and then the channels are
 * made. Those channels get a pointer to this pass, so the pass must stay at its address.
 */
#include "model/DepthLogPass.h"

#include "las/LASFile.h"

DepthLogPass::DepthLogPass(LASFile& file, QString const& path, LogPassIdentifier const& identifier,
                           QPen const& pen)
  : GenericLogPass<DepthLogDataChannel>(file, path, identifier, pen),
    depth_(file.GetDepthVector(), file.IsMetric())
{
  RequireColumnLength(file.GetDepthVector().size());
  ProcessLogPassData();
}

DepthLogPass::DepthLogPass(std::vector<std::shared_ptr<std::vector<float>>>& columns, std::string const& path,
                           std::list<std::string> const& arrayMnems, BASE_LOGPASS_STRUCT const& record,
                           bool nativeIsMetric, Depth const& shift, float stretch, std::vector<double>& rawDepths)
  : GenericLogPass<DepthLogDataChannel>(path, arrayMnems, record),
    depth_(nativeIsMetric, shift, stretch, rawDepths)
{
  columns_ = std::move(columns);
  columns.clear();
  // The depth index has already taken rawDepths over, leaving it empty, so the count comes from
  // the index.
  RequireColumnLength(depth_.GetRawDepths().size());
  ProcessLogPassData();
}

void DepthLogPass::ProcessLogPassData()
{
  MakeChannels(this);
}
