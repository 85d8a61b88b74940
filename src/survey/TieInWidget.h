#pragma once

#include "survey/DirectionalSurveyTieInData.h"

#include <QGroupBox>

class QLineEdit;

// The tie-in of the first survey station: TVD, NS and EW in the settings depth
// unit. A text that is not a number keeps the last accepted value and marks
// its field; a valid edit clears the mark.
class TieInWidget : public QGroupBox
{
  Q_OBJECT

public:
  explicit TieInWidget(QWidget* parent = nullptr);

  void SetValues(DirectionalSurveyTieInData const& data);
  DirectionalSurveyTieInData GetValues() const;

public slots:
  void TvdEdited();
  void NsEdited();
  void EwEdited();

private:
  static void ReadField(QLineEdit* edit, Depth& value);

  QLineEdit* tvd_le_ = nullptr;
  QLineEdit* ns_le_ = nullptr;
  QLineEdit* ew_le_ = nullptr;
  Depth tvd_;
  Depth ns_;
  Depth ew_;
};
