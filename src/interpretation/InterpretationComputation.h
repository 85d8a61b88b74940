#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class BaseDepthDataChannel;
class DataFacade;
class LogPassIdentifier;
class StorageDataChannel;

// The inputs of "Generate Interpretation", read from the parameters dialog's
// controls at the moment of the command (not from the stored record).
struct InterpretationInputs
{
  QString velocityFormula;
  QString rateFormula;
  float slopePos = 0.0f;
  float slopeNeg = 0.0f;
  float thresholdPos = 0.0f;
  float thresholdNeg = 0.0f;
  float vpcf = 0.0f;
  int surfaceRate = 0;
  QString spinnerMnem;
  QString cableSpeedMnem;
  bool useFixedId = false;
  float fixedId = 0.0f;
  bool useSecondCaliper = true;
  QString firstCaliperMnem;
  QString secondCaliperMnem;
};

// "(-spinner / SLOPE + cable_speed - THRESHOLD)"
QString DefaultFlowVelocityFormula();
// "flow_velocity * internal_diameter^2 * _pi / (4 * 144) * VPCF * CONVERT_TO_BPD"
QString DefaultFlowRateFormula();

// Turns the spinner and cable-speed logs of a survey's visible depth passes
// into flow channels. Every step before AddResultsToUserViews only computes;
// failures throw std::exception or mu::ParserError and leave the project as it was.
class InterpretationComputation
{
public:
  InterpretationComputation(DataFacade& frame, int surveyKey, InterpretationInputs inputs);

  // Runs every step and adds the results as storage channels in new user tracks.
  void Generate();

  std::shared_ptr<StorageDataChannel> CalculateFlowVelocity() const;
  std::shared_ptr<StorageDataChannel> CalculateFlowRate(std::shared_ptr<StorageDataChannel const> velocity) const;
  std::shared_ptr<StorageDataChannel> CalculateAverageDiameterDataChannel() const;
  std::shared_ptr<StorageDataChannel> CalculateFlowPercentage(std::shared_ptr<StorageDataChannel const> rate) const;

private:
  // The visible depth passes in order; fails without one.
  QList<LogPassIdentifier> VisiblePasses() const;
  // The named channel of the pass; std::invalid_argument when it has none.
  std::shared_ptr<BaseDepthDataChannel const> Channel(LogPassIdentifier const& pass, QString const& name) const;
  void AddDataChannelToUserViews(std::shared_ptr<StorageDataChannel> channel, QString const& viewName,
                                 int penColor, int fillColor, int brush);

  DataFacade& frame_;
  int surveyKey_;
  InterpretationInputs inputs_;
};
