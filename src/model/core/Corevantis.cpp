#include "model/core/Corevantis.h"

#include "model/core/SettingsSingleton.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace Corevantis {

const QString METRIC_UNIT_NAME = QStringLiteral("m");
const QString IMPERIAL_UNIT_NAME = QStringLiteral("ft");

double DPI_X = 0.0;
double DPI_Y = 0.0;
QSize available_screen_size_pixels(-1, -1);

bool TRACKING_MODE = false;
bool MFC_MODE_SHARED_TRACKS = false;
bool MFC_COLOR_MAP = true;

const QColor VALID_INPUT_COLOR(143, 188, 143);
const QColor INVALID_INPUT_COLOR(240, 128, 128);
const QColor CALCULATED_DEPTHS_BACKGROUND_COLOR(152, 251, 152);

namespace {

constexpr QChar NARROW_NO_BREAK_SPACE(0x202F);
constexpr QChar NO_BREAK_SPACE(0x00A0);

// Feet and metres convert through the single-precision value of 0.3048.
constexpr double FEET_TO_METRES = 0.30480000376701355;
constexpr double METRES_TO_FEET = 3.2808398544653277;

bool IsMetric()
{
  return SettingsSingleton::Instance()->IsMetricDepth();
}

// Index of a fraction of `count` sorted samples, truncated toward zero; a
// fraction that is negative or not a number gives an index past any vector.
std::size_t PercentilePosition(std::size_t count, float fraction)
{
  const float position = static_cast<float>(count) * fraction;
  if (!(position >= 0.0f) ||
      position >= static_cast<float>(std::numeric_limits<std::size_t>::max()))
    return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(position);
}

// The locale's exponent symbol written as the small e of the program's texts.
QString SmallExponent(QString text, QLocale const& locale)
{
  text.replace(locale.exponential(), QStringLiteral("e"));
  return text;
}

// The fewest decimals ('e' or 'f') with which a finite float's text in the
// settings locale reads back as that float through StringToFloatType. Nine
// significant digits always do.
int ShortestFloatDigits(float value, char format)
{
  const QLocale& locale = SettingsSingleton::Instance()->GetLocale();
  const int first = 0;
  const int last = format == 'f' ? 60 : 8;
  for (int digits = first; digits < last; ++digits)
  {
    bool ok = false;
    const double read = locale.toDouble(locale.toString(static_cast<double>(value), format, digits), &ok);
    if (ok && static_cast<float>(read) == value)
      return digits;
  }
  return last;
}

}  // namespace

QString DoubleToString(double value, int precision, bool scientific)
{
  const QLocale& locale = SettingsSingleton::Instance()->GetLocale();
  QString text = locale.toString(value, scientific ? 'e' : 'f',
                                 precision < 0 ? QLocale::FloatingPointShortest : precision);
  // Qt's locale data writes a capital E in most locales; the program's texts
  // (headers, read-outs, exports) write exponents with a small e everywhere.
  if (scientific)
    text.replace(locale.exponential(), QStringLiteral("e"));
  return text;
}

QString UngroupedNumberText(double value, char format, int precision)
{
  QLocale locale = SettingsSingleton::Instance()->GetLocale();
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(value, format, precision);
}

QString FloatTypeToString(float value, int precision, bool scientific)
{
  if (precision < 0 && std::isfinite(value))
    return DoubleToString(static_cast<double>(value), ShortestFloatDigits(value, scientific ? 'e' : 'f'), scientific);
  return DoubleToString(static_cast<double>(value), precision, scientific);
}

QString ShortestNumberText(double value)
{
  const QLocale& locale = SettingsSingleton::Instance()->GetLocale();
  return SmallExponent(locale.toString(value, 'g', QLocale::FloatingPointShortest), locale);
}

QString ShortestNumberText(float value)
{
  const QLocale& locale = SettingsSingleton::Instance()->GetLocale();
  if (!std::isfinite(value))
    return locale.toString(static_cast<double>(value));
  // As for a double: plain or exponent notation, whichever is shorter.
  const QString plain = locale.toString(static_cast<double>(value), 'f', ShortestFloatDigits(value, 'f'));
  const QString exponent =
      SmallExponent(locale.toString(static_cast<double>(value), 'e', ShortestFloatDigits(value, 'e')), locale);
  return exponent.size() < plain.size() ? exponent : plain;
}

double StringToDouble(QString const& text, bool* ok)
{
  const QLocale locale = SettingsSingleton::Instance()->GetLocale();
  bool parsed = false;
  const double value = locale.toDouble(text, &parsed);
  if (ok)
    *ok = parsed;
  return parsed ? value : 0.0;
}

float StringToFloatType(QString const& text, bool* ok)
{
  return static_cast<float>(StringToDouble(text, ok));
}

qint64 StringToWholeNumber(QString const& text, bool* ok)
{
  const QLocale locale = SettingsSingleton::Instance()->GetLocale();
  bool parsed = false;
  const qint64 value = locale.toLongLong(text, &parsed);
  if (ok)
    *ok = parsed;
  return parsed ? value : 0;
}

QString RefusedEntryText(QString const& field, QString const& text, QString const& expected)
{
  return QStringLiteral("%1 \"%2\" is not valid: %3.").arg(field, text, expected);
}

QString DoubleToAscii(double value, int precision, bool scientific)
{
  QString text = DoubleToString(value, precision, scientific);
  text.remove(NARROW_NO_BREAK_SPACE);
  return text;
}

QString ParseCopiedText(QString const& text)
{
  QString copy = text;
  copy.replace(NARROW_NO_BREAK_SPACE, QLatin1Char(' '));
  copy.replace(NO_BREAK_SPACE, QLatin1Char(' '));
  return copy;
}

double SettingsDepthToMetricDepth(double depth)
{
  return IsMetric() ? depth : depth * FEET_TO_METRES;
}

double MetricsDepthToSettingsDepth(double const& depth)
{
  return IsMetric() ? depth : depth * METRES_TO_FEET;
}

double ConvertDoglegSeverityToSettingsUnit(double dogleg)
{
  // Degrees per 30 m to degrees per 100 ft.
  return IsMetric() ? dogleg : dogleg * 1.016;
}

std::tuple<float, float, float> GetPercentiles(std::vector<float> const& samples, float first,
                                               float second, float third)
{
  if (samples.empty())
    throw std::out_of_range("GetPercentiles: no samples");

  // Samples that are not finite have no place in the order (NaN would break
  // the sort) and are left out.
  std::vector<float> sorted;
  sorted.reserve(samples.size());
  std::copy_if(samples.begin(), samples.end(), std::back_inserter(sorted),
               [](float v) { return std::isfinite(v); });
  std::sort(sorted.begin(), sorted.end());

  // Positions are taken over the finite samples; the third fraction is tested
  // first, then the second, then the first.
  const std::size_t count = sorted.empty() ? samples.size() : sorted.size();
  auto position = [count](float fraction) {
    const std::size_t p = PercentilePosition(count, fraction);
    if (p >= count)
      throw std::out_of_range("GetPercentiles: the fraction " + std::to_string(fraction) +
                              " is outside [0, 1)");
    return p;
  };
  const std::size_t p3 = position(third);
  const std::size_t p2 = position(second);
  const std::size_t p1 = position(first);

  if (sorted.empty())
  {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan};
  }
  return {sorted[p1], sorted[p2], sorted[p3]};
}

}  // namespace Corevantis
