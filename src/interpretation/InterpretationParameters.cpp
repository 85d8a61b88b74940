/*
 * Plain value holder for a survey's interpretation settings. Each setter stores its argument
 * unchecked, and each getter returns the field as stored, with the defaults set in the class
 * declaration. operator== compares all thirteen fields exactly, and the dialog uses it to decide
 * whether an edited record differs from the stored one and needs saving.
 */
#include "interpretation/InterpretationParameters.h"

void InterpretationParameters::SetFlowRate(int value)
{
  // No range check, so a negative or zero rate is stored as given.
  flow_rate_ = value;
}

void InterpretationParameters::SetVpcf(float value)
{
  vpcf_ = value;
}

void InterpretationParameters::SetThresholdPos(float value)
{
  threshold_pos_ = value;
}

void InterpretationParameters::SetThresholdNeg(float value)
{
  threshold_neg_ = value;
}

void InterpretationParameters::SetSlopePos(float value)
{
  slope_pos_ = value;
}

void InterpretationParameters::SetSlopeNeg(float value)
{
  slope_neg_ = value;
}

void InterpretationParameters::SetSpinnerMnem(QString const& value)
{
  spinner_mnem_ = value;
}

void InterpretationParameters::SetCableSpeedMnem(QString const& value)
{
  cable_speed_mnem_ = value;
}

void InterpretationParameters::SetUseFixedId(bool value)
{
  use_fixed_id_ = value;
}

void InterpretationParameters::SetFixedIdValue(float value)
{
  fixed_id_value_ = value;
}

void InterpretationParameters::SetUseSecondCaliper(bool value)
{
  use_second_caliper_ = value;
}

void InterpretationParameters::SetFirstCaliperMnem(QString const& value)
{
  first_caliper_mnem_ = value;
}

void InterpretationParameters::SetSecondCaliperMnem(QString const& value)
{
  second_caliper_mnem_ = value;
}

int InterpretationParameters::GetFlowRate() const
{
  return flow_rate_;
}

float InterpretationParameters::GetVpcf() const
{
  return vpcf_;
}

float InterpretationParameters::GetThresholdPos() const
{
  return threshold_pos_;
}

float InterpretationParameters::GetThresholdNeg() const
{
  return threshold_neg_;
}

float InterpretationParameters::GetSlopePos() const
{
  return slope_pos_;
}

float InterpretationParameters::GetSlopeNeg() const
{
  return slope_neg_;
}

QString const& InterpretationParameters::GetSpinnerMnem() const
{
  // Unlike the other string getters, this returns a reference, which is valid only as long as this
  // object lives.
  return spinner_mnem_;
}

QString InterpretationParameters::GetCableSpeedMnem() const
{
  return cable_speed_mnem_;
}

bool InterpretationParameters::GetUseFixedId() const
{
  return use_fixed_id_;
}

float InterpretationParameters::GetFixedIdValue() const
{
  return fixed_id_value_;
}

bool InterpretationParameters::GetUseSecondCaliper() const
{
  return use_second_caliper_;
}

QString InterpretationParameters::GetFirstCaliperMnem() const
{
  return first_caliper_mnem_;
}

QString InterpretationParameters::GetSecondCaliperMnem() const
{
  return second_caliper_mnem_;
}

bool InterpretationParameters::operator==(InterpretationParameters const& other) const
{
  // Floats are compared with exact ==, so 0.83 and a value that only displays as 0.83 differ. A
  // NaN field makes a record unequal even to itself.
  return flow_rate_ == other.flow_rate_ && vpcf_ == other.vpcf_ && threshold_pos_ == other.threshold_pos_ &&
         threshold_neg_ == other.threshold_neg_ && slope_pos_ == other.slope_pos_ && slope_neg_ == other.slope_neg_ &&
         spinner_mnem_ == other.spinner_mnem_ && cable_speed_mnem_ == other.cable_speed_mnem_ &&
         use_fixed_id_ == other.use_fixed_id_ && fixed_id_value_ == other.fixed_id_value_ &&
         use_second_caliper_ == other.use_second_caliper_ && first_caliper_mnem_ == other.first_caliper_mnem_ &&
         second_caliper_mnem_ == other.second_caliper_mnem_;
}
