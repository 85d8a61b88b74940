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
// A validator for whole numbers (WholeNumbers) judges text as
// Corevantis::StringToWholeNumber reads it by the same three states: a decimal
// separator, an exponent or a sign outside the range is Intermediate, shown and
// refused, never dropped.
class NumberValidator : public QDoubleValidator
{
  Q_OBJECT

public:
  explicit NumberValidator(QObject* parent = nullptr);
  NumberValidator(double bottom, double top, int decimals, QObject* parent = nullptr);
  // A validator of whole numbers from `bottom` to `top`.
  static NumberValidator* WholeNumbers(qint64 bottom, qint64 top, QObject* parent);

  bool TakesWholeNumbersOnly() const { return whole_numbers_; }

  State validate(QString& text, int& position) const override;
  void fixup(QString& text) const override;

  // The state of typed text for a field that takes numbers from `bottom` to
  // `top` with at most `decimals` decimals, as described above.
  static State TypedNumberState(QString const& text, double bottom, double top, int decimals, bool exponent);
  // The state of typed text for a field that takes whole numbers from `bottom`
  // to `top`.
  static State TypedWholeNumberState(QString const& text, qint64 bottom, qint64 top);

private:
  bool whole_numbers_ = false;
  qint64 whole_bottom_ = 0;
  qint64 whole_top_ = 0;
};
