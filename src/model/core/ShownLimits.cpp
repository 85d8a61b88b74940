#include "model/core/ShownLimits.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <algorithm>
#include <cmath>

ShownLimits::ShownLimits(double low, double high, char format, int precision)
  : low_(low), high_(high), format_(format), precision_(precision),
    shown_low_(ShownValue(low, format, precision)), shown_high_(ShownValue(high, format, precision))
{
}

double ShownLimits::ShownValue(double value, char format, int precision)
{
  if (!std::isfinite(value))
    return value;
  // The C locale rounds as every locale does; only the symbols differ.
  return QString::number(value, format, precision).toDouble();
}

QString ShownLimits::GetLowText() const
{
  return SettingsSingleton::Instance()->GetLocale().toString(shown_low_, format_, precision_);
}

QString ShownLimits::GetHighText() const
{
  return SettingsSingleton::Instance()->GetLocale().toString(shown_high_, format_, precision_);
}

std::optional<double> ShownLimits::Take(double typed) const
{
  // Written so that a NaN (typed or held) is never inside.
  if (!std::isfinite(typed) || !(typed >= shown_low_ && typed <= shown_high_))
    return std::nullopt;
  if (!(low_ <= high_))
    return std::nullopt;
  return std::clamp(typed, low_, high_);
}

ShownDepthLimits::ShownDepthLimits(GenericInterval<Depth> const& interval, int decimals)
  : interval_(interval), decimals_(decimals),
    shown_(interval.top.GetValue_settings_unit(), interval.bottom.GetValue_settings_unit(), 'f', decimals)
{
}

std::optional<Depth> ShownDepthLimits::Take(double typed) const
{
  if (!shown_.Take(typed))
    return std::nullopt;
  // Held and typed depths meet in metres: the limit held, not its conversion
  // back and forth, is the end of the interval.
  double const top = interval_.top.GetValue_metric();
  double const bottom = interval_.bottom.GetValue_metric();
  return Depth(std::clamp(Corevantis::SettingsDepthToMetricDepth(typed), top, bottom));
}

std::optional<Depth> ShownDepthLimits::Take(Depth const& depth) const
{
  double const metres = depth.GetValue_metric();
  if (metres >= interval_.top.GetValue_metric() && metres <= interval_.bottom.GetValue_metric())
    return depth;
  // Four more decimals than shown lie far above a conversion's last bits and
  // far below anything the user reads.
  return Take(ShownLimits::ShownValue(depth.GetValue_settings_unit(), 'f', decimals_ + 4));
}
