#include "caliper/MFC_3D_Window.h"

MFC_3D_Window::MFC_3D_Window(QString const& title, std::shared_ptr<std::vector<float>> valuesAtCursor,
                             double center, double variation)
    : QWidget(nullptr),
      valuesAtCursor_(std::move(valuesAtCursor)),
      center_(static_cast<float>(center)),
      variation_(static_cast<float>(variation))
{
  setWindowTitle(title + QStringLiteral("   - 3D Viewer"));
  hide();
}

void MFC_3D_Window::OnCenterChanged(double center)
{
  center_ = static_cast<float>(center);
  emit CenterScaleChanged_Signal(GetCenterScale());
}

void MFC_3D_Window::OnVariationChanged(double variation)
{
  variation_ = static_cast<float>(variation);
  emit VariationScaleChanged_Signal(GetVariationScale());
}
