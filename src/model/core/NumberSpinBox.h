#pragma once

#include <QDoubleSpinBox>
#include <QPalette>
#include <QSpinBox>

// A spin box for a number typed in the settings number format. Its text is
// judged as NumberValidator judges a line edit's and read by
// Corevantis::StringToDouble alone: text that is no number in that format, that
// lies outside the range, or that has more decimals than the box shows is never
// turned into another value (QDoubleSpinBox drops the other format's separator
// as a group separator). While the text is such, the box is marked in the
// colour of rejected input; finishing it (Enter, leaving the box) keeps the
// previous value, and Enter on such text goes no further (a dialog's default
// button is not pressed with a value the user did not type).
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

signals:
  // The box started or stopped showing that its text will not be taken.
  void MarkedInvalidChanged_Signal(bool marked);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void MarkText(QString const& text);

  QPalette normal_palette_;
  bool marked_ = false;
};

// The same for a whole number (QSpinBox): text is judged and read as
// Corevantis::StringToWholeNumber reads it, so "2,5" with decimal points or
// "2.5" with decimal commas is shown as refused, never taken as 25.
class WholeNumberSpinBox : public QSpinBox
{
  Q_OBJECT

public:
  explicit WholeNumberSpinBox(QWidget* parent = nullptr);

  QValidator::State validate(QString& text, int& position) const override;
  int valueFromText(QString const& text) const override;
  void fixup(QString& text) const override;

  bool IsMarkedInvalid() const { return marked_; }

signals:
  void MarkedInvalidChanged_Signal(bool marked);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void MarkText(QString const& text);

  QPalette normal_palette_;
  bool marked_ = false;
};
