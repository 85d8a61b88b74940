#pragma once

#include "well/Zone.h"

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

class DataFacade;
class InterpretationWidget;
class InterpretationZoneSelector;
class LineSpeedData;
class SpinnerCalibrationWidget;
class Ui_SpinnerCalibrationDialog;

// The spinner calibration dialog: choose the spinner and line-speed channels,
// pick a zone on the strip, with the scroll bar or the wheel, read the zone's
// fits and store a slope or threshold into the survey's interpretation
// parameters with one click. The quick look sits beside the results.
class SpinnerCalibrationDialog : public QDialog
{
  Q_OBJECT

public:
  // Throws std::invalid_argument when the survey has no depth pass, or its first
  // pass no accepted spinner or line-speed channel.
  SpinnerCalibrationDialog(DataFacade& frame, int surveyKey, QList<Zone> zones);
  ~SpinnerCalibrationDialog() override;

  Ui_SpinnerCalibrationDialog* GetUi() const { return ui_; }
  SpinnerCalibrationWidget* GetCalibrationWidget() const { return calibrationWidget_; }
  InterpretationZoneSelector* GetZoneSelector() const { return zoneSelector_; }
  InterpretationWidget* GetQuickLook() const { return quickLook_; }

public slots:
  void UpdateSlopePos(float slope, QString unit);
  void UpdateSlopeNeg(float slope, QString unit);
  void UpdateIntPos(float intercept, QString unit);
  void UpdateIntNeg(float intercept, QString unit);
  void MouseMove(QPointF cursor_vals);
  void StoreSlopePos();
  void StoreSlopeNeg();
  void StoreThresholdPos();
  void StoreThresholdNeg();
  // Rewrites every number shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

protected:
  void wheelEvent(QWheelEvent* event) override;

private:
  void AddSpinnerChannels();
  void AddLineSpeedChannels();
  void SetupSpinnerCalibrationWidget(InterpretationWidget* panel, QList<Zone> const& zones);
  void SetupZoneSelector();

  Ui_SpinnerCalibrationDialog* ui_ = nullptr;
  SpinnerCalibrationWidget* calibrationWidget_ = nullptr;
  InterpretationZoneSelector* zoneSelector_ = nullptr;
  InterpretationWidget* quickLook_ = nullptr;
  DataFacade& frame_;
  int surveyKey_;
  float slopePos_ = std::numeric_limits<float>::quiet_NaN();
  float slopeNeg_ = std::numeric_limits<float>::quiet_NaN();
  float thresholdPos_ = std::numeric_limits<float>::quiet_NaN();
  float thresholdNeg_ = std::numeric_limits<float>::quiet_NaN();
  std::shared_ptr<LineSpeedData> lineSpeedData_;
  std::optional<QPointF> lastCursor_;
};
