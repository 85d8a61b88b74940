/*
 * Checks that MFC_3D_Window and MFC_CrossSectionWindow are built hidden and without a parent, take
 * their titles from the given name, and keep their scales and diameters.
 */
#include "caliper/MFC_3D_Window.h"
#include "caliper/MFC_CrossSectionWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(MfcStandInsTest, The3DWindowKeepsAndAnnouncesItsScale)
{
  auto values = std::make_shared<std::vector<float>>(40, 0.0f);
  // Built on 40 zero values, centre 2.0 and variation 0.5.
  MFC_3D_Window window("[FING] (fing40.las)", values, 2.0, 0.5);
  EXPECT_EQ(window.windowTitle(), "[FING] (fing40.las)   - 3D Viewer");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_EQ(window.GetCenterScale(), 2.0);
  EXPECT_EQ(window.GetVariationScale(), 0.5);

  QSignalSpy centre(&window, &MFC_3D_Window::CenterScaleChanged_Signal);
  QSignalSpy variation(&window, &MFC_3D_Window::VariationScaleChanged_Signal);
  // Each change stores the value and emits its signal once.
  window.OnCenterChanged(2.2);
  window.OnVariationChanged(0.4);
  // The stored scale is a float, so it is compared as one.
  EXPECT_FLOAT_EQ(static_cast<float>(window.GetCenterScale()), 2.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(window.GetVariationScale()), 0.4f);
  ASSERT_EQ(centre.count(), 1);
  ASSERT_EQ(variation.count(), 1);
  // The signals carry the panel's two-decimal values; the strip holds floats.
  EXPECT_EQ(centre.front().at(0).toDouble(), 2.2);
  EXPECT_EQ(variation.front().at(0).toDouble(), 0.4);

  // A window built on a scale of more decimals (a restored track) holds it
  // exactly, as a scale set from outside is held.
  MFC_3D_Window restored("[FING] (fing40.las)", values, 1.7735, 0.2735);
  // A restored value is held as its float, so 1.7735 reads back as static_cast<double>(1.7735f).
  EXPECT_EQ(restored.GetCenterScale(), static_cast<double>(1.7735f));
  EXPECT_EQ(restored.GetVariationScale(), static_cast<double>(0.2735f));
}

TEST(MfcStandInsTest, TheCrossSectionWindowKeepsTheNominalDiameters)
{
  auto values = std::make_shared<std::vector<float>>(23, 0.0f);
  MFC_CrossSectionWindow window("[FING] (fing23.las)", values, 2.5f);
  EXPECT_EQ(window.windowTitle(), "[FING] (fing23.las)   - Cross Section");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(3.958f, 4.5)));
  // SetDiameters replaces both values, while the third constructor argument stays the scale
  // radius.
  window.SetDiameters(6.276, 7.0);
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(6.276, 7.0)));
  EXPECT_EQ(window.GetScaleRadius(), 2.5f);
}
