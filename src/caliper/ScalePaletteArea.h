#pragma once

#include <QWidget>

// The colour bar of the caliper 3D window: the blue-green-red scale over
// centre - variation ... centre + variation with its two ends and its centre
// labelled in the settings' number format.
class ScalePaletteArea : public QWidget
{
  Q_OBJECT

public:
  ScalePaletteArea();

  float GetCenterScale() const { return center_; }
  float GetVariationScale() const { return variation_; }

public slots:
  void SetCenterScale(double center);
  void SetVariation(double variation);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  float center_ = 0.0f;
  float variation_ = 0.0f;
};
