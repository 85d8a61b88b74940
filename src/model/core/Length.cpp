/*
 * Converts between the stored metre value and the user's settings depth unit and number format.
 * The conversion, parsing and formatting are done by Corevantis helpers, and the unit name comes
 * from SettingsSingleton.
 */
#include "model/core/Length.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

double Length::GetValue_settings_unit() const
{
  return Corevantis::MetricsDepthToSettingsDepth(value_);
}

void Length::SetValue_settings_unit(double value)
{
  value_ = Corevantis::SettingsDepthToMetricDepth(value);
}

bool Length::SetValue_settings_unit(QString const& text)
{
  bool ok = false;
  const double value = Corevantis::StringToDouble(text, &ok);
  // A failed parse overwrites the previous value with 0 instead of keeping it.
  value_ = ok ? Corevantis::SettingsDepthToMetricDepth(value) : 0.0;
  return ok;
}

QString Length::GetString_metric(int precision, bool scientific) const
{
  return Corevantis::DoubleToString(value_, precision, scientific);
}

QString Length::GetString_imperial(int precision, bool scientific) const
{
  // Formats the feet value from GetValue_imperial, not the stored metres.
  return Corevantis::DoubleToString(GetValue_imperial(), precision, scientific);
}

QString Length::GetString_settings_unit(int precision, bool scientific) const
{
  return Corevantis::DoubleToString(GetValue_settings_unit(), precision, scientific);
}

QString const& Length::GetSettingsDepthUnit()
{
  return SettingsSingleton::Instance()->GetDepthUnit();
}

Length Length::FROM_SETTINGS_UNIT(double value)
{
  return Length(Corevantis::SettingsDepthToMetricDepth(value));
}

Length Length::FROM_SETTINGS_UNIT_STRING(QString const& text, bool* ok)
{
  bool parsed = false;
  const double value = Corevantis::StringToDouble(text, &parsed);
  // `ok` is written only when non-null. The local `parsed` still decides the result, so a null
  // `ok` gives the same value.
  if (ok)
    *ok = parsed;
  return parsed ? FROM_SETTINGS_UNIT(value) : Length(0.0);
}
