#include "app/DisplayedIntervalDialog.h"

#include "ui_DisplayedIntervalDialog.h"

#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"

#include <QPushButton>

#include <cmath>

DisplayedIntervalDialog::DisplayedIntervalDialog(bool overrideAutomaticInterval,
                                                 GenericInterval<Depth> const& interval)
    : QDialog(nullptr), ui_(std::make_unique<Ui_DisplayedIntervalDialog>()),
      numberLocale_(SettingsSingleton::Instance()->GetLocale())
{
  ui_->setupUi(this);
  for (QLineEdit* edit : {ui_->le_top_interval, ui_->le_bottom_interval})
    Corevantis::SetUpNumberField(edit);
  connect(ui_->cb_override_interval, &QCheckBox::stateChanged, this,
          &DisplayedIntervalDialog::OnCheckBoxChanged);
  connect(ui_->le_top_interval, &QLineEdit::textChanged, this,
          &DisplayedIntervalDialog::UpdateOkButton);
  connect(ui_->le_bottom_interval, &QLineEdit::textChanged, this,
          &DisplayedIntervalDialog::UpdateOkButton);

  ui_->gb_interval->setTitle(QStringLiteral("Total Displayed Interval [") +
                             Length::GetSettingsDepthUnit() + QStringLiteral("]"));
  ui_->cb_override_interval->setChecked(overrideAutomaticInterval);
  ui_->gb_interval->setEnabled(overrideAutomaticInterval);
  ui_->le_top_interval->setText(interval.top.GetString_settings_unit(2, false));
  ui_->le_bottom_interval->setText(interval.bottom.GetString_settings_unit(2, false));
  UpdateOkButton();
}

DisplayedIntervalDialog::~DisplayedIntervalDialog() = default;

void DisplayedIntervalDialog::OnCheckBoxChanged(int state)
{
  ui_->gb_interval->setEnabled(state != Qt::Unchecked);
  UpdateOkButton();
}

bool DisplayedIntervalDialog::GetOverrideAutomaticInterval() const
{
  return ui_->cb_override_interval->checkState() == Qt::Checked;
}

GenericInterval<Depth> DisplayedIntervalDialog::GetTotalDisplayedInterval() const
{
  return GenericInterval<Depth>(
      Depth(Length::FROM_SETTINGS_UNIT_STRING(ui_->le_top_interval->text(), nullptr)),
      Depth(Length::FROM_SETTINGS_UNIT_STRING(ui_->le_bottom_interval->text(), nullptr)));
}

void DisplayedIntervalDialog::UpdateOkButton()
{
  // A fixed interval must have a span: the column window divides by it when
  // it zooms and scrolls.
  bool acceptable = true;
  if (GetOverrideAutomaticInterval())
  {
    // A refused text (shown as such) is no depth, never 0.
    bool topOk = false;
    bool bottomOk = false;
    const double top = Length::FROM_SETTINGS_UNIT_STRING(ui_->le_top_interval->text(), &topOk).GetValue_metric();
    const double bottom =
        Length::FROM_SETTINGS_UNIT_STRING(ui_->le_bottom_interval->text(), &bottomOk).GetValue_metric();
    acceptable = topOk && bottomOk && std::isfinite(top) && std::isfinite(bottom) && top < bottom;
  }
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

void DisplayedIntervalDialog::OnSeparatorChanged()
{
  Corevantis::ReformatNumberFields(this, numberLocale_);
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
}
