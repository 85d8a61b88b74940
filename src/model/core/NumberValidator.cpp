/*
 * Judges typed number text against the settings locale, for line edits through validate and for
 * spin boxes through the static state functions. A character that no number format uses makes the
 * text Invalid, so that keystroke is refused. Other text is Intermediate when it is not a number
 * in the settings format, is out of range, has an exponent where none is allowed or has too many
 * decimals. Such text stays visible but is not acceptable. fixup never repairs it.
 */
#include "model/core/NumberValidator.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <cmath>

namespace {

// Characters that some number format uses: digits, signs, separators (the
// spaces of grouped numbers too) and the exponent, with the settings locale's
// own symbols.
bool IsNumberCharacter(QChar c, QLocale const& locale)
{
  // Both separators and three kinds of space pass for every locale, so text typed in another
  // format stays in the field as Intermediate instead of losing keys.
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
      c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('e') || c == QLatin1Char('E') ||
      c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F))
    return true;
  for (QString const& symbol : {locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign(),
                                locale.positiveSign(), locale.exponential()})
    if (symbol.contains(c))
      return true;
  return false;
}

// Beyond this many decimals a double has no more to round away.
constexpr int MAX_CHECKED_DECIMALS = 15;

}  // namespace

NumberValidator::NumberValidator(QObject* parent) : QDoubleValidator(parent)
{
  setLocale(SettingsSingleton::Instance()->GetLocale());
}

NumberValidator::NumberValidator(double bottom, double top, int decimals, QObject* parent)
  : QDoubleValidator(bottom, top, decimals, parent)
{
  setLocale(SettingsSingleton::Instance()->GetLocale());
}

NumberValidator* NumberValidator::WholeNumbers(qint64 bottom, qint64 top, QObject* parent)
{
  // The base class keeps the range as doubles with zero decimals. validate uses the exact qint64
  // bounds stored beside them, because large qint64 values can round when converted to double.
  auto* validator = new NumberValidator(static_cast<double>(bottom), static_cast<double>(top), 0, parent);
  validator->whole_numbers_ = true;
  validator->whole_bottom_ = bottom;
  validator->whole_top_ = top;
  return validator;
}

QValidator::State NumberValidator::TypedWholeNumberState(QString const& text, qint64 bottom, qint64 top)
{
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  for (QChar const c : text)
    if (!IsNumberCharacter(c, locale))
      return Invalid;
  bool ok = false;
  qint64 const value = Corevantis::StringToWholeNumber(text, &ok);
  if (!ok || value < bottom || value > top)
    return Intermediate;
  return Acceptable;
}

QValidator::State NumberValidator::TypedNumberState(QString const& text, double bottom, double top, int decimals,
                                                    bool exponent)
{
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  for (QChar const c : text)
    if (!IsNumberCharacter(c, locale))
      return Invalid;
  bool ok = false;
  double const value = Corevantis::StringToDouble(text, &ok);
  // Infinite or NaN results are refused even when the range bounds are infinite.
  if (!ok || !std::isfinite(value) || value < bottom || value > top)
    return Intermediate;
  if (!exponent && (text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E'))))
    return Intermediate;
  // More decimals than the field takes would be rounded away.
  if (decimals >= 0 && decimals <= MAX_CHECKED_DECIMALS)
  {
    // For example, with 2 decimals, 1.234 * 100 rounds to 123, and 1.23 differs from 1.234, so the
    // text is Intermediate. 1.25 gives 125 / 100 = 1.25 and is accepted.
    double const scale = std::pow(10.0, decimals);
    if (std::round(value * scale) / scale != value)
      return Intermediate;
  }
  return Acceptable;
}

QValidator::State NumberValidator::validate(QString& text, int& /*position*/) const
{
  if (whole_numbers_)
    return TypedWholeNumberState(text, whole_bottom_, whole_top_);
  // Exponent notation is allowed only when the base class notation is ScientificNotation.
  return TypedNumberState(text, bottom(), top(), decimals(), notation() == ScientificNotation);
}

void NumberValidator::fixup(QString& /*text*/) const
{
}
