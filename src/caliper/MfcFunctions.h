#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

class DepthLogPass;
class LASHeaderSection;

// Recognises the finger channels of multi-finger caliper passes. A finger set
// is a run of channels whose mnemonics carry one prefix of the setting
// "mfc_mnems" followed by the finger number (FING01, RADI[12], ...).
class MfcFunctions
{
public:
  MfcFunctions() = delete;

  // The finger number that follows the prefix in the mnemonic (case-insensitive,
  // searched anywhere in the mnemonic; "[" in the prefix is literal); -1 when the
  // prefix followed by digits is not there, 0 when the digits overflow an int.
  static int GetMFCIndex(QString const& mnemonic, QString prefix);

  // The finger channels of the prefix in ascending finger order: (mnemonic, row
  // index in the curve section). One entry per finger number; of rows repeating
  // a number the first in inches is kept, else the first. Units do not filter.
  static std::vector<std::pair<QString, int>> GetMFCMnemList(DepthLogPass const* pass, QString const& prefix);
  static std::vector<std::pair<QString, int>> GetMFCMnemList(LASHeaderSection const& curves, QString const& prefix);

  // The prefixes of the settings for which the pass holds channels in inches, in
  // the order of the first channel matching each.
  static QList<QString> ContainsMFCData(DepthLogPass const& pass);
  // The same over an explicit prefix list.
  static QList<QString> ContainsMFCData(DepthLogPass const& pass, QList<QString> const& prefixes);

  // The lower-cased unit is exactly "in" or "inches".
  static bool IsInchUnit(QString const& unit);
};
