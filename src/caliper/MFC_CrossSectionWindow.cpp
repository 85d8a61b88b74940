#include "caliper/MFC_CrossSectionWindow.h"

MFC_CrossSectionWindow::MFC_CrossSectionWindow(QString const& title,
                                               std::shared_ptr<std::vector<float>> valuesAtCursor,
                                               float scaleRadius)
    : QWidget(nullptr), valuesAtCursor_(std::move(valuesAtCursor)), scaleRadius_(scaleRadius)
{
  setWindowTitle(title + QStringLiteral("   - Cross Section"));
  hide();
}

void MFC_CrossSectionWindow::SetDiameters(double id, double od)
{
  id_ = static_cast<float>(id);
  od_ = static_cast<float>(od);
}

std::pair<double, double> MFC_CrossSectionWindow::GetDiameters() const
{
  return {static_cast<double>(id_), static_cast<double>(od_)};
}
