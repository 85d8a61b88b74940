/*
 * Runs the displayed-interval dialog. The constructor writes the given interval into two number
 * fields and remembers exactly those texts, and each checkbox change or edit re-runs the OK check.
 * When the interval is read, an end whose text still equals its remembered text returns the given
 * depth unrounded, and any other text is parsed. A change of number format reformats the fields
 * and keeps remembering only the ends that had not been edited.
 */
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
      numberLocale_(SettingsSingleton::Instance()->GetLocale()), given_(interval)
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
  // The texts are remembered before the fields are filled, so field text and remembered text are
  // the same string and an untouched end reads back as given_.
  givenTop_ = interval.top.GetString_settings_unit(2, false);
  givenBottom_ = interval.bottom.GetString_settings_unit(2, false);
  ui_->le_top_interval->setText(*givenTop_);
  ui_->le_bottom_interval->setText(*givenBottom_);
  // Called explicitly because setChecked with an unchanged state emits no stateChanged, so the
  // button could otherwise miss the initial values.
  UpdateOkButton();
}

DisplayedIntervalDialog::~DisplayedIntervalDialog() = default;

void DisplayedIntervalDialog::OnCheckBoxChanged(int state)
{
  // Any state other than Unchecked enables the fields.
  ui_->gb_interval->setEnabled(state != Qt::Unchecked);
  UpdateOkButton();
}

bool DisplayedIntervalDialog::GetOverrideAutomaticInterval() const
{
  return ui_->cb_override_interval->checkState() == Qt::Checked;
}

GenericInterval<Depth> DisplayedIntervalDialog::GetTotalDisplayedInterval() const
{
  // Two decimals of the settings unit would move an untouched end a little,
  // and OK would then change an interval that the user left alone.
  auto read = [](QLineEdit const* edit, std::optional<QString> const& givenText, Depth const& given) {
    // A nullopt remembered text never equals the field text, so a reformatted end is always
    // parsed. For example, in metres a given top of 1234.5678 shown as "1234.57" returns 1234.5678
    // while the text is untouched, and 1234.57 once it has been retyped.
    return edit->text() == givenText ? given : Depth(Length::FROM_SETTINGS_UNIT_STRING(edit->text(), nullptr));
  };
  return GenericInterval<Depth>(read(ui_->le_top_interval, givenTop_, given_.top),
                                read(ui_->le_bottom_interval, givenBottom_, given_.bottom));
}

void DisplayedIntervalDialog::UpdateOkButton()
{
  // A fixed interval must have a span: the column window divides by it when
  // it zooms and scrolls.
  bool acceptable = true;
  // With the override unchecked, OK stays enabled whatever the fields contain.
  if (GetOverrideAutomaticInterval())
  {
    // A refused text (shown as such) is no depth, never 0.
    bool topOk = false;
    bool bottomOk = false;
    // Both ends are compared in metres, so the settings unit does not affect the order. Top "100"
    // with bottom "100" fails top < bottom and disables OK, as does an infinite or NaN value.
    const double top = Length::FROM_SETTINGS_UNIT_STRING(ui_->le_top_interval->text(), &topOk).GetValue_metric();
    const double bottom =
        Length::FROM_SETTINGS_UNIT_STRING(ui_->le_bottom_interval->text(), &bottomOk).GetValue_metric();
    acceptable = topOk && bottomOk && std::isfinite(top) && std::isfinite(bottom) && top < bottom;
  }
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
}

void DisplayedIntervalDialog::OnSeparatorChanged()
{
  // Compared before reformatting: the rewrite changes the text and would otherwise make both ends
  // look edited.
  bool const topGiven = ui_->le_top_interval->text() == givenTop_;
  bool const bottomGiven = ui_->le_bottom_interval->text() == givenBottom_;
  Corevantis::ReformatNumberFields(this, numberLocale_);
  // The old locale is passed to the reformat to read the existing text; only after that does the
  // stored locale move to the new format.
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
  // A given depth rewritten in the new format is still the given depth.
  givenTop_ = topGiven ? std::optional<QString>(ui_->le_top_interval->text()) : std::nullopt;
  givenBottom_ = bottomGiven ? std::optional<QString>(ui_->le_bottom_interval->text()) : std::nullopt;
}
