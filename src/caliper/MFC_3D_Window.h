#pragma once

#include "model/core/Depth.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class MFC_3D_Scale;
class MFC_3DView;
class ScalePaletteArea;

// The caliper track's 3D window: the colour-scale panel, the palette strip and
// the 3D tube view, top to bottom. It relays the track's model, cursor and
// separator notifications and keeps one colour scale (centre and variation,
// inches of radius) the same in the panel, the strip, the view and the track.
class MFC_3D_Window : public QWidget
{
  Q_OBJECT

public:
  // Parentless and hidden; titled title + "   - 3D Viewer".
  MFC_3D_Window(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor, double center,
                double variation);
  ~MFC_3D_Window() override;

  // The strip's scale, widened to double.
  double GetCenterScale() const;
  double GetVariationScale() const;

  MFC_3DView* Get3DView() const { return view_; }
  MFC_3D_Scale* GetScalePanel() const { return scalePanel_; }
  ScalePaletteArea* GetPaletteStrip() const { return paletteStrip_; }

public slots:
  // A new centre or variation from outside: the panel first, then the strip.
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

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QByteArray savedGeometry_;
  MFC_3DView* view_;
  ScalePaletteArea* paletteStrip_;
  MFC_3D_Scale* scalePanel_;
};
