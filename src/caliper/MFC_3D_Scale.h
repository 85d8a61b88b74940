#pragma once

#include <QWidget>

#include <utility>

class Ui_MFC_3D_Scale;

// The 3D window's colour-scale panel: the centre and variation of the radius
// scale as sliders, as radius spin boxes and as the equivalent diameter
// interval, kept consistent with each other; and the two reset buttons.
class MFC_3D_Scale : public QWidget
{
  Q_OBJECT

public:
  MFC_3D_Scale();
  ~MFC_3D_Scale() override;
  MFC_3D_Scale(MFC_3D_Scale const&) = delete;
  MFC_3D_Scale& operator=(MFC_3D_Scale const&) = delete;

  // Sets the centre spin box, then the variation spin box.
  void SetScaleValues(double center, double variation);

  static double ConvertSliderCenterToRadiusCenter(int position);
  static double ConvertSliderVariationToRadiusVariation(int position);
  // (centre slider, variation slider), before clamping.
  static std::pair<int, int> ConvertRadiusToSlider(double center, double variation);
  // (minimum, maximum) inner diameter.
  static std::pair<double, double> ConvertRadiusToDiameter(double center, double variation);
  // (centre, variation) of a diameter interval.
  static std::pair<double, double> ConvertDiameterToRadius(double minimum, double maximum);

  // Each pair of controls set without echo.
  void UpdateRadius(double center, double variation);
  void UpdateDiameter(double minimum, double maximum);
  void UpdateSlider(int center, int variation);

  Ui_MFC_3D_Scale* GetUi() const { return ui_; }

public slots:
  void OnCenterChanged(double center);
  void OnVariationChanged(double variation);
  // The spin boxes take the number format of the settings.
  void OnSeparatorChanged();
  void OnCenterSliderChanged(int position);
  void OnVariationSliderChanged(int position);
  void OnRadiusValueChanged(double value);
  void OnDiameterValueChanged(double value);

signals:
  void CenterScaleChanged_Signal(double center);
  void VariationScaleChanged_Signal(double variation);
  void Reset_MaxContrast_Signal();
  void Reset_IdCentered_Signal();

private:
  void ConnectRadiusBoxes();
  void DisconnectRadiusBoxes();

  Ui_MFC_3D_Scale* ui_;
};
