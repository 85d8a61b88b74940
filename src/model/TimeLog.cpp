/*
 * Builds a time-indexed log pass in one of two ways: from an opened LAS file, whose depth vector
 * becomes the time index and whose recording depth the user is asked for, or from columns and a
 * time vector restored from a project. Either way the channels come from MakeChannels with this
 * log.
 */
#include "model/TimeLog.h"

#include "las/LASFile.h"
#include "model/RecordingDepthPrompt.h"
#include "model/core/Length.h"

TimeLog::TimeLog(LASFile& file, QString const& path, LogPassIdentifier const& identifier, QPen const& pen)
  : GenericLogPass<TimeLogDataChannel>(file, path, identifier, pen), time_(file.GetDepthVector())
{
  RequireColumnLength(time_.size());
  GenerateTimeLogDataChannels();

  QString const title = QStringLiteral("Log Depth[") + Length::GetSettingsDepthUnit() + QStringLiteral("]");
  std::optional<double> const answer = RecordingDepthPrompt::Ask(title, GetFileName());
  if (answer)
    logDepth_ = Depth(Length::FROM_SETTINGS_UNIT(static_cast<double>(static_cast<float>(*answer))));
  else
    logDepth_ = Depth(0.0);
}

TimeLog::TimeLog(std::vector<std::shared_ptr<std::vector<float>>>& columns, Depth const& recordingDepth,
                 std::vector<double>& time, std::string const& path, std::list<std::string> const& arrayMnems,
                 BASE_LOGPASS_STRUCT const& record)
  : GenericLogPass<TimeLogDataChannel>(path, arrayMnems, record)
{
  columns_ = std::move(columns);
  // Clearing leaves the caller's moved-from vectors empty, not merely in an unspecified state.
  columns.clear();
  GenerateTimeLogDataChannels();
  time_ = std::move(time);
  time.clear();
  logDepth_ = recordingDepth;
  // Here the time vector is moved in before its length is passed on.
  RequireColumnLength(time_.size());
}

void TimeLog::GenerateTimeLogDataChannels()
{
  MakeChannels(this);
}
