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
      given_(interval), numberLocale_(SettingsSingleton::Instance()->GetLocale())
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
  Corevantis::ShowNumber(ui_->le_top_interval, interval.top.GetString_settings_unit(2, false),
                         interval.top.GetValue_settings_unit());
  Corevantis::ShowNumber(ui_->le_bottom_interval, interval.bottom.GetString_settings_unit(2, false),
                         interval.bottom.GetValue_settings_unit());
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
  return GenericInterval<Depth>(FieldDepth(ui_->le_top_interval, given_.top, nullptr),
                                FieldDepth(ui_->le_bottom_interval, given_.bottom, nullptr));
}

Depth DisplayedIntervalDialog::FieldDepth(QLineEdit const* edit, Depth const& given, bool* ok) const
{
  if (Corevantis::ShowsItsNumber(edit))
  {
    if (ok)
      *ok = true;
    return given;
  }
  return Depth(Length::FROM_SETTINGS_UNIT_STRING(edit->text(), ok));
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
    const double top = FieldDepth(ui_->le_top_interval, given_.top, &topOk).GetValue_metric();
    const double bottom = FieldDepth(ui_->le_bottom_interval, given_.bottom, &bottomOk).GetValue_metric();
    acceptable = topOk && bottomOk && std::isfinite(top) && std::isfinite(bottom) && top < bottom;
  }
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

void DisplayedIntervalDialog::OnSeparatorChanged()
{
  Corevantis::ReformatNumberFields(this, numberLocale_);
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
}
