#include "volumes/DepthInput.h"

#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

namespace {

QString const VALID_STYLE = QStringLiteral("QLineEdit { background-color: lightgreen; }");
QString const INVALID_STYLE = QStringLiteral("QLineEdit { background-color: pink; }");

}  // namespace

DepthInput::DepthInput(QWidget* parent) : QLineEdit(parent)
{
  // Each edit is taken as it is typed, so that the depth always belongs to the
  // text on the screen; editingFinished comes only for acceptable text.
  connect(this, &QLineEdit::textEdited, this, &DepthInput::OnNewValue);
  connect(this, &QLineEdit::editingFinished, this, &DepthInput::OnNewValue);
}

void DepthInput::SetValidator(GenericInterval<Depth> const& interval)
{
  // Judges the text in the settings number format, as OnNewValue reads it.
  auto* validator = new NumberValidator(interval.top.GetValue_settings_unit(),
                                        interval.bottom.GetValue_settings_unit(), 1000, this);
  validator->setNotation(QDoubleValidator::StandardNotation);
  setValidator(validator);
  connect(this, &QLineEdit::textChanged, this, [this](QString const& text) {
    QString copy = text;
    int position = 0;
    QValidator const* current = this->validator();
    bool const acceptable = current && current->validate(copy, position) == QValidator::Acceptable;
    setStyleSheet(acceptable ? VALID_STYLE : INVALID_STYLE);
  });
}

void DepthInput::SetDepth(Depth const& depth)
{
  setText(depth.GetString_settings_unit(2, false));
  depth_ = depth;
}

bool DepthInput::TextIsAcceptable() const
{
  bool parsed = false;
  Corevantis::StringToDouble(text(), &parsed);
  return parsed && hasAcceptableInput();
}

std::optional<Depth> DepthInput::GetDepth() const
{
  if (!depth_ || !TextIsAcceptable())
    return std::nullopt;
  return depth_;
}

void DepthInput::OnNewValue()
{
  if (!depth_ || !TextIsAcceptable())
    return;
  Depth depth;
  depth.SetValue_settings_unit(text());
  depth_ = depth;
}
