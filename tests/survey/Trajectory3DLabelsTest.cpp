/*
 * Checks the text labels that the 3D trajectory window puts over its picture. These are depth
 * marks along a vertical well in the current depth unit, component labels written as type@depth,
 * and no labels at all when the well is behind the camera. Each test builds a WindowFixture, shows
 * it, and reads GetLabels after a frame is drawn. After a setting or view change, grabFramebuffer
 * is called again so that a frame is drawn with the new state before the labels are read.
 */
#include "Trajectory3DTestSupport.h"

#include "model/core/SettingsSingleton.h"

namespace
{
std::vector<QString> Texts(WellTrajectory3DWindow const& window)
{
  std::vector<QString> texts;
  for (WellLabel const& label : window.GetLabels())
    texts.push_back(label.text);
  return texts;
}

std::vector<QString> Strings(std::initializer_list<char const*> texts)
{
  std::vector<QString> out;
  for (char const* t : texts)
    out.push_back(QString::fromLatin1(t));
  return out;
}
} // namespace

TEST(WellTrajectory3DLabels, DepthMarks)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    char const* name;
    double top;
    double bottom;
    bool metric;
    std::vector<QString> texts;
  };
  // Marks fall on whole thousands strictly between the ends, so 0–3000 m gives 1000 and 2000 but
  // not 3000. In feet, 3000 m is about 9843 ft, so the marks run from 1000 to 9000.
  Case const cases[] = {
      {"0-3000 m", 0, 3000, true, Strings({"1000", "2000"})},
      {"0-1000 m", 0, 1000, true, {}},
      {"1500-3200 m", 1500, 3200, true, Strings({"2000", "3000"})},
      {"0-3000 m in feet", 0, 3000, false,
       Strings({"1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"})},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The unit is set before the fixture is built and the frame grabbed. It is set back to metric
    // before the checks so the next case starts metric.
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    WindowFixture f(VerticalSurvey(c.top, c.bottom));
    f.Show();
    f.window->grabFramebuffer();
    SettingsSingleton::Instance()->SetMetricDepth(true);
    EXPECT_EQ(Texts(*f.window), c.texts);
    auto const& labels = f.window->GetLabels();
    // Labels come in order from top to bottom on screen.
    for (std::size_t i = 1; i < labels.size(); ++i)
      EXPECT_LT(labels[i - 1].rect.top(), labels[i].rect.top());
  }
  // Large numbers carry no group separators.
  WindowFixture deep(VerticalSurvey(0, 10500));
  deep.Show();
  std::vector<QString> const texts = Texts(*deep.window);
  EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("10000")), texts.end());
}

TEST(WellTrajectory3DLabels, ComponentLabels)
{
  CX_REQUIRE_GL_CORE();
  SettingsSingleton::Instance()->SetMetricDepth(true);
  // Two sleeves share depth 800. The type cast from 25 is labelled by its number. The nipple at
  // 5000 lies below the 900 m well, so it gets no label.
  WindowFixture f(VerticalSurvey(0, 900),
                  {Component(WellComponentType::Sleeve, 800), Component(WellComponentType::Sleeve, 800),
                   Component(static_cast<WellComponentType>(25), 300), Component(WellComponentType::Nipple, 5000)});
  f.Show();
  auto const& labels = f.window->GetLabels();
  std::vector<QString> texts = Texts(*f.window);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, Strings({"25@300", "Sleeve@800", "Sleeve@800"}));

  std::vector<QRect> sleeves;
  for (WellLabel const& label : labels)
    if (label.text.startsWith(QStringLiteral("Sleeve")))
      sleeves.push_back(label.rect);
  ASSERT_EQ(sleeves.size(), 2u);
  // Labels at the same depth are pushed apart, more than 4 px in each direction, one below the
  // other and aligned on the same left edge.
  EXPECT_FALSE(sleeves[0].adjusted(-4, -4, 4, 4).intersects(sleeves[1]));
  EXPECT_GT(sleeves[1].top(), sleeves[0].bottom());
  EXPECT_EQ(sleeves[0].left(), sleeves[1].left());
}

TEST(WellTrajectory3DLabels, NoneBehindTheCamera)
{
  CX_REQUIRE_GL_CORE();
  SettingsSingleton::Instance()->SetMetricDepth(true);
  WindowFixture f(VerticalSurvey(0, 3000), {Component(WellComponentType::Sleeve, 1800)});
  f.Show();
  // The 1000 and 2000 depth marks and the sleeve make 3 labels.
  EXPECT_EQ(f.window->GetLabels().size(), 3u);
  // The 180 degree turn puts the well behind the camera, so the next frame lists no labels.
  f.window->setYRotation(180);
  f.window->grabFramebuffer();
  EXPECT_TRUE(f.window->GetLabels().empty());
  // L switches the pass off: the list is no longer rebuilt.
  f.window->setYRotation(0);
  QTest::keyClick(f.window.get(), Qt::Key_L);
  f.window->grabFramebuffer();
  EXPECT_TRUE(f.window->GetLabels().empty());
}
