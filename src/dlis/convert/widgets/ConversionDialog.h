#pragma once

#include "dlis/IntervalSelection_Struct.h"
#include "dlis/convert/ExportResolutionSettings.h"
#include "dlis/convert/widgets/DataChannelTable.h"

#include <QDialog>
#include <QString>

class IntervalSelection;
class QLineEdit;
class ResampleSelection;
namespace Ui {
class ConversionDialog;
}

// "Channel Selector": which channels of which frames, which index interval
// and which resolution a DLIS-to-LAS conversion uses. Opens the DLIS file
// itself while it is built. When the file cannot be read it shows the error
// and then closes as rejected.
class ConversionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConversionDialog(QString const& path);
  ~ConversionDialog() override;

  DataChannelTable::Selection GetSelectedChannelNames();
  ExportResolutionSettings GetConversionResolution() const;
  IntervalSelection_Struct GetInterval() const;
  void EnableOkButton(bool enable);

  // For tests.
  IntervalSelection* GetIntervalSelection() const { return intervalSelection; }
  ResampleSelection* GetResampleSelection() const { return resampleSelection; }
  DataChannelTable* GetDataChannelTable() const { return dataChannelTable; }
  QLineEdit* GetFilterEdit() const { return filterEdit; }
  bool IsOkEnabled() const;

 public slots:
  void accept() override;
  void OnFilterChanged(QString const& text);
  void OnIntervalValidityChanged(bool is_valid);
  void OnResolutionValidityChanged(bool is_valid);

 private:
  void UpdateOkButton();

  bool intervalValid = true;
  bool resolutionValid = true;
  Ui::ConversionDialog* ui;
  QWidget* contents = nullptr;
  ResampleSelection* resampleSelection = nullptr;
  IntervalSelection* intervalSelection = nullptr;
  QLineEdit* filterEdit = nullptr;
  DataChannelTable* dataChannelTable = nullptr;
};
