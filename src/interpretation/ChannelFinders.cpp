/*
 * Connects DataFacade passes to the interpretation matching functions, which see only mnemonic and
 * unit entries. Each pass is read into two parallel lists, so a position returned by matching
 * indexes straight back into the channel handles. SpinnerData and the static finders work on any
 * given pass, while LineSpeedData and CaliperData use the survey's first depth-log hash.
 * CaliperData keeps either the chosen channel or a new storage channel holding a pair's mean, and
 * all its queries read that one channel_. BuildCalibrationPoints walks every visible pass and
 * collects zone averages per zone.
 */
#include "interpretation/ChannelFinders.h"

#include "browser/DataFacade.h"
#include "interpretation/ChannelUnits.h"
#include "interpretation/FlowProfile.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/StorageDataChannel.h"
#include "well/Zone.h"

#include <cmath>
#include <limits>

namespace
{
// The depth channels of a pass in channel order, with their curve rows' entries.
struct PassChannels
{
  std::vector<std::shared_ptr<BaseDepthDataChannel const>> channels;
  std::vector<interpretation::ChannelEntry> entries;
};

PassChannels ReadPass(DataFacade const& frame, LogPassIdentifier const& pass)
{
  PassChannels read;
  // A position whose channel fails to lock is skipped in both lists at once. That keeps entries[i]
  // and channels[i] on the same channel, though i can then differ from the pass's own channel
  // index.
  int const count = static_cast<int>(frame.GetDataChannelNames(pass).size());
  for (int i = 0; i < count; ++i)
  {
    auto channel = frame.GetDepthDataChannel(DataChannelIdentifier(pass, i)).lock();
    if (!channel)
      continue;
    read.entries.push_back({channel->GetCurveInfo().mnemonic, channel->GetCurveInfo().unit});
    read.channels.push_back(std::move(channel));
  }
  return read;
}

// Exact, case-sensitive comparison, unlike the wildcard Filter. The first of any duplicate
// mnemonics wins, and null means the pass lacks the name.
std::shared_ptr<BaseDepthDataChannel const> ByMnemonic(PassChannels const& pass, QString const& mnemonic)
{
  for (std::size_t i = 0; i < pass.entries.size(); ++i)
    if (pass.entries[i].mnemonic == mnemonic)
      return pass.channels[i];
  return nullptr;
}
} // namespace

std::vector<std::pair<QString, int>> SpinnerData::FindSpinnerDataChannels(DataFacade const& frame,
                                                                          LogPassIdentifier const& pass)
{
  // The pass is read again on every call, and nothing is cached.
  return interpretation::FindChannels(ReadPass(frame, pass).entries, interpretation::ChannelKind::Spinner);
}

QString SpinnerData::ParseSpinnerUnit(QString const& unit)
{
  return interpretation::ParseSpinnerUnit(unit);
}

LineSpeedData::LineSpeedData(DataFacade const& frame, int surveyKey) : frame_(frame), surveyKey_(surveyKey)
{
  // found_ is filled only here and by later explicit calls to FindLinespeedDataChannels.
  FindLinespeedDataChannels();
}

QString LineSpeedData::ParseLinespeedUnit(QString const& unit) const
{
  return interpretation::ParseLinespeedUnit(unit);
}

float LineSpeedData::ConvertionFactorToFeetPerMinute(QString const& sourceUnit)
{
  return interpretation::ConvertionFactorToFeetPerMinute(sourceUnit);
}

void LineSpeedData::FindLinespeedDataChannels()
{
  // Cleared first, so a survey without a depth pass ends with an empty list instead of a stale
  // one.
  found_.clear();
  QList<QString> const hashes = frame_.GetDepthLogIdentifierHashes(surveyKey_);
  if (hashes.isEmpty())
    return;
  // Only the first hash is searched, so line-speed channels that exist only on later passes are
  // not listed.
  found_ = interpretation::FindChannels(ReadPass(frame_, LogPassIdentifier(surveyKey_, hashes.front())).entries,
                                        interpretation::ChannelKind::LineSpeed);
}

CaliperData::CaliperData(DataFacade const& frame, int surveyKey) : frame_(&frame)
{
  QList<QString> const hashes = frame.GetDepthLogIdentifierHashes(surveyKey);
  // Without a pass, channel_ stays null, so CaliperDataExist is false and GetMnem returns the
  // fallback text.
  if (!hashes.isEmpty())
    AssignCaliperData(LogPassIdentifier(surveyKey, hashes.front()));
}

std::vector<std::pair<QString, int>> CaliperData::FindCaliperDataChannels(DataFacade const& frame,
                                                                          LogPassIdentifier const& pass)
{
  return interpretation::FindChannels(ReadPass(frame, pass).entries, interpretation::ChannelKind::Caliper);
}

QString CaliperData::ParseCaliperUnit(QString const& unit)
{
  return interpretation::ParseCaliperUnit(unit);
}

bool CaliperData::AssignCaliperData(LogPassIdentifier const& pass)
{
  PassChannels const read = ReadPass(*frame_, pass);
  // ChooseCaliper may throw before any field is assigned, which leaves this object as it was.
  interpretation::CaliperChoice const choice = interpretation::ChooseCaliper(read.entries);
  // When nothing matches, the earlier channel_, unit_ and mnemonic_ are kept.
  if (choice.channels.empty())
    return false;
  auto const& first = read.channels[choice.channels.front()];
  // The unit and curve header come from the first channel of a pair, and ChooseCaliper has already
  // checked both units.
  unit_ = first->GetCurveInfo().unit;
  mnemonic_ = choice.label;
  if (choice.channels.size() == 1)
  {
    channel_ = first;
    return true;
  }
  auto const& second = read.channels[choice.channels[1]];
  // Copies both channels' samples and averages them position by position.
  auto samples = std::make_shared<std::vector<float>>(interpretation::AverageCaliperPair(
      std::vector<float>(first->begin(), first->end()), std::vector<float>(second->begin(), second->end())));
  // The mean is paired with the first channel's depths by position. Its identifier is -1 with an
  // empty hash rather than any pass's own.
  channel_ = std::make_shared<StorageDataChannel>(samples, first->GetDepth(), mnemonic_, first->GetCurveInfo(),
                                                  DataChannelIdentifier(-1, QString(), -1));
  return true;
}

QString CaliperData::GetMnem() const
{
  return channel_ ? mnemonic_ : QString("No caliper data available");
}

float CaliperData::CalculateAverageCaliperValue(GenericInterval<Depth> const& interval) const
{
  // A bottom-up interval is put top-first before the coverage test, so it behaves like the same
  // interval given top-down.
  auto const ordered = interpretation::Ordered(interval);
  // An interval that reaches past either end of the channel gives NaN rather than a partial mean.
  if (!channel_ || !interpretation::IntervalInsideChannel(*channel_, ordered))
    return std::numeric_limits<float>::quiet_NaN();
  return channel_->CalculateAverageValue(ordered);
}

bool CaliperData::Filter(QString const& text, QString const& pattern) const
{
  return interpretation::Filter(text, pattern);
}

std::vector<interpretation::CalibrationPoints> BuildCalibrationPoints(DataFacade const& frame, int surveyKey,
                                                                      QList<Zone> const& zones,
                                                                      QString const& spinnerMnem,
                                                                      QString const& lineSpeedMnem, float factor)
{
  // Sized to the zone count up front, so a zone that no pass covers still has an empty slot at its
  // index.
  std::vector<interpretation::CalibrationPoints> points(static_cast<std::size_t>(zones.size()));
  for (QString const& hash : frame.GetDepthLogIdentifierHashes(surveyKey))
  {
    LogPassIdentifier const pass(surveyKey, hash);
    LogPassProperties const properties = frame.GetLogPassProperties(pass);
    // Hidden passes add no points.
    if (properties.hidden)
      continue;
    PassChannels const read = ReadPass(frame, pass);
    auto const spinner = ByMnemonic(read, spinnerMnem);
    auto const lineSpeed = ByMnemonic(read, lineSpeedMnem);
    // A pass that lacks either exact mnemonic is skipped entirely.
    if (!spinner || !lineSpeed)
      continue;
    // points[z] gains one point for each pass that covers zones[z] with finite averages. For
    // example, three visible passes of which two cover zone 0 give points[0] two points, in those
    // two passes' pen colours.
    for (qsizetype z = 0; z < zones.size(); ++z)
    {
      std::pair<float, float> point;
      if (interpretation::ZoneAveragePoint(*spinner, *lineSpeed, zones[z].depth, factor, point))
        points[static_cast<std::size_t>(z)].emplace_back(point.first, point.second, properties.pen.color());
    }
  }
  return points;
}
