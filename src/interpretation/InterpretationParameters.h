#pragma once

#include <QString>

// Production-log interpretation settings of one survey: surface flow rate,
// velocity profile correction factor, spinner calibration, the channels used
// and how the internal diameter is obtained. Values are stored as given.
class InterpretationParameters
{
public:
  InterpretationParameters() = default;

  void SetFlowRate(int value);
  void SetVpcf(float value);
  void SetThresholdPos(float value);
  void SetThresholdNeg(float value);
  void SetSlopePos(float value);
  void SetSlopeNeg(float value);
  void SetSpinnerMnem(QString const& value);
  void SetCableSpeedMnem(QString const& value);
  void SetUseFixedId(bool value);
  void SetFixedIdValue(float value);
  void SetUseSecondCaliper(bool value);
  void SetFirstCaliperMnem(QString const& value);
  void SetSecondCaliperMnem(QString const& value);

  int GetFlowRate() const;  // bbls/d
  float GetVpcf() const;
  float GetThresholdPos() const;  // ft/min
  float GetThresholdNeg() const;  // ft/min
  float GetSlopePos() const;  // rps per ft/min
  float GetSlopeNeg() const;  // rps per ft/min
  QString const& GetSpinnerMnem() const;
  QString GetCableSpeedMnem() const;
  bool GetUseFixedId() const;
  float GetFixedIdValue() const;  // inches
  bool GetUseSecondCaliper() const;
  QString GetFirstCaliperMnem() const;
  QString GetSecondCaliperMnem() const;

  // Every value the same.
  bool operator==(InterpretationParameters const& other) const;
  bool operator!=(InterpretationParameters const& other) const { return !(*this == other); }

private:
  int flow_rate_ = 0;
  float vpcf_ = 0.83f;
  float threshold_pos_ = 0.0f;
  float threshold_neg_ = 0.0f;
  float slope_pos_ = 0.0f;
  float slope_neg_ = 0.0f;
  QString spinner_mnem_;
  QString cable_speed_mnem_;
  bool use_fixed_id_ = false;
  float fixed_id_value_ = 0.0f;
  bool use_second_caliper_ = true;
  QString first_caliper_mnem_;
  QString second_caliper_mnem_;
};
