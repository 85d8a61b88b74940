/*
 * Holds the mnemonic patterns and unit lists for spinner, line-speed and caliper channels, plus
 * the functions that match names and normalise units against them. Names are matched by Filter, a
 * whole-text, case-insensitive wildcard. MatchChannels orders hits by pattern and then by
 * position, and both FindChannels and ChooseCaliper build on it. Units are lower-cased, then
 * rewritten to a canonical spelling so that fixed tables give the list index or the factor to
 * ft/min. A rejected spinner or line-speed unit drops only that channel, but any caliper channel
 * not in inches aborts the whole caliper search.
 */
#include "interpretation/ChannelUnits.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace interpretation
{
QStringList const SPINNER_MNEMS{"SPIN", "SPI1", "SPIF*", "CFB", "CFS", "CFJ", "ILS"};
QStringList const SPINNER_UNITS{"RPS", "c/s"};
QStringList const LINESPEED_MNEMS{"SCVL", "CVEL", "CVEL_FSI", "LSPD", "SPD"};
QStringList const LINESPEED_UNITS{"ft/hr", "ft/min", "m/hr", "m/min"};
QString const PFC_AVERAGE_CAL{"PFC12"};
QString const GENERIC_AVERAGE_CAL{"CALA"};
QString const PFC_PAIR_CAL{"PFC[12]"};
QString const GENERIC_XY_CAL{"[XY]CAL"};
QStringList const CALIPER_MNEMS{PFC_AVERAGE_CAL, GENERIC_AVERAGE_CAL, PFC_PAIR_CAL, GENERIC_XY_CAL};
QStringList const CALIPER_UNIT{"in"};

namespace
{
QRegularExpression const& UnitExpression()
{
  // Captures the word characters on each side of the first slash, with spaces allowed around it,
  // and is not anchored. " m / h " gives "m" and "h". It is compiled once and shared by both unit
  // parses.
  static QRegularExpression const expression(R"(\s*(\w*)\s*\/\s*(\w*))");
  return expression;
}
} // namespace

QString ParseLinespeedUnit(QString const& unit)
{
  // Spellings without a slash: feet or metres per minute or hour.
  static QHash<QString, QString> const compact{{"fpm", "ft/min"}, {"fph", "ft/hr"}, {"mpm", "m/min"}};
  // The trimmed text is looked up exactly as given, so "FPM" matches only after the callers have
  // lower-cased it.
  auto const known = compact.constFind(unit.trimmed());
  if (known != compact.cend())
    return *known;
  auto const match = UnitExpression().match(unit);
  // Text without a slash is returned untouched, spaces included, so a list lookup on it gives -1.
  if (!match.hasMatch())
    return unit;
  QString numerator = match.captured(1);
  QString denominator = match.captured(2);
  if (numerator == "f" || numerator == "feet")
    numerator = "ft";
  if (denominator == "mn")
    denominator = "min";
  else if (denominator == "h")
    denominator = "hr";
  else if (denominator == "sec")
    denominator = "s";
  // For example, "feet/h" becomes "ft/hr" and "m/sec" becomes "m/s". Numerators other than f and
  // feet pass through, so "m/mn" becomes "m/min".
  return numerator + "/" + denominator;
}

QString ParseSpinnerUnit(QString const& unit)
{
  // Callers lower-case first, so "RPS" arrives as "rps" and later matches SPINNER_UNITS without
  // regard to case.
  if (unit == "rps")
    return unit;
  auto const match = UnitExpression().match(unit);
  if (!match.hasMatch())
    return unit;
  QString const numerator = match.captured(1);
  QString const denominator = match.captured(2);
  // Only "c" over "s" passes. "rev/s", for example, throws, and FindChannels then leaves that
  // channel out.
  if (numerator != "c")
    throw std::invalid_argument(("Unknown spinner unit numerator: " + numerator).toStdString());
  if (denominator != "s")
    throw std::invalid_argument(("Unknown spinner unit denominator: " + denominator).toStdString());
  return "c/s";
}

QString ParseCaliperUnit(QString const& unit)
{
  // The check is case-sensitive, so "IN" fails unless the caller lower-cases it first.
  if (!CALIPER_UNIT.contains(unit, Qt::CaseSensitive))
    throw std::invalid_argument(("Unknown caliper unit: " + unit).toStdString());
  return unit;
}

namespace
{
// Accepts exact normalised text only, using 3.28084 feet per metre. m/hr, for example, gives
// 3.28084 / 60, about 0.0547.
std::optional<float> FeetPerMinuteFactor(QString const& normalisedUnit)
{
  if (normalisedUnit == "ft/min")
    return 1.0f;
  if (normalisedUnit == "ft/hr")
    return 1.0f / 60.0f;
  if (normalisedUnit == "ft/s")
    return 60.0f;
  if (normalisedUnit == "m/min")
    return 3.28084f;
  if (normalisedUnit == "m/hr")
    return 3.28084f / 60.0f;
  if (normalisedUnit == "m/s")
    return 3.28084f * 60.0f;
  return std::nullopt;
}
} // namespace

float ConvertionFactorToFeetPerMinute(QString const& sourceUnit)
{
  // This does not normalise, so "fpm" or "FT/MIN" throws here although IsKnownLinespeedUnit
  // accepts them.
  if (std::optional<float> const factor = FeetPerMinuteFactor(sourceUnit))
    return *factor;
  throw std::invalid_argument(
      ("ConvertionFactorToFeetPerMinute(QString source_unit): Unknown source_unit argument: " + sourceUnit)
          .toStdString());
}

bool Filter(QString const& text, QString const& pattern)
{
  // fromWildcard anchors the pattern to the whole text, so "SPIF*" matches "SPIFX" but "SPIN" does
  // not match "SPIN2". Brackets act as character classes. The expression is rebuilt on every call.
  QRegularExpression const expression(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
  return expression.match(text).hasMatch();
}

std::vector<std::size_t> MatchChannels(std::vector<ChannelEntry> const& channels, QStringList const& patterns)
{
  std::vector<std::size_t> found;
  // taken stops a channel found by an earlier pattern from being listed again. With channels PFC1,
  // CALA, PFC2 and the caliper patterns, the result is 1 (under "CALA") and then 0 and 2 (under
  // "PFC[12]").
  std::vector<bool> taken(channels.size(), false);
  for (QString const& pattern : patterns)
  {
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
      if (!taken[i] && Filter(channels[i].mnemonic, pattern))
      {
        taken[i] = true;
        found.push_back(i);
      }
    }
  }
  return found;
}

std::vector<std::pair<QString, int>> FindChannels(std::vector<ChannelEntry> const& channels, ChannelKind kind)
{
  // Any kind other than Spinner or LineSpeed uses the caliper patterns.
  QStringList const& patterns =
      kind == ChannelKind::Spinner ? SPINNER_MNEMS : kind == ChannelKind::LineSpeed ? LINESPEED_MNEMS : CALIPER_MNEMS;
  std::vector<std::pair<QString, int>> found;
  for (std::size_t position : MatchChannels(channels, patterns))
  {
    ChannelEntry const& channel = channels[position];
    // Lower-cased before any parse, so the case of the unit as read does not matter.
    QString const lower = channel.unit.toLower();
    int index = -1;
    try
    {
      switch (kind)
      {
        case ChannelKind::Spinner:
          {
            QString const parsed = ParseSpinnerUnit(lower);
            // index stays -1 for a parse result outside the list, such as a unit without a slash
            // other than rps, and the channel is still kept.
            for (int i = 0; i < SPINNER_UNITS.size() && index < 0; ++i)
              if (SPINNER_UNITS[i].compare(parsed, Qt::CaseInsensitive) == 0)
                index = i;
          }
          break;
        case ChannelKind::LineSpeed:
          // indexOf is case-sensitive. "m / h" becomes "m/hr" at index 2, while "ft/s" parses but
          // is not listed and gives -1.
          index = static_cast<int>(LINESPEED_UNITS.indexOf(ParseLinespeedUnit(lower)));
          break;
        case ChannelKind::Caliper:
          index = static_cast<int>(CALIPER_UNIT.indexOf(ParseCaliperUnit(lower)));
          break;
      }
    }
    catch (std::invalid_argument const&)
    {
      // A caliper unit the parse rejects fails the whole search: millimetres
      // must never be taken for inches. Other kinds leave only this channel out.
      if (kind == ChannelKind::Caliper)
        throw;
      continue;
    }
    found.emplace_back(channel.mnemonic, index);
  }
  return found;
}

CaliperChoice ChooseCaliper(std::vector<ChannelEntry> const& channels)
{
  CaliperChoice choice;
  std::vector<std::size_t> const candidates = MatchChannels(channels, CALIPER_MNEMS);
  // The finders' rule: any caliper in a unit other than the accepted ones fails.
  for (std::size_t candidate : candidates)
    ParseCaliperUnit(channels[candidate].unit.toLower());
  // Patterns are tried in preference order, and the first pattern with any candidate decides, even
  // when a later pattern also matches.
  for (QString const& pattern : CALIPER_MNEMS)
  {
    for (std::size_t candidate : candidates)
    {
      if (!Filter(channels[candidate].mnemonic, pattern))
        continue;
      if (pattern == PFC_PAIR_CAL || pattern == GENERIC_XY_CAL)
      {
        std::vector<std::size_t> pair;
        // Takes the first two channels by position that match this pattern.
        for (std::size_t i = 0; i < channels.size() && pair.size() < 2; ++i)
          if (Filter(channels[i].mnemonic, pattern))
            pair.push_back(i);
        choice.channels = pair;
        if (pair.size() == 2)
          choice.label = pattern == PFC_PAIR_CAL ? QString("PFCS12") : QString("XYCAL_Avg");
        else
          choice.label = channels[pair.front()].mnemonic; // a pair pattern with one match
      }
      else
      {
        choice.channels = {candidate};
        // Both single-channel patterns get the label "CALA", whichever of them matched.
        choice.label = "CALA";
      }
      return choice;
    }
  }
  // With no candidate, both the label and the channels are empty.
  return choice;
}

std::vector<float> AverageCaliperPair(std::vector<float> const& first, std::vector<float> const& second)
{
  std::vector<float> average;
  average.reserve(first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    average.push_back((first.at(i) + second.at(i)) * 0.5f);
  return average;
}

bool IsKnownLinespeedUnit(QString const& unit)
{
  return FeetPerMinuteFactor(ParseLinespeedUnit(unit.toLower())).has_value();
}

void ConvertToFeetPerMinute(std::vector<float>& samples, QString const& unit)
{
  // A speed in a unit of no known factor is used as read, as ft/min.
  float const factor = FeetPerMinuteFactor(ParseLinespeedUnit(unit.toLower())).value_or(1.0f);
  if (factor == 1.0f)
    return;
  for (float& value : samples)
    value *= factor;
}

QString LinespeedUnitCaption(QString const& unit)
{
  if (IsKnownLinespeedUnit(unit))
    return unit;
  // For example, "ft/min" is shown as is, while "hz" becomes "hz (used as ft/min)".
  if (unit.trimmed().isEmpty())
    return "no unit (used as ft/min)";
  return unit + " (used as ft/min)";
}
} // namespace interpretation
