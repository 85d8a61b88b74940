#pragma once

#include "model/core/Diameter.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The cross-section of the hole at the caliper track's cursor: every finger's
// radius as a point on a polar plot (finger 0 up, the others clockwise), a
// labelled spoke per finger, the pipe's inner and outer diameter as circles, a
// marker for the relative bearing and the minimum, maximum and average
// diameter across opposite fingers.
//
// The finger values are read from the vector shared with the caliper track at
// every repaint. A missing reading (NaN or infinity) has no point: the outline
// joins its finite neighbours and its label reads "N/A".
class MFC_CrossSection : public QWidget
{
  Q_OBJECT

public:
  // The scale radius (inches) maps to the plot's reference circle.
  MFC_CrossSection(std::shared_ptr<std::vector<float>> valuesAtCursor, float scaleRadius);

  // Over the pairs (i, i + N / 2) of fingers whose readings are both finite:
  // the smallest, largest and mean diameter. Without such a pair the minimum
  // is +infinity, the maximum -infinity and the average NaN.
  void CalculateDiameters(float& minimum, float& maximum, float& average) const;

  float GetScaleRadius() const { return scaleRadius_; }
  float GetBearing() const { return bearing_; }
  QString const& GetDepthText() const { return depthText_; }
  Diameter const& GetNominalId() const { return nominalId_; }
  Diameter const& GetNominalOd() const { return nominalOd_; }
  bool GetUsePipeData() const { return usePipeData_; }
  // The (ID, OD) pair the circles show: the pipe's when it is used and known,
  // else the nominal one.
  std::pair<Diameter, Diameter> GetDrawnDiameters() const;

public slots:
  void OnUpdateCrossSection(float bearing, QString const& text, Diameter const& id, Diameter const& od);
  void SetNominalDiameters(Diameter const& id, Diameter const& od);
  void SetScaleRadius(float scaleRadius);
  // State 2 (Qt::Checked) prefers the pipe's diameters.
  void OnUsePipeDataChanged(int state);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::shared_ptr<std::vector<float>> valuesAtCursor_;
  float bearing_ = -1.0f;
  QString depthText_;
  Diameter nominalId_ = Diameter(static_cast<double>(3.958f));
  Diameter nominalOd_;
  Diameter pipeId_;
  Diameter pipeOd_;
  bool usePipeData_ = true;
  float scaleRadius_;
};
