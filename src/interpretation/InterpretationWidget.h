#pragma once

#include "well/Zone.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <memory>

class CaliperData;
class DataFacade;
class Ui_InterpretationWidget;

// The single-phase water quick look beside the spinner calibration plot: the
// apparent velocity from the selected zone's two thresholds, the zone-average
// internal diameter, the Reynolds number and the flow rate in bbls/day, and a
// button that stores the velocity profile correction factor.
class InterpretationWidget : public QWidget
{
  Q_OBJECT

public:
  // Keeps its own copy of the zones.
  InterpretationWidget(DataFacade& frame, int surveyKey, QList<Zone> zones, QWidget* parent = nullptr);
  ~InterpretationWidget() override;

  // The caliper's label, or "No caliper data available".
  QString GetCaliperMnem() const;
  void RecalculateInterpretation();
  static float CalculateReynoldsNumber(float velocity, float density, float diameter, float viscosity);

  Ui_InterpretationWidget* GetUi() const { return ui_; }

public slots:
  void OnSelectedZoneChanged(int zone);
  void OnNewInterceptPair(float positive, float negative);
  void StoreVpcf();
  // Rewrites the numbers shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  void ShowDiameterUnavailable();

  float apparentVelocity_ = 0.0f;
  float internalDiameter_ = 0.0f;
  Ui_InterpretationWidget* ui_ = nullptr;
  std::shared_ptr<CaliperData> caliper_;
  int selectedZone_ = 0;
  QList<Zone> zones_;
  DataFacade& frame_;
  int surveyKey_;
  // The number format the fields were written in.
  QLocale numberLocale_;
};
