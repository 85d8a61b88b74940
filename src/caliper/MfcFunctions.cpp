/*
 * Finds multi-finger caliper channels by mnemonic: a prefix followed by a finger number, matched
 * case-insensitively as a regular expression with '[' made literal. GetMFCMnemList reduces a curve
 * section to one row per finger number, and ContainsMFCData reports which configured prefixes a
 * pass carries in inch units.
 */
#include "caliper/MfcFunctions.h"

#include "model/DepthLogPass.h"
#include "model/core/SettingsSingleton.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

QString EscapeBrackets(QString prefix)
{
  // Only '[' is escaped; the other characters of the prefix keep their regular-expression meaning.
  return prefix.replace(QStringLiteral("["), QStringLiteral("\\["));
}

}  // namespace

int MfcFunctions::GetMFCIndex(QString const& mnemonic, QString prefix)
{
  // The digit group is greedy and the match may start anywhere; e.g. prefix "FING" in "FING01"
  // yields 1.
  QRegularExpression const pattern(EscapeBrackets(std::move(prefix)) + QStringLiteral("(\\d+)"),
                                   QRegularExpression::CaseInsensitiveOption);
  if (!pattern.isValid())
    return -1;
  QRegularExpressionMatch const match = pattern.match(mnemonic);
  if (!match.hasMatch())
    return -1;
  bool ok = false;
  int const number = match.captured(1).toInt(&ok, 10);
  // Digits that do not fit an int make toInt fail and give 0, distinct from the -1 of no match.
  return ok ? number : 0;
}

bool MfcFunctions::IsInchUnit(QString const& unit)
{
  QString const lower = unit.toLower();
  return lower == QStringLiteral("in") || lower == QStringLiteral("inches");
}

std::vector<std::pair<QString, int>> MfcFunctions::GetMFCMnemList(LASHeaderSection const& curves,
                                                                  QString const& prefix)
{
  // (finger number, row): indexing by number would run past the list when the
  // numbers have gaps and leave holes when they repeat.
  std::vector<std::pair<int, int>> found;
  for (std::uint64_t row = 0; row < curves.size(); ++row)
  {
    int const number = GetMFCIndex(curves.at(row).mnemonic, prefix);
    if (number >= 0)
      found.emplace_back(number, static_cast<int>(row));
  }
  // Pairs sort by finger number, then row, so rows sharing a number sit together in curve order.
  std::sort(found.begin(), found.end());

  std::vector<std::pair<QString, int>> fingers;
  for (std::size_t i = 0; i < found.size();)
  {
    std::size_t end = i;
    while (end < found.size() && found[end].first == found[i].first)
      ++end;
    // Example: FING1 at row 3, FING2 at row 5 in mm and row 7 in inches give (FING1, 3) and
    // (FING2, 7).
    int chosen = found[i].second;
    for (std::size_t k = i; k < end; ++k)
    {
      if (IsInchUnit(curves.at(static_cast<std::uint64_t>(found[k].second)).unit))
      {
        chosen = found[k].second;
        break;
      }
    }
    fingers.emplace_back(curves.at(static_cast<std::uint64_t>(chosen)).mnemonic, chosen);
    i = end;
  }
  return fingers;
}

std::vector<std::pair<QString, int>> MfcFunctions::GetMFCMnemList(DepthLogPass const* pass, QString const& prefix)
{
  if (!pass)
    return {};
  return GetMFCMnemList(pass->GetCurveInfoHeader(), prefix);
}

QList<QString> MfcFunctions::ContainsMFCData(DepthLogPass const& pass)
{
  return ContainsMFCData(pass, SettingsSingleton::Instance()->GetMfcMnems());
}

QList<QString> MfcFunctions::ContainsMFCData(DepthLogPass const& pass, QList<QString> const& prefixes)
{
  QList<QString> remaining = prefixes;
  QList<QString> result;
  QList<QString> const names = pass.GetDataChannelNames();
  for (int channel = 0; channel < names.size(); ++channel)
  {
    QString const& name = names[channel];
    // A channel already covered by a found prefix is skipped; this test is case-sensitive, unlike
    // the regular expression.
    bool const known = std::any_of(result.begin(), result.end(),
                                   [&name](QString const& p) { return name.startsWith(p, Qt::CaseSensitive); });
    if (known)
      continue;
    // The name list may be longer than the channels; scanning stops at the first name without one.
    if (static_cast<std::size_t>(channel) >= pass.GetDataChannelCount())
      break;
    // Channels not in inches never establish a prefix.
    if (!IsInchUnit(pass.GetDataChannel(channel)->GetCurveInfo().unit))
      continue;
    // Iterates a copy because a matched prefix is removed from `remaining` inside the loop, so
    // each prefix is reported once.
    for (QString const& prefix : QList<QString>(remaining))
    {
      // One digit after the prefix suffices here.
      QRegularExpression const pattern(EscapeBrackets(prefix) + QStringLiteral("([0-9])"),
                                       QRegularExpression::CaseInsensitiveOption);
      if (pattern.isValid() && pattern.match(name).hasMatch())
      {
        result.append(prefix);
        remaining.removeAll(prefix);
        break;
      }
    }
  }
  return result;
}
