#pragma once

#include <QDoubleSpinBox>
#include <QPalette>

// A spin box for a number typed in the settings number format. Its text is
// judged as NumberValidator judges a line edit's and read by
// Corevantis::StringToDouble alone: text that is no number in that format, that
// lies outside the range, or that has more decimals than the box shows is never
// turned into another value (QDoubleSpinBox drops the other format's separator
// as a group separator). While the text is such, the box is marked in the
// colour of rejected input; finishing it (Enter, leaving the box) keeps the
// previous value.
class NumberSpinBox : public QDoubleSpinBox
{
  Q_OBJECT

public:
  explicit NumberSpinBox(QWidget* parent = nullptr);

  QValidator::State validate(QString& text, int& position) const override;
  double valueFromText(QString const& text) const override;
  // Refused text is left as it is (and then not taken), never repaired into a
  // number by dropping characters.
  void fixup(QString& text) const override;

  // Whether the box shows that its text will not be taken.
  bool IsMarkedInvalid() const { return marked_; }

private:
  QString NumberText(QString const& text) const;
  void MarkText(QString const& text);

  QPalette normal_palette_;
  bool marked_ = false;
};
