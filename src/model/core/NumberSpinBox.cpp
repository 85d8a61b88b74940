#include "model/core/NumberSpinBox.h"

#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"

#include <QLineEdit>

NumberSpinBox::NumberSpinBox(QWidget* parent) : QDoubleSpinBox(parent), normal_palette_(palette())
{
  connect(lineEdit(), &QLineEdit::textChanged, this, &NumberSpinBox::MarkText);
  // The box rewrites its text with the line edit's signals blocked: after a
  // refused text is replaced by the previous value, and after a new value.
  auto const markShown = [this] { MarkText(lineEdit()->text()); };
  connect(this, &QAbstractSpinBox::editingFinished, this, markShown);
  connect(this, &QDoubleSpinBox::valueChanged, this, markShown);
}

QString NumberSpinBox::NumberText(QString const& text) const
{
  QString number = text;
  if (!prefix().isEmpty() && number.startsWith(prefix()))
    number.remove(0, prefix().size());
  if (!suffix().isEmpty() && number.endsWith(suffix()))
    number.chop(suffix().size());
  return number.trimmed();
}

QValidator::State NumberSpinBox::validate(QString& text, int& /*position*/) const
{
  if (!specialValueText().isEmpty() && text == specialValueText())
    return QValidator::Acceptable;
  return NumberValidator::TypedNumberState(NumberText(text), minimum(), maximum(), decimals(), true);
}

double NumberSpinBox::valueFromText(QString const& text) const
{
  return Corevantis::StringToDouble(NumberText(text), nullptr);
}

void NumberSpinBox::fixup(QString& /*text*/) const
{
}

void NumberSpinBox::MarkText(QString const& text)
{
  QString copy = text;
  int position = 0;
  bool const refused = validate(copy, position) != QValidator::Acceptable;
  if (refused == marked_)
    return;
  marked_ = refused;
  QPalette shown = normal_palette_;
  if (refused)
    shown.setColor(QPalette::Base, Corevantis::INVALID_INPUT_COLOR);
  setPalette(shown);
}
