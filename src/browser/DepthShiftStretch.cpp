/*
 * Implements the shift/stretch editor: two validated line edits, the remembered opening values and
 * texts, and validity tracking. Each text edit runs OnTextChanged, which rechecks both fields,
 * recolours them and signals only when overall validity flips. The getters return the exact
 * opening value while a field's text is untouched, so rounding in the shown text cannot alter an
 * unedited value.
 */
#include "browser/DepthShiftStretch.h"

#include "ui_DepthShiftStretch.h"

#include "model/core/Corevantis.h"
#include "model/core/Length.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include <cmath>

namespace {
QString const kInvalidStyle = QStringLiteral("QLineEdit { background: %1;}");

// Runs the field's own validator on a copy of its text. Only a fully acceptable result counts;
// intermediate text is treated as invalid.
bool Acceptable(QLineEdit const* field)
{
  QString text = field->text();
  int position = 0;
  return field->validator()->validate(text, position) == QValidator::Acceptable;
}
}  // namespace

DepthShiftStretch::DepthShiftStretch(float stretch, Depth const& shift)
  : ui(new Ui::DepthShiftStretch), openedStretch(stretch), openedShift(shift)
{
  ui->setupUi(this);
  ui->shift_unit_label->setText(Length::GetSettingsDepthUnit());
  for (QLineEdit* field : {ui->shift_value_le, ui->stretch_value_le})
  {
    auto* validator = new NumberValidator(field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
  }
  // The texts are kept so the getters and validity checks can tell whether a field was edited. The
  // shown text may be rounded, yet an unedited field still returns the exact opening value.
  openedShiftText = shift.GetString_settings_unit(2, false);
  openedStretchText = Corevantis::FloatTypeToString(stretch, 6, false);
  ui->shift_value_le->setText(openedShiftText);
  ui->stretch_value_le->setText(openedStretchText);
  connect(ui->reset_pb, &QPushButton::clicked, this, &DepthShiftStretch::OnReset);
  connect(ui->shift_value_le, &QLineEdit::textChanged, this, &DepthShiftStretch::OnTextChanged);
  connect(ui->stretch_value_le, &QLineEdit::textChanged, this, &DepthShiftStretch::OnTextChanged);
  // Sets the initial colouring. A validity signal emitted here has no listener yet, so the owner
  // must query IsInputValid itself.
  OnTextChanged();
}

DepthShiftStretch::~DepthShiftStretch()
{
  delete ui;
}

float DepthShiftStretch::GetDepthStretchFactor() const
{
  QString const text = ui->stretch_value_le->text();
  if (text == openedStretchText)
    return openedStretch;
  return Corevantis::StringToFloatType(text, nullptr);
}

Depth DepthShiftStretch::GetDepthShift() const
{
  QString const text = ui->shift_value_le->text();
  if (text == openedShiftText)
    return openedShift;
  return Depth(Length::FROM_SETTINGS_UNIT_STRING(text, nullptr));
}

bool DepthShiftStretch::IsShiftValid() const
{
  // An unedited shift is judged on the opening value, which must be finite, because its text was
  // never parsed.
  if (ui->shift_value_le->text() == openedShiftText)
    return std::isfinite(openedShift.GetValue_metric());
  return Acceptable(ui->shift_value_le);
}

bool DepthShiftStretch::IsStretchValid() const
{
  // Edited text must first pass the validator. The resulting factor, parsed or opening, must then
  // be finite and strictly positive, so 0 or -1.5 are rejected.
  if (ui->stretch_value_le->text() != openedStretchText && !Acceptable(ui->stretch_value_le))
    return false;
  float const stretch = GetDepthStretchFactor();
  return std::isfinite(stretch) && stretch > 0.0f;
}

bool DepthShiftStretch::IsInputValid() const
{
  return IsShiftValid() && IsStretchValid();
}

void DepthShiftStretch::OnReset()
{
  // Resets to a zero shift and a unit stretch. Each setText fires textChanged, so both fields are
  // revalidated.
  ui->shift_value_le->setText(Corevantis::DoubleToString(0.0, 2, false));
  ui->stretch_value_le->setText(Corevantis::DoubleToString(1.0, 6, false));
}

void DepthShiftStretch::OnTextChanged()
{
  QString const invalid = kInvalidStyle.arg(Corevantis::INVALID_INPUT_COLOR.name());
  bool const shiftValid = IsShiftValid();
  bool const stretchValid = IsStretchValid();
  ui->shift_value_le->setStyleSheet(shiftValid ? QString() : invalid);
  ui->stretch_value_le->setStyleSheet(stretchValid ? QString() : invalid);
  bool const valid = shiftValid && stretchValid;
  // lastValid starts true, so the signal fires only on real transitions. For example, it fires
  // when the stretch becomes 0 and again when it becomes positive.
  if (valid != lastValid)
  {
    lastValid = valid;
    emit InputValidityChanged(valid);
  }
}
