// The "Well" toolbar's trajectory windows: the vertical-section chart and the
// 3D trajectory window. Each exists once; the command raises an open one.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/views/XYChart.h"
#include "model/DataContainer.h"
#include "model/core/Corevantis.h"
#include "survey/WellTrajectory3DWindow.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

void Raise(QWidget* window)
{
  window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace

void CorevantisFrame::OnShowVerticalSection()
{
  RunGuarded("void CorevantisFrame::OnShowVerticalSection()", [&] {
    if (verticalSectionWindow)
    {
      Raise(verticalSectionWindow);
      return;
    }
    auto const& trajectory = dataContainerWrapper.GetReadAccess().GetTrajectorySurvey();
    if (trajectory.empty())
      return;
    auto x = std::make_shared<std::vector<float>>();
    auto y = std::make_shared<std::vector<float>>();
    x->reserve(trajectory.size());
    y->reserve(trajectory.size());
    for (WellTrajectoryItem const& item : trajectory)
    {
      x->push_back(static_cast<float>(Corevantis::MetricsDepthToSettingsDepth(item.vertical_section)));
      y->push_back(static_cast<float>(-item.tvd.GetValue_settings_unit()));
    }
    QString const unit = Length::GetSettingsDepthUnit();
    auto* chart = new XYChart(this, x, y, QStringLiteral("Vertical Section"), QStringLiteral("Vsec"),
                              QStringLiteral("Depth"), unit, unit, true, Qt::Window);
    // Closed, it goes; the next command builds it from the survey of that moment.
    chart->setAttribute(Qt::WA_DeleteOnClose);
    QSize const screen = Corevantis::available_screen_size_pixels;
    chart->resize(static_cast<int>(std::lround(screen.width() * 0.6)),
                  static_cast<int>(std::lround(screen.height() * 0.6)));
    verticalSectionWindow = chart;
    chart->show();
  });
}

void CorevantisFrame::OnShow3dWellTrajectory()
{
  RunGuarded("void CorevantisFrame::OnShow3dWellTrajectory()", [&] {
    if (wellTrajectory3DWindow)
    {
      Raise(wellTrajectory3DWindow);
      return;
    }
    DataContainer const& container = dataContainerWrapper.GetReadAccess();
    if (container.GetTrajectorySurvey().size() < 2)
      return;
    // The window keeps references to the container's survey and components,
    // which the frame owns and outlive it.
    auto* window = new WellTrajectory3DWindow(container.GetDirectionalSurveyData(), container.GetComponents());
    connect(this, &CorevantisFrame::SeparatorChange_Signal, window, [window] { window->OnNumberFormatChanged(); });
    wellTrajectory3DWindow = window;
    window->show();
  });
}
