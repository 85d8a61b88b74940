#pragma once

#include <QDialog>
#include <QPointer>

#include "viewconfig/ChannelsScaleWidget.h"
class CombinedDataViewWidget;
class QDialogButtonBox;

// The curve scale dialog of a curve track, run modally: Apply hands the edited
// scales to the track and redraws it, OK does the same and closes, Cancel
// closes without handing anything back.
class BaseScaleDialog : public QDialog
{
  Q_OBJECT

public:
  BaseScaleDialog(QWidget* parent, CombinedDataViewWidget* view);

  ChannelsScaleWidget* GetEditor() const { return editor_; }
  QDialogButtonBox* GetButtonBox() const { return button_box_; }

public slots:
  void OnApply();
  void OnAccept();
  void OnInputChanged(bool input_valid);

private:
  QPointer<ChannelsScaleWidget> editor_;
  CombinedDataViewWidget* view_;
  QDialogButtonBox* button_box_;
};
