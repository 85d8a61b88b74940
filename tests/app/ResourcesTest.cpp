/*
 * Checks that every action icon in the compiled Qt resources loads as a file, a pixmap and an
 * icon, and that each listed dark variant draws a different image from its light one.
 * RegisterResources must run before any lookup. kIcons pairs each light path with its dark path,
 * or nullptr where there is none, and Load runs the checks for one path and returns the 32×32
 * drawing used for the comparison.
 */
#include "resources/Resources.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Every icon the main window's actions use, by light variant; the dark variant
// where the program has one.
struct IconPaths
{
  const char* light;
  // nullptr where the icon has no dark variant.
  const char* dark;
};

// Paths must match the resource names exactly, spaces and letter case included.
const IconPaths kIcons[] = {
    {":/Icons/ZoomHome.svg", ":/Icons/DarkTheme/ZoomHome.svg"},
    {":/Icons/New Survey.svg", nullptr},
    {":/Icons/Open.svg", nullptr},
    {":/Icons/New.svg", nullptr},
    {":/Icons/AddLASFile.svg", nullptr},
    {":/Icons/Save.svg", nullptr},
    {":/Icons/PDF.svg", nullptr},
    {":/Icons/ZoomIn.svg", nullptr},
    {":/Icons/ZoomOut.svg", nullptr},
    {":/Icons/Undo.svg", nullptr},
    {":/Icons/Redo.svg", nullptr},
    {":/Icons/ZoomOnVerticalInterval.svg", ":/Icons/DarkTheme/ZoomOnVerticalInterval.svg"},
    {":/Icons/ZoomOnHorizontalInterval.svg", ":/Icons/DarkTheme/ZoomOnHorizontalInterval.svg"},
    {":/Icons/FitScalesToInterval.svg", nullptr},
    {":/Icons/Well Details.svg", ":/Icons/DarkTheme/Well Details.svg"},
    {":/Icons/Import_Well_Details.svg", ":/Icons/DarkTheme/Import_Well_Details.svg"},
    {":/Icons/Well_Volumes.svg", ":/Icons/DarkTheme/Well_Volumes.svg"},
    {":/Icons/DataBrowser.svg", ":/Icons/DarkTheme/DataBrowser.svg"},
    {":/Icons/EditDataView.svg", nullptr},
    {":/Icons/Edit_Text.svg", nullptr},
    {":/Icons/Tubing Wall.svg", nullptr},
    {":/Icons/Pass Toolbar/Previous Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Previous Pass.svg"},
    {":/Icons/Pass Toolbar/Next Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Next Pass.svg"},
    {":/Icons/Pass Toolbar/Hide Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Hide Pass.svg"},
    {":/Icons/Pass Toolbar/Highlight pass.svg", nullptr},
    {":/Icons/Pass Toolbar/Stretch.svg", nullptr},
    {":/Icons/Pass Toolbar/Shift.svg", nullptr},
    {":/Icons/Settings.svg", nullptr},
    {":/Icons/MFC_Mode.svg", nullptr},
    {":/Icons/MFC_Gradient.svg", nullptr},
    {":/Icons/MFC_3D_Window.svg", nullptr},
    {":/Icons/MFC_Cross_section_Window.svg", ":/Icons/DarkTheme/MFC_Cross_Section_Window.svg"},
    {":/Icons/Tracking_Mode.svg", nullptr},
    {":/Icons/Spinner.svg", nullptr},
    {":/Icons/SpinnerCalibration.svg", nullptr},
    {":/Icons/InterpretationTable.svg", nullptr},
    {":/Icons/Interpretation_Parameters.svg", nullptr},
    {":/Icons/Vertical_Section.svg", ":/Icons/DarkTheme/Vertical_Section.svg"},
    {":/Icons/WellTrajectory3D.svg", ":/Icons/DarkTheme/WellTrajectory3D.svg"},
    {":/Icons/ScreensEditor.svg", nullptr},
    {":/Icons/Depth_Metric.svg", ":/Icons/DarkTheme/Depth_Metric.svg"},
    {":/Icons/Depth_Imperial.svg", ":/Icons/DarkTheme/Depth_Imperial.svg"},
    {":/Icons/Separator_Period.svg", ":/Icons/DarkTheme/Separator_Period.svg"},
    {":/Icons/Separator_Comma.svg", ":/Icons/DarkTheme/Separator_Comma.svg"},
};

QImage Load(const char* path)
{
  // Tags each failure with the path; EXPECT rather than ASSERT lets one bad icon fail without
  // stopping the loop.
  SCOPED_TRACE(path);
  EXPECT_TRUE(QFile::exists(path));
  const QPixmap pixmap(path);
  EXPECT_FALSE(pixmap.isNull());
  const QIcon icon(path);
  EXPECT_FALSE(icon.isNull());
  // Drawn at 32×32 so light and dark images are compared at the same size.
  const QPixmap drawn = icon.pixmap(32, 32);
  EXPECT_FALSE(drawn.isNull());
  return drawn.toImage();
}

TEST(Resources, EveryActionIconLoadsAndEachDarkVariantIsItsOwn)
{
  // Must run before any resource path is looked up.
  RegisterResources();
  for (IconPaths const& icon : kIcons)
  {
    const QImage light = Load(icon.light);
    if (icon.dark == nullptr)
      continue;
    // A different image shows the dark path is not the light drawing again; the message names the
    // dark path.
    EXPECT_NE(Load(icon.dark), light) << icon.dark;
  }
  // Resource paths are case-sensitive.
  EXPECT_FALSE(QFile::exists(":/Icons/MFC_Cross_Section_Window.svg"));
  EXPECT_FALSE(QFile::exists(":/Icons/Pass Toolbar/Highlight Pass.svg"));
}

}  // namespace
