#include "caliper/MFC_3D_Window.h"

#include "caliper/MFC_3DView.h"
#include "caliper/MFC_3D_Scale.h"
#include "caliper/ScalePaletteArea.h"
#include "gl/SurfaceFormat.h"

#include <QVBoxLayout>

MFC_3D_Window::MFC_3D_Window(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor,
                             double center, double variation)
    : QWidget(nullptr)
{
  view_ = new MFC_3DView(std::move(valuesAtCursor));
  connect(this, &MFC_3D_Window::Update3DModel_Signal, view_, &MFC_3DView::Update3DModel);
  connect(this, &MFC_3D_Window::Update3DMouseCursor_Signal, view_, &MFC_3DView::OnUpdate3DMouseCursor);
  connect(this, &MFC_3D_Window::MouseLeave_Signal, view_, &MFC_3DView::OnMouseLeave);

  paletteStrip_ = new ScalePaletteArea();
  scalePanel_ = new MFC_3D_Scale();
  connect(scalePanel_, &MFC_3D_Scale::CenterScaleChanged_Signal, this, &MFC_3D_Window::CenterScaleChanged_Signal);
  connect(scalePanel_, &MFC_3D_Scale::VariationScaleChanged_Signal, this,
          &MFC_3D_Window::VariationScaleChanged_Signal);
  connect(scalePanel_, &MFC_3D_Scale::Reset_MaxContrast_Signal, this, &MFC_3D_Window::Reset_MaxContrast_Signal);
  connect(scalePanel_, &MFC_3D_Scale::Reset_IdCentered_Signal, this, &MFC_3D_Window::Reset_IdCentered_Signal);

  connect(this, &MFC_3D_Window::CenterScaleChanged_Signal, view_, &MFC_3DView::SetCenterScale);
  connect(this, &MFC_3D_Window::CenterScaleChanged_Signal, paletteStrip_, &ScalePaletteArea::SetCenterScale);
  connect(this, &MFC_3D_Window::CenterScaleChanged_Signal, scalePanel_, &MFC_3D_Scale::OnCenterChanged);
  connect(this, &MFC_3D_Window::VariationScaleChanged_Signal, view_, &MFC_3DView::SetVariation);
  connect(this, &MFC_3D_Window::VariationScaleChanged_Signal, paletteStrip_, &ScalePaletteArea::SetVariation);
  connect(this, &MFC_3D_Window::VariationScaleChanged_Signal, scalePanel_, &MFC_3D_Scale::OnVariationChanged);

  connect(this, &MFC_3D_Window::SeparatorChange_Signal, scalePanel_, &MFC_3D_Scale::OnSeparatorChanged);

  // The spin boxes move from their initial values and so hand the scale to
  // the strip and the view. They show it rounded to their decimals; the strip
  // then takes the exact scale, as OnCenterChanged and OnVariationChanged leave
  // it, so that a track restored from a project colours as it was saved.
  scalePanel_->SetScaleValues(center, variation);
  paletteStrip_->SetCenterScale(center);
  paletteStrip_->SetVariation(variation);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scalePanel_, 0);
  layout->addWidget(paletteStrip_, 0);
  // A window that holds an OpenGL widget cannot be shown where OpenGL widgets
  // cannot: there the view stays outside and its place empty.
  if (CanShowOpenGlWidgets())
    layout->addWidget(view_, 1);
  else
    layout->addStretch(1);
  setWindowTitle(title + QStringLiteral("   - 3D Viewer"));
  hide();
}

MFC_3D_Window::~MFC_3D_Window()
{
  // A view kept outside the window is not its child.
  if (view_->parent() == nullptr)
    delete view_;
}

double MFC_3D_Window::GetCenterScale() const
{
  return static_cast<double>(paletteStrip_->GetCenterScale());
}

double MFC_3D_Window::GetVariationScale() const
{
  return static_cast<double>(paletteStrip_->GetVariationScale());
}

void MFC_3D_Window::OnCenterChanged(double center)
{
  scalePanel_->OnCenterChanged(center);
  paletteStrip_->SetCenterScale(center);
}

void MFC_3D_Window::OnVariationChanged(double variation)
{
  paletteStrip_->SetVariation(variation);
  scalePanel_->OnVariationChanged(variation);
}

void MFC_3D_Window::showEvent(QShowEvent* event)
{
  if (!savedGeometry_.isEmpty())
    restoreGeometry(savedGeometry_);
  QWidget::showEvent(event);
  if (view_->parent() == nullptr)
    view_->ShowOpenGlMissing();
}

void MFC_3D_Window::hideEvent(QHideEvent* event)
{
  savedGeometry_ = saveGeometry();
  QWidget::hideEvent(event);
}
