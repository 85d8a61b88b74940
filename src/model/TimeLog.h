#pragma once

#include "model/GenericLogPass.h"
#include "model/TimeLogDataChannel.h"
#include "model/core/Depth.h"

class CX1SaveFile;

// A log pass indexed by time, recorded with the tool at one depth.
class TimeLog : public GenericLogPass<TimeLogDataChannel>
{
public:
  // Asks the recording depth through the RecordingDepthPrompt (cancel: 0 m).
  TimeLog(LASFile& file, QString const& path, LogPassIdentifier const& identifier, QPen const& pen);
  // Restore from a project file; takes columns and time vector over; asks nothing.
  TimeLog(std::vector<std::shared_ptr<std::vector<float>>>& columns, Depth const& recordingDepth,
          std::vector<double>& time, std::string const& path, std::list<std::string> const& arrayMnems,
          BASE_LOGPASS_STRUCT const& record);

  void GenerateTimeLogDataChannels();

  // The index values as read, not converted.
  std::vector<double> const& GetTime() const { return time_; }
  Depth const& GetLogDepth() const { return logDepth_; }
  void SetLogDepth(Depth const& depth) { logDepth_ = depth; }
  // Writes this object to the project file (defined with the project files).
  void WriteState_SpecializedLogPass(CX1SaveFile& file) const;

private:
  std::vector<double> time_;
  Depth logDepth_;
};
