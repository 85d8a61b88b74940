#include "volumes/DepthInput.h"

#include "model/core/SettingsSingleton.h"

#include <QDoubleValidator>

namespace {

QString const VALID_STYLE = QStringLiteral("QLineEdit { background-color: lightgreen; }");
QString const INVALID_STYLE = QStringLiteral("QLineEdit { background-color: pink; }");

}  // namespace

DepthInput::DepthInput(QWidget* parent) : QLineEdit(parent)
{
  connect(this, &QLineEdit::editingFinished, this, &DepthInput::OnNewValue);
}

void DepthInput::SetValidator(GenericInterval<Depth> const& interval)
{
  auto* validator = new QDoubleValidator(interval.top.GetValue_settings_unit(),
                                         interval.bottom.GetValue_settings_unit(), 1000, this);
  // The same number format that OnNewValue reads the text in.
  validator->setLocale(SettingsSingleton::Instance()->GetLocale());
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

void DepthInput::OnNewValue()
{
  if (!depth_)
    return;
  Depth depth;
  depth.SetValue_settings_unit(text());
  depth_ = depth;
}
