#pragma once

#include <QDoubleValidator>

// The validator of every line edit that takes a typed number. It judges text
// exactly as Corevantis::StringToDouble reads it, in the settings number format
// at each call, within its range and decimals (exponents only in scientific
// notation):
// - Acceptable: a number that will be taken as it reads;
// - Intermediate: anything else made of the characters of numbers, in any
//   format, so that it stays visible as typed and the field can show it as
//   rejected (a key is never dropped unseen, turning "2.25" into "225");
// - Invalid: text with other characters (letters other than an exponent's).
// Refused text is never repaired into a number: fixup leaves it as it is.
class NumberValidator : public QDoubleValidator
{
  Q_OBJECT

public:
  explicit NumberValidator(QObject* parent = nullptr);
  NumberValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

  State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;

  // The state of typed text for a field that takes numbers from `bottom` to
  // `top` with at most `decimals` decimals, as described above.
  static State TypedNumberState(QString const& text, double bottom, double top, int decimals, bool exponent);
};
