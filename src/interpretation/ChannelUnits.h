#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Mnemonic patterns and accepted units of the channels a production-log
// interpretation reads, and the unit arithmetic behind the channel finders.

namespace interpretation
{
extern QStringList const SPINNER_MNEMS;
extern QStringList const SPINNER_UNITS;
extern QStringList const LINESPEED_MNEMS;
extern QStringList const LINESPEED_UNITS;
// Caliper patterns in order of preference.
extern QString const PFC_AVERAGE_CAL; // "PFC12"
extern QString const GENERIC_AVERAGE_CAL; // "CALA"
extern QString const PFC_PAIR_CAL; // "PFC[12]"
extern QString const GENERIC_XY_CAL; // "[XY]CAL"
extern QStringList const CALIPER_MNEMS;
extern QStringList const CALIPER_UNIT;

// Normalises a line-speed unit: "f/mn" -> "ft/min", "m / h" -> "m/hr", "fpm" ->
// "ft/min", "mpm" -> "m/min", "fph" -> "ft/hr"; other text without a slash is
// returned unchanged.
QString ParseLinespeedUnit(QString const& unit);
// "rps" unchanged, "c / s" -> "c/s", text without a slash unchanged; any other
// numerator or denominator throws std::invalid_argument.
QString ParseSpinnerUnit(QString const& unit);
// The unit when it is "in"; anything else throws std::invalid_argument.
QString ParseCaliperUnit(QString const& unit);
// Factor from "ft/min", "ft/hr", "ft/s", "m/min", "m/hr" or "m/s" (exact text)
// to ft/min; anything else throws std::invalid_argument.
float ConvertionFactorToFeetPerMinute(QString const& sourceUnit);
// Whether a line-speed unit as read (any case and spelling) has a factor to ft/min.
bool IsKnownLinespeedUnit(QString const& unit);
// The unit as read, telling when the values are used as ft/min for want of a
// known unit.
QString LinespeedUnitCaption(QString const& unit);
// Whole-text wildcard match without regard to case.
bool Filter(QString const& text, QString const& pattern);

enum class ChannelKind
{
  Spinner,
  LineSpeed,
  Caliper
};

// A channel of a pass as the finders see it.
struct ChannelEntry
{
  QString mnemonic;
  QString unit;
};

// Positions of the channels matching the patterns, grouped by pattern in list
// order and by position within a pattern; each channel listed once.
std::vector<std::size_t> MatchChannels(std::vector<ChannelEntry> const& channels, QStringList const& patterns);

// The finders' scheme: the channels matching the kind's patterns, each with the
// index of its normalised (lower-cased) unit in the kind's unit list, -1 when
// the unit is not listed. A spinner or line-speed channel whose unit the parse
// rejects is left out; a caliper one makes the search throw the parse's
// std::invalid_argument ("Unknown caliper unit: " and the unit).
std::vector<std::pair<QString, int>> FindChannels(std::vector<ChannelEntry> const& channels, ChannelKind kind);

// The caliper a pass offers: the channels to average (one or two positions in
// the given list) and the label. Empty channels when none matches. Throws as
// FindChannels does when a caliper channel of the list has a rejected unit.
struct CaliperChoice
{
  QString label;
  std::vector<std::size_t> channels;
};
CaliperChoice ChooseCaliper(std::vector<ChannelEntry> const& channels);

// Sample-by-sample mean of two calipers, over the first one's length; a shorter
// second channel throws std::out_of_range.
std::vector<float> AverageCaliperPair(std::vector<float> const& first, std::vector<float> const& second);

// Converts cable-speed samples given in the unit text (any case) to ft/min;
// samples in an empty or unknown unit are kept as read.
void ConvertToFeetPerMinute(std::vector<float>& samples, QString const& unit);
} // namespace interpretation
