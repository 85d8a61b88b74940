#pragma once

#include "interpretation/SpinnerFit.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class BaseDepthDataChannel;
class DataFacade;
class LogPassIdentifier;
class Zone;

// Spinner channels of a pass.
class SpinnerData
{
public:
  // Channels matching the spinner patterns with their unit index (-1: unlisted
  // unit); channels with a unit the parse rejects are left out.
  static std::vector<std::pair<QString, int>> FindSpinnerDataChannels(DataFacade const& frame,
                                                                      LogPassIdentifier const& pass);
  static QString ParseSpinnerUnit(QString const& unit);
};

// Line-speed (cable-speed) channels of a survey's first depth pass.
class LineSpeedData
{
public:
  LineSpeedData(DataFacade const& frame, int surveyKey);

  std::size_t GetLineSpeedCount() const { return found_.size(); }
  // Throws std::out_of_range when n is not below the count.
  std::pair<QString, int> const& GetLineSpeedPair(std::size_t n) const { return found_.at(n); }
  QString ParseLinespeedUnit(QString const& unit) const;
  static float ConvertionFactorToFeetPerMinute(QString const& sourceUnit);
  void FindLinespeedDataChannels();

private:
  std::vector<std::pair<QString, int>> found_;
  DataFacade const& frame_;
  int surveyKey_;
};

// The caliper of a survey: one average channel, or the mean of a caliper pair.
class CaliperData
{
public:
  // Chooses the caliper on the survey's first depth pass (none without a pass).
  // Throws std::invalid_argument ("Unknown caliper unit: " and the unit) when a
  // caliper channel of that pass is in a unit other than inches.
  CaliperData(DataFacade const& frame, int surveyKey);

  static std::vector<std::pair<QString, int>> FindCaliperDataChannels(DataFacade const& frame,
                                                                      LogPassIdentifier const& pass);
  static QString ParseCaliperUnit(QString const& unit);
  bool AssignCaliperData(LogPassIdentifier const& pass);
  // The label of the chosen caliper, or "No caliper data available".
  QString GetMnem() const;
  QString GetUnit() const { return unit_; }
  bool CaliperDataExist() const { return channel_ != nullptr; }
  // Mean over the interval; NaN when it lies outside the channel or holds no reading.
  float CalculateAverageCaliperValue(GenericInterval<Depth> const& interval) const;
  bool Filter(QString const& text, QString const& pattern) const;

private:
  QString mnemonic_;
  QString unit_;
  DataFacade const* frame_;
  std::shared_ptr<BaseDepthDataChannel const> channel_;
};

// Calibration points per zone: for every visible pass holding both channels
// (exact mnemonics) and covering the zone, the zone averages (line speed times
// the factor, spinner) in the pass's colour.
std::vector<interpretation::CalibrationPoints> BuildCalibrationPoints(DataFacade const& frame, int surveyKey,
                                                                      QList<Zone> const& zones,
                                                                      QString const& spinnerMnem,
                                                                      QString const& lineSpeedMnem, float factor);
