#pragma once

#include "model/DepthChannel.h"
#include "model/DepthLogDataChannel.h"
#include "model/GenericLogPass.h"

class CX1SaveFile;

// A log pass indexed by depth. Its channels share its one depth index, so a
// shift or stretch moves the whole pass.
class DepthLogPass : public GenericLogPass<DepthLogDataChannel>
{
public:
  DepthLogPass(LASFile& file, QString const& path, LogPassIdentifier const& identifier, QPen const& pen);
  // Restore from a project file; takes columns and raw depths over.
  DepthLogPass(std::vector<std::shared_ptr<std::vector<float>>>& columns, std::string const& path,
               std::list<std::string> const& arrayMnems, BASE_LOGPASS_STRUCT const& record, bool nativeIsMetric,
               Depth const& shift, float stretch, std::vector<double>& rawDepths);

  void ProcessLogPassData();

  DepthChannel const& GetDepth() const { return depth_; }
  // First and last metric depth.
  Depth GetMinDepth() const { return depth_.GetMinDepth(); }
  Depth GetMaxDepth() const { return depth_.GetMaxDepth(); }
  void ApplyShift(Depth const& shift) { depth_.ApplyShift(shift); }
  void ApplyStretch(Depth const& from, Depth const& to, Depth const& anchor) { depth_.ApplyStretch(from, to, anchor); }
  void SetDepthStretchShift(double stretch, Depth const& shift) { depth_.SetDepthStretchShift(stretch, shift); }
  Depth GetShift() const { return depth_.GetShift(); }
  double GetStretch() const { return depth_.GetStretch(); }
  // Writes this object to the project file (defined with the project files).
  void WriteState_SpecializedLogPass(CX1SaveFile& file) const;

private:
  DepthChannel depth_;
};
