/*
 * Keeps three forms of one radius colour scale in step: two sliders of 0 to SLIDER_MAX, the centre
 * and variation radius spin boxes, and the minimum and maximum diameter boxes. A change in any one
 * form is converted through the static conversions and written into the other two without echo, so
 * nothing loops back. Only the radius spin boxes raise CenterScaleChanged_Signal and
 * VariationScaleChanged_Signal, so every change reaches listeners through them. Number formats
 * follow the settings' locale.
 */
#include "caliper/MFC_3D_Scale.h"

#include "model/core/SettingsSingleton.h"
#include "ui_MFC_3D_Scale.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace
{
// Both sliders run 0...499, so each slider step is a fixed fraction of the radius range.
constexpr int SLIDER_MAX = 499;

int TruncateToInt(double value)
{
  // Only NaN fails self-equality; it is mapped to slider position 0.
  if (!(value == value))
    return 0;
  // Anything beyond the sliders' range is clamped later; keep the conversion defined.
  return static_cast<int>(std::clamp(std::trunc(value), -1.0e9, 1.0e9));
}
} // namespace

MFC_3D_Scale::MFC_3D_Scale() : QWidget(nullptr), ui_(new Ui_MFC_3D_Scale)
{
  ui_->setupUi(this);
  ui_->center_slider->setRange(0, SLIDER_MAX);
  ui_->variation_slider->setRange(0, SLIDER_MAX);
  // A typed number is applied once it is finished (Enter or leaving the box):
  // applying every keystroke would send each partial number round the radius,
  // diameter and slider chain and back into the box being typed in.
  for (QDoubleSpinBox* box : {ui_->center_scale_sb, ui_->variation_scale_sb, ui_->min_id_sb, ui_->max_id_sb})
    box->setKeyboardTracking(false);
  connect(ui_->center_scale_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::CenterScaleChanged_Signal);
  connect(ui_->variation_scale_sb, &QDoubleSpinBox::valueChanged, this,
          &MFC_3D_Scale::VariationScaleChanged_Signal);
  // Connected after the forwarding signals, so a typed radius is sent out before the sliders and
  // diameter boxes are moved to match.
  ConnectRadiusBoxes();
  connect(ui_->min_id_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnDiameterValueChanged);
  connect(ui_->max_id_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnDiameterValueChanged);
  connect(ui_->variation_slider, &QSlider::valueChanged, this, &MFC_3D_Scale::OnVariationSliderChanged);
  connect(ui_->center_slider, &QSlider::valueChanged, this, &MFC_3D_Scale::OnCenterSliderChanged);
  // Applies the settings' number format to all four boxes at construction.
  OnSeparatorChanged();
  connect(ui_->pb_reset_scale_mc, &QPushButton::clicked, this, &MFC_3D_Scale::Reset_MaxContrast_Signal);
  connect(ui_->pb_reset_scale_pi, &QPushButton::clicked, this, &MFC_3D_Scale::Reset_IdCentered_Signal);
}

MFC_3D_Scale::~MFC_3D_Scale()
{
  delete ui_;
}

void MFC_3D_Scale::ConnectRadiusBoxes()
{
  connect(ui_->center_scale_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnRadiusValueChanged);
  connect(ui_->variation_scale_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnRadiusValueChanged);
}

void MFC_3D_Scale::DisconnectRadiusBoxes()
{
  disconnect(ui_->center_scale_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnRadiusValueChanged);
  disconnect(ui_->variation_scale_sb, &QDoubleSpinBox::valueChanged, this, &MFC_3D_Scale::OnRadiusValueChanged);
}

void MFC_3D_Scale::SetScaleValues(double center, double variation)
{
  ui_->center_scale_sb->setValue(center);
  ui_->variation_scale_sb->setValue(variation);
}

void MFC_3D_Scale::OnCenterChanged(double center)
{
  ui_->center_scale_sb->setValue(center);
}

void MFC_3D_Scale::OnVariationChanged(double variation)
{
  ui_->variation_scale_sb->setValue(variation);
}

void MFC_3D_Scale::OnSeparatorChanged()
{
  QLocale const locale = SettingsSingleton::Instance()->GetLocale();
  for (QDoubleSpinBox* box : {ui_->center_scale_sb, ui_->variation_scale_sb, ui_->min_id_sb, ui_->max_id_sb})
  {
    // Blocked so that redisplaying the value raises no valueChanged.
    QSignalBlocker const blocker(box);
    box->setLocale(locale);
    // Redisplays the value in the new format; the value itself stays.
    box->setValue(box->value());
  }
}

double MFC_3D_Scale::ConvertSliderCenterToRadiusCenter(int position)
{
  // Maps 0...499 onto a radius centre of 1.0...5.0, e.g. 499 gives 5.0 and 0 gives 1.0.
  return position * 4.0 / SLIDER_MAX + 1.0;
}

double MFC_3D_Scale::ConvertSliderVariationToRadiusVariation(int position)
{
  // Maps 0...499 onto a variation of 0.0...2.0.
  return position * 2.0 / SLIDER_MAX;
}

std::pair<int, int> MFC_3D_Scale::ConvertRadiusToSlider(double center, double variation)
{
  // Inverse of the two slider conversions, truncated. A centre of 3.0 gives 2.0 * 0.25 * 499 =
  // 249.5, so 249; a centre of 0.5 gives -62, which only UpdateSlider clamps.
  return {TruncateToInt((center - 1.0) * 0.25 * SLIDER_MAX), TruncateToInt(variation * 0.5 * SLIDER_MAX)};
}

std::pair<double, double> MFC_3D_Scale::ConvertRadiusToDiameter(double center, double variation)
{
  // Radius to diameter doubles both ends: centre 2.0 with variation 0.5 gives 3.0...5.0.
  return {2.0 * (center - variation), 2.0 * (center + variation)};
}

std::pair<double, double> MFC_3D_Scale::ConvertDiameterToRadius(double minimum, double maximum)
{
  double const middle = (minimum + maximum) * 0.5;
  // Back from 3.0...5.0: middle 4.0 gives centre 2.0 and variation 0.5. A minimum above the
  // maximum yields a negative variation.
  return {middle * 0.5, (maximum - middle) * 0.5};
}

void MFC_3D_Scale::OnCenterSliderChanged(int position)
{
  double const variation = ui_->variation_scale_sb->value();
  double const center = ConvertSliderCenterToRadiusCenter(position);
  UpdateRadius(center, variation);
  auto const [minimum, maximum] = ConvertRadiusToDiameter(center, variation);
  UpdateDiameter(minimum, maximum);
}

void MFC_3D_Scale::OnVariationSliderChanged(int position)
{
  double const center = ui_->center_scale_sb->value();
  double const variation = ConvertSliderVariationToRadiusVariation(position);
  UpdateRadius(center, variation);
  auto const [minimum, maximum] = ConvertRadiusToDiameter(center, variation);
  UpdateDiameter(minimum, maximum);
}

void MFC_3D_Scale::OnRadiusValueChanged(double)
{
  double const center = ui_->center_scale_sb->value();
  double const variation = ui_->variation_scale_sb->value();
  auto const [a, b] = ConvertRadiusToSlider(center, variation);
  UpdateSlider(a, b);
  auto const [minimum, maximum] = ConvertRadiusToDiameter(center, variation);
  UpdateDiameter(minimum, maximum);
}

void MFC_3D_Scale::OnDiameterValueChanged(double)
{
  // Either diameter box reads both boxes, so the interval is always taken whole.
  auto const [center, variation] = ConvertDiameterToRadius(ui_->min_id_sb->value(), ui_->max_id_sb->value());
  UpdateRadius(center, variation);
  auto const [a, b] = ConvertRadiusToSlider(center, variation);
  UpdateSlider(a, b);
}

void MFC_3D_Scale::UpdateRadius(double center, double variation)
{
  // Only the link to OnRadiusValueChanged is cut. The scale signals still fire, so the view and
  // the palette strip follow slider and diameter changes.
  DisconnectRadiusBoxes();
  ui_->center_scale_sb->setValue(center);
  ui_->variation_scale_sb->setValue(variation);
  ConnectRadiusBoxes();
}

void MFC_3D_Scale::UpdateDiameter(double minimum, double maximum)
{
  // The blockers lift when they go out of scope at the end of this method.
  QSignalBlocker const blockMin(ui_->min_id_sb);
  QSignalBlocker const blockMax(ui_->max_id_sb);
  ui_->min_id_sb->setValue(minimum);
  ui_->max_id_sb->setValue(maximum);
}

void MFC_3D_Scale::UpdateSlider(int center, int variation)
{
  QSignalBlocker const blockCenter(ui_->center_slider);
  QSignalBlocker const blockVariation(ui_->variation_slider);
  // Clamping keeps out-of-range radii at the slider ends.
  ui_->center_slider->setValue(std::clamp(center, 0, SLIDER_MAX));
  ui_->variation_slider->setValue(std::clamp(variation, 0, SLIDER_MAX));
}
