#pragma once

#include "model/core/Depth.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The caliper track's 3D window as the track sees it: it keeps the colour
// scale (centre, variation) and relays the track's signals. It draws nothing;
// the 3D view itself takes its place later.
class MFC_3D_Window : public QWidget
{
  Q_OBJECT

public:
  // Parentless and hidden; titled title + "   - 3D Viewer".
  MFC_3D_Window(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor, double center,
                double variation);

  double GetCenterScale() const { return center_; }
  double GetVariationScale() const { return variation_; }

public slots:
  // A new centre or variation from outside: kept, then announced as the
  // scale panel does.
  void OnCenterChanged(double center);
  void OnVariationChanged(double variation);

signals:
  void Update3DModel_Signal(std::shared_ptr<std::vector<std::vector<float>>> rows,
                            std::shared_ptr<std::vector<Depth>> depths, bool hasRelativeBearing);
  void Update3DMouseCursor_Signal(Depth const& depth);
  void MouseLeave_Signal();
  void SeparatorChange_Signal();
  void CenterScaleChanged_Signal(double center);
  void VariationScaleChanged_Signal(double variation);
  void Reset_MaxContrast_Signal();
  void Reset_IdCentered_Signal();

private:
  std::shared_ptr<std::vector<float>> valuesAtCursor_;
  // Held in single precision, as the palette strip holds them.
  float center_;
  float variation_;
};
