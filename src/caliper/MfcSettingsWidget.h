#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Ui_MfcSettingsWidget;

// The settings page of the multi-finger caliper: the mnemonic prefixes that
// mark finger channels and whether the caliper windows open with their track.
// It only edits; the settings dialog reads it when accepted.
class MfcSettingsWidget : public QWidget
{
  Q_OBJECT

public:
  explicit MfcSettingsWidget(QWidget* parent);
  ~MfcSettingsWidget() override;

  // The prefixes in the list's (sorted) order.
  QList<QString> GetMfcMnems() const;
  bool GetDisplayMfcWindows() const;

  Ui_MfcSettingsWidget* GetUi() const { return ui_; }

public slots:
  void OnDelete();
  void OnInsert();
  void OnReset();

private:
  Ui_MfcSettingsWidget* ui_;
};
