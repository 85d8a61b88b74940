#pragma once

#include "model/core/Depth.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DepthShiftStretch;
}

// Shows and edits the shift (in the settings depth unit) and the stretch factor
// of one depth index. A field still holding the text it was opened with gives
// back exactly the value it was opened with; only edited text is parsed.
//
// Both fields take numbers in the settings number format. A field that does not
// hold an acceptable number, or a stretch that is not above 0, is coloured as
// invalid, and InputValidityChanged tells the owning dialog to hold its OK back.
class DepthShiftStretch : public QWidget
{
  Q_OBJECT

public:
  DepthShiftStretch(float stretch, Depth const& shift);
  ~DepthShiftStretch() override;

  float GetDepthStretchFactor() const;
  Depth GetDepthShift() const;
  // Whether both fields hold usable values.
  bool IsInputValid() const;

signals:
  void InputValidityChanged(bool valid);

public slots:
  void OnReset();

private:
  bool IsShiftValid() const;
  bool IsStretchValid() const;
  void OnTextChanged();

  Ui::DepthShiftStretch* ui;
  float openedStretch;
  Depth openedShift;
  QString openedStretchText;
  QString openedShiftText;
  bool lastValid = true;
};
