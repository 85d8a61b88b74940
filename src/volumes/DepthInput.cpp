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
  // Judges the text in the settings number format, as OnNewValue reads it,
  // against the ends as the user reads them.
  limits_.emplace(interval, DECIMALS);
  auto* validator = new NumberValidator(limits_->GetShownTop(), limits_->GetShownBottom(), 1000, this);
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
  setText(depth.GetString_settings_unit(DECIMALS, false));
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
  double const typed = Corevantis::StringToDouble(text(), nullptr);
  if (!limits_)
  {
    depth_ = Depth(Length::FROM_SETTINGS_UNIT(typed));
    return;
  }
  if (std::optional<Depth> const taken = limits_->Take(typed))
    depth_ = *taken;
}
