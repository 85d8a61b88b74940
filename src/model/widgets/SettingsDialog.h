#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class ColorPicker;
class MfcSettingsWidget;
class Ui_SettingsDialog;

// The application settings: number format, depth unit, view colours, splitter
// handle colour, the start-up update check and the caliper page. It reads the
// settings when built and stores them only on OK.
class SettingsDialog : public QDialog
{
  Q_OBJECT

public:
  explicit SettingsDialog(QWidget* parent);
  ~SettingsDialog() override;

  void InitializeDialog();
  void accept() override;

  // The colour a stored splitter handle text stands for: six hexadecimal
  // digits without '#' read as "#" + text, anything else as QColor reads it.
  static QColor SplitterColorFromText(QString const& text);

  Ui_SettingsDialog* GetUi() const { return ui_; }
  MfcSettingsWidget* GetMfcSettingsWidget() const { return mfc_settings_widget_; }
  ColorPicker* GetBackgroundColorPicker() const { return background_color_picker_; }
  ColorPicker* GetTextColorPicker() const { return text_color_picker_; }
  ColorPicker* GetSplitterHandleColorPicker() const { return splitter_handle_color_picker_; }

signals:
  void UpdateColumnWindow_Signal();

private:
  Ui_SettingsDialog* ui_;
  MfcSettingsWidget* mfc_settings_widget_ = nullptr;
  ColorPicker* background_color_picker_ = nullptr;
  ColorPicker* text_color_picker_ = nullptr;
  ColorPicker* splitter_handle_color_picker_ = nullptr;
};
