/*
 * Edits the values held by SettingsSingleton. The constructor builds the designer form, sizes the
 * dialog and loads every control from the current settings, adding three colour pickers and the
 * caliper page in code. accept writes each control back, emits UpdateColumnWindow_Signal and then
 * closes the dialog, so cancelling stores nothing.
 */
#include "model/widgets/SettingsDialog.h"

#include "caliper/MfcSettingsWidget.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"
#include "viewconfig/ColorPicker.h"

#include "ui_SettingsDialog.h"

#include <QRegularExpression>

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent), ui_(new Ui_SettingsDialog)
{
  ui_->setupUi(this);
  Corevantis::SetWindowSize(this, 0.25f, 0.25f);
  InitializeDialog();
}

SettingsDialog::~SettingsDialog()
{
  delete ui_;
}

QColor SettingsDialog::SplitterColorFromText(QString const& text)
{
  // Compiled once; the anchors require exactly six hex digits, so "1a2b3c" is read as "#1a2b3c",
  // while "#1a2b3c", "red" or "1a2b3" go to QColor::fromString unchanged.
  static QRegularExpression const bareHex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
  if (bareHex.match(text).hasMatch())
    return QColor::fromString(QStringLiteral("#") + text);
  return QColor::fromString(text);
}

void SettingsDialog::InitializeDialog()
{
  SettingsSingleton const& settings = *SettingsSingleton::Instance();

  // An unknown stored selection leaves the radio buttons as the form created them.
  switch (static_cast<int>(settings.GetSeparatorSelection()))
  {
    case US:
      ui_->rb_US->setChecked(true);
      break;
    case INTERNATIONAL:
      ui_->rb_international->setChecked(true);
      break;
    case ALTERNATIVE_INTERNATIONAL:
      ui_->rb_alt_international->setChecked(true);
      break;
    default:
      break;
  }

  // findText gives -1 when the list lacks an exact, case-matching "m" or "ft", which leaves the
  // combo box without a current item.
  ui_->cb_depth_unit->setCurrentIndex(
      ui_->cb_depth_unit->findText(settings.IsMetricDepth() ? QStringLiteral("m") : QStringLiteral("ft"),
                                   Qt::MatchExactly | Qt::MatchCaseSensitive));

  ui_->updates_cb->setChecked(settings.GetAutomaticCheckForUpdates());

  // The pickers are created without a parent; adding them to a group box layout, or the page to a
  // tab, reparents them to the dialog, which then owns and deletes them.
  background_color_picker_ = new ColorPicker(settings.GetBackgroundColor(), nullptr);
  ui_->background_color_gb_->layout()->addWidget(background_color_picker_);
  text_color_picker_ = new ColorPicker(settings.GetViewWidgetTextColor(), nullptr);
  ui_->text_color_gb->layout()->addWidget(text_color_picker_);

  splitter_handle_color_picker_ = new ColorPicker(SplitterColorFromText(settings.GetSplitterHandleColor()), nullptr);
  ui_->splitter_handle_color_gb->layout()->addWidget(splitter_handle_color_picker_);
  ui_->override_default_splitter_color_cb->setChecked(settings.GetOverrideDefaultSplitterHandleColor());

  mfc_settings_widget_ = new MfcSettingsWidget(nullptr);
  ui_->tabWidget->addTab(mfc_settings_widget_, QStringLiteral("MF Cal."));
}

void SettingsDialog::accept()
{
  SettingsSingleton& settings = *SettingsSingleton::Instance();

  if (ui_->rb_US->isChecked())
    settings.SetSeparatorSelection(US);
  else if (ui_->rb_international->isChecked())
    settings.SetSeparatorSelection(INTERNATIONAL);
  else if (ui_->rb_alt_international->isChecked())
    settings.SetSeparatorSelection(ALTERNATIVE_INTERNATIONAL);

  // Lower-casing lets "M" count as metric; any other text stores feet.
  settings.SetMetricDepth(ui_->cb_depth_unit->currentText().toLower() == QLatin1String("m"));

  settings.SetMfcMnems(mfc_settings_widget_->GetMfcMnems());
  settings.SetDisplayMfcWindows(mfc_settings_widget_->GetDisplayMfcWindows());

  settings.SetAutomaticCheckForUpdates(ui_->updates_cb->isChecked());

  settings.SetBackgroundColor(background_color_picker_->GetColor());
  settings.SetViewWidgetTextColor(text_color_picker_->GetColor());

  // Stored as the #rrggbb name, which SplitterColorFromText reads back when the dialog next opens.
  settings.SetSplitterHandleColor(splitter_handle_color_picker_->GetColor().name());
  settings.SetOverrideDefaultSplitterHandleColor(ui_->override_default_splitter_color_cb->isChecked());

  emit UpdateColumnWindow_Signal();
  QDialog::accept();
}
