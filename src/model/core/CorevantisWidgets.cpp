#include "model/core/CorevantisWidgets.h"

#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

#include <climits>
#include <cmath>

namespace Corevantis {

namespace {

// The screen extent times the fraction, truncated toward zero; 0 when the
// product is not a number or does not fit in an int.
int Scaled(int extent, float fraction)
{
  const float size = static_cast<float>(extent) * fraction;
  if (!(size > static_cast<float>(INT_MIN) && size < static_cast<float>(INT_MAX)))
    return 0;
  return static_cast<int>(size);
}

// A line edit's text judged by its validator and shown in the colour of
// rejected input while it is not acceptable.
void MarkRefusedText(QLineEdit* edit, QValidator const* validator)
{
  auto const mark = [edit, validator](QString const& text) {
    QString copy = text;
    int position = 0;
    bool const acceptable = validator->validate(copy, position) == QValidator::Acceptable;
    edit->setStyleSheet(acceptable ? QString()
                                   : QStringLiteral("QLineEdit { background-color: %1; }")
                                         .arg(INVALID_INPUT_COLOR.name()));
  };
  QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
  mark(edit->text());
}

// Where a number field keeps the text it was given and the value behind it.
char const SHOWN_TEXT_PROPERTY[] = "cxShownNumberText";
char const SHOWN_VALUE_PROPERTY[] = "cxShownNumberValue";

}  // namespace

QString ReformatNumberText(QString const& text, QLocale const& from)
{
  const QString trimmed = text.trimmed();
  bool ok = false;
  const double value = from.toDouble(trimmed, &ok);
  if (!ok)
    return text;
  if (trimmed.contains(from.exponential(), Qt::CaseInsensitive))
    return DoubleToString(value, -1, true);
  const qsizetype point = trimmed.indexOf(from.decimalPoint());
  const int decimals = point < 0 ? 0 : static_cast<int>(trimmed.size() - point - from.decimalPoint().size());
  // A number written without group separators (a plain integer field) stays so.
  QLocale to = SettingsSingleton::Instance()->GetLocale();
  if (!trimmed.contains(from.groupSeparator()))
    to.setNumberOptions(to.numberOptions() | QLocale::OmitGroupSeparator);
  return to.toString(value, 'f', decimals);
}

void SetUpNumberField(QLineEdit* edit)
{
  if (!edit)
    return;
  auto* validator = new NumberValidator(edit);
  edit->setValidator(validator);
  MarkRefusedText(edit, validator);
}

void SetUpWholeNumberField(QLineEdit* edit, qint64 bottom, qint64 top)
{
  if (!edit)
    return;
  auto* validator = NumberValidator::WholeNumbers(bottom, top, edit);
  edit->setValidator(validator);
  MarkRefusedText(edit, validator);
}

void ShowNumber(QLineEdit* edit, QString const& text, double value)
{
  if (!edit)
    return;
  edit->setText(text);
  edit->setProperty(SHOWN_TEXT_PROPERTY, text);
  edit->setProperty(SHOWN_VALUE_PROPERTY, value);
}

void ShowNumber(QLineEdit* edit, double value)
{
  ShowNumber(edit, ShortestNumberText(value), value);
}

void ShowNumber(QLineEdit* edit, float value)
{
  ShowNumber(edit, ShortestNumberText(value), static_cast<double>(value));
}

void ShowSinglePrecisionNumber(QLineEdit* edit, double value)
{
  // The text of the float the value reads as when typed; the value itself
  // (a fit's double, say) stays behind it.
  float const single = static_cast<float>(value);
  if (std::isfinite(single))
    ShowNumber(edit, ShortestNumberText(single), value);
  else
    ShowNumber(edit, value);
}

bool ShowsItsNumber(QLineEdit const* edit)
{
  if (!edit)
    return false;
  QVariant const shown = edit->property(SHOWN_TEXT_PROPERTY);
  return shown.isValid() && shown.toString() == edit->text();
}

double NumberFieldValue(QLineEdit const* edit, bool* ok, bool singlePrecision)
{
  if (ShowsItsNumber(edit))
  {
    if (ok)
      *ok = true;
    return edit->property(SHOWN_VALUE_PROPERTY).toDouble();
  }
  if (!edit)
  {
    if (ok)
      *ok = false;
    return 0.0;
  }
  return singlePrecision ? static_cast<double>(StringToFloatType(edit->text(), ok))
                         : StringToDouble(edit->text(), ok);
}

void ReformatNumberField(QLineEdit* edit, QLocale const& from)
{
  if (!edit)
    return;
  // The validator first, so that the new text is judged in its own format.
  if (auto* validator = qobject_cast<QDoubleValidator*>(const_cast<QValidator*>(edit->validator())))
    validator->setLocale(SettingsSingleton::Instance()->GetLocale());
  bool const shown = ShowsItsNumber(edit);
  edit->setText(ReformatNumberText(edit->text(), from));
  if (shown)
    edit->setProperty(SHOWN_TEXT_PROPERTY, edit->text());
}

void ReformatNumberFields(QWidget* root, QLocale const& from)
{
  if (!root)
    return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets)
  {
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget))
    {
      // A spin box shows its value again in the locale it is given.
      spinBox->setLocale(SettingsSingleton::Instance()->GetLocale());
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    {
      // The line edits of spin boxes and combo boxes belong to them.
      if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || qobject_cast<QComboBox*>(edit->parentWidget()))
        continue;
      ReformatNumberField(edit, from);
    }
    else if (auto* label = qobject_cast<QLabel*>(widget))
    {
      label->setText(ReformatNumberText(label->text(), from));
    }
    else if (auto* table = qobject_cast<QTableWidget*>(widget))
    {
      for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
          if (QTableWidgetItem* item = table->item(row, column))
            item->setText(ReformatNumberText(item->text(), from));
    }
  }
}

void SetWindowSize(QWidget* widget, float widthFraction, float heightFraction)
{
  if (!widget)
    return;
  widget->resize(Scaled(available_screen_size_pixels.width(), widthFraction),
                 Scaled(available_screen_size_pixels.height(), heightFraction));
}

}  // namespace Corevantis
