#pragma once

#include "interpretation/SpinnerFit.h"
#include "well/Zone.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

class DataFacade;
class QPainter;

using DataValueType = float;

// The spinner calibration cross-plot: per interpretation zone, one point per
// visible depth pass (zone-average line speed in ft/min against zone-average
// spinner reading in rps) and least-squares lines through the positive and the
// other readings. The selected zone is drawn in the passes' colours with red
// lines, every other zone in grey; painting publishes the selected zone's
// slopes, thresholds, R^2 and the intercept pair.
class SpinnerCalibrationWidget : public QWidget
{
  Q_OBJECT

public:
  // Throws std::invalid_argument for a line-speed unit without a factor.
  SpinnerCalibrationWidget(DataFacade const& frame, int surveyKey, QList<Zone> zones, QString spinnerMnem,
                           QString lineSpeedMnem, QString lineSpeedUnit, QWidget* parent = nullptr);

  static interpretation::Fit CalculateBestFit(interpretation::CalibrationPoints const& points, bool positive);
  static float CalculateSpinnerAverage(interpretation::CalibrationPoints const& points, bool positive);
  static float CalculateTotalSumOfSquares(float mean, interpretation::CalibrationPoints const& points, bool positive);
  static float CalculateSumOfSquaresOfResiduals(interpretation::Fit const& fit,
                                                interpretation::CalibrationPoints const& points, bool positive);
  static float CalculateR2(interpretation::Fit const& fit, interpretation::CalibrationPoints const& points,
                           bool positive);
  static float CalculateXIntercept(interpretation::Fit const& fit);
  static float CalculateYValue(interpretation::Fit const& fit, float x);
  static float min(float a, float b);
  static float max(float a, float b);

  // Pixel position of a value pair; false (and nothing made) where a pixel is
  // not finite or lies far outside any screen.
  bool ConvertValuesToCoordinates(float x, float y, QPoint& pixel) const;
  QPointF ConvertCoordinatesToValues(double px, double py) const;

  // The visible data range after the degenerate-range rules.
  QPointF GetDataMinimum() const { return QPointF(minX_, minY_); }
  QPointF GetDataMaximum() const { return QPointF(maxX_, maxY_); }
  std::vector<interpretation::CalibrationPoints> const& GetPoints() const { return points_; }
  std::size_t GetSelectedZone() const { return selectedZone_; }
  QString const& GetLineSpeedUnit() const { return lineSpeedUnit_; }

public slots:
  void SetInterval(QList<Zone> intervals);
  void ChangeSelectedZone(std::size_t zone);
  void ChangeSpinnerMnem(QString spinner_mnem);
  // Keeps the unit and factor of the current line-speed channel.
  void ChangeLineSpeedMnem(QString linespeed_mnem);
  // A line-speed channel with its own unit and factor.
  void ChangeLineSpeedChannel(QString linespeed_mnem, QString unit);

signals:
  void UpdateSlopePos_Signal(float slope, QString unit);
  void UpdateSlopeNeg_Signal(float slope, QString unit);
  void UpdateIntPos_Signal(float intercept, QString unit);
  void UpdateIntNeg_Signal(float intercept, QString unit);
  void NewInterceptPair_Signal(DataValueType positive, DataValueType negative);
  void UpdateDeltaInt_Signal(QString delta_int);
  void UpdateR2Neg_Signal(QString r2);
  void UpdateR2Pos_Signal(QString r2);
  void MouseMove_Signal(QPointF mouse_values);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void CalculateSpinnerCalibration();
  void SetScales(float xMin, float yMin, float xMax, float yMax);
  void Rescale();
  void DrawAxis(QPainter& painter) const;
  void UpdateLabels(interpretation::Fit const& negative, interpretation::Fit const& positive,
                    interpretation::CalibrationPoints const& points, float positiveIntercept,
                    float negativeIntercept);
  void WriteInterceptLabel(QPainter& painter, float positiveIntercept, float negativeIntercept) const;
  void DrawFitLine(QPainter& painter, interpretation::Fit const& fit, double edgePixel) const;

  DataFacade const& frame_;
  int surveyKey_;
  QList<Zone> zones_;
  QString spinnerMnem_;
  QString lineSpeedMnem_;
  QString lineSpeedUnit_;
  std::vector<interpretation::CalibrationPoints> points_;
  float factor_ = 1.0f;
  float maxX_ = 1.0f;
  float maxY_ = 1.0f;
  float minX_ = -1.0f;
  float minY_ = -1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = -1.0f;
  std::size_t selectedZone_ = 0;
};
