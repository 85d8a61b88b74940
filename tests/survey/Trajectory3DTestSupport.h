#pragma once

#include "common/GlTestSupport.h"
#include "survey/DirectionalSurveyData.h"
#include "survey/WellTrajectory3DWindow.h"
#include "well/WellComponent.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A survey from (MD, inclination, azimuth) stations with an optional tie-in TVD.
inline DirectionalSurveyData MakeSurvey(std::vector<DirectionalSurveyItem> const& stations, double tieInTvd = 0.0)
{
  DirectionalSurveyTieInData tieIn;
  tieIn.tvd = Depth(tieInTvd);
  return DirectionalSurveyData(stations, tieIn);
}

inline DirectionalSurveyData VerticalSurvey(double top, double bottom)
{
  return MakeSurvey({{Depth(top), 0, 0}, {Depth(bottom), 0, 0}}, top);
}

// A window on the given data, deleted at the end of the test with its context current.
struct WindowFixture
{
  DirectionalSurveyData survey;
  QList<WellComponent> components;
  std::unique_ptr<WellTrajectory3DWindow> window;

  explicit WindowFixture(DirectionalSurveyData data, QList<WellComponent> list = {})
      : survey(std::move(data)), components(std::move(list))
  {
    window = std::make_unique<WellTrajectory3DWindow>(survey, components);
    // The test owns the window; closing it must not delete it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
  }

  // Shows the window at the size and returns the first picture.
  QImage Show(int width = 400, int height = 400)
  {
    window->resize(width, height);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window->grabFramebuffer();
  }
};

inline WellComponent Component(WellComponentType type, double top)
{
  return WellComponent(GenericInterval<Depth>(Depth(top), Depth(top + 1)), QString(), type);
}
