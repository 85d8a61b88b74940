/*
 * Builds one row: a radio button that joins the caller's group and forwards its toggled signal, a
 * step field that starts disabled and whose validator is bounded to 0.001 through 10.0, and the
 * unit label. Each user edit recolours the field and emits whether its text is acceptable.
 */
#include "dlis/convert/widgets/CustomResolutionWidget.h"

#include "dlis/convert/widgets/InputStyle.h"
#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

CustomResolutionWidget::CustomResolutionWidget(QButtonGroup& group, QString const& unit) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  button = new QRadioButton(QStringLiteral("Custom Resolution"), this);
  group.addButton(button);
  connect(button, &QRadioButton::toggled, this, &CustomResolutionWidget::toggled);
  layout->addWidget(button);
  lineEdit = new QLineEdit(this);
  lineEdit->setMaximumWidth(50);
  // The field stays disabled until DisableInput(false) is called.
  lineEdit->setEnabled(false);
  lineEdit->setText(Corevantis::FloatTypeToString(1.0f, 2, false));
  validator = new NumberValidator(this);
  validator->setBottom(0.001);
  validator->setTop(10.0);
  lineEdit->setValidator(validator);
  // textEdited fires only when the user types, so the default text set above is never recoloured
  // or reported.
  connect(lineEdit, &QLineEdit::textEdited, this, &CustomResolutionWidget::OnFixedResolutionChnaged);
  layout->addWidget(lineEdit);
  layout->addWidget(new QLabel(unit, this));
  layout->addStretch();
}

QString CustomResolutionWidget::GetResolution() const { return lineEdit->text(); }

void CustomResolutionWidget::DisableInput(bool disable) { lineEdit->setEnabled(!disable); }

bool CustomResolutionWidget::ValidInput() const {
  QString text = lineEdit->text();
  int position = 0;
  // validate takes non-const arguments, hence the copies. Intermediate text, such as a partly
  // typed number, counts as invalid.
  return validator->validate(text, position) == QValidator::Acceptable;
}

void CustomResolutionWidget::OnFixedResolutionChnaged(QString const&) {
  const bool valid = ValidInput();
  lineEdit->setStyleSheet(valid ? InputStyle::ValidStyleSheet() : InputStyle::InvalidStyleSheet());
  emit InputValid_signal(valid);
}
