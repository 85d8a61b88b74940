/*
 * Exercises the main frame's shell: its size and status text on first start, menus and toolbars in
 * order, shortcuts, the depth-window modes that exclude one another, the unit and separator
 * toggles, icons swapped by a dark palette, and the status-bar depth readout. Most tests use the
 * fixture's frame_ from FrameTest and find actions by their text through Action(). The two
 * lifecycle tests build their own CorevantisFrame on cleared settings, because they check what the
 * frame stores when it is closed and destroyed. Entries flattens a widget's actions into strings
 * that can be compared, and Picture renders icons so they can be compared by pixels.
 */
#include "FrameTestSupport.h"

#include "browser/DataBrowser.h"
#include "model/core/Corevantis.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using cxtest::FrameTest;

// The texts of a menu's or toolbar's entries; separators "-", widgets by class.
QStringList Entries(QWidget const* widget)
{
  QStringList entries;
  for (QAction* action : widget->actions())
  {
    // A QWidgetAction is tested before the submenu case, so a toolbar combo box reads as
    // "<QComboBox>" and never as its text. A submenu entry reads as its title in brackets, e.g.
    // "[Recent Files]".
    if (action->isSeparator())
      entries << "-";
    else if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
      entries << QString("<%1>").arg(widgetAction->defaultWidget()->metaObject()->className());
    else if (action->menu() != nullptr)
      entries << "[" + action->menu()->title() + "]";
    else
      entries << action->text();
  }
  return entries;
}

// Renders at a fixed 24x24, so two icons compare equal only when they draw the same pixels at that
// size. QIcon has no value equality of its own.
QImage Picture(QIcon const& icon)
{
  return icon.pixmap(24, 24).toImage();
}

// Loads an icon from a resource path such as ":/Icons/Depth_Metric.svg", to compare it with an
// action's icon.
QImage Picture(const char* path)
{
  return Picture(QIcon(QString::fromUtf8(path)));
}

// Adds nothing to FrameTest; it only gives these tests their own suite name.
class FrameShell : public FrameTest
{
};

TEST_F(FrameShell, FirstStartShowsReadyAndAnEmptyProject)
{
  QScreen const* screen = frame_->screen();
  ASSERT_NE(screen, nullptr);
  // The expected size is 70% of the screen's available area, rounded. With 1920x1040 available,
  // the frame is 1344x728.
  const QSize available = screen->availableSize();
  EXPECT_EQ(frame_->size(), QSize(static_cast<int>(std::lround(available.width() * 0.7)),
                                  static_cast<int>(std::lround(available.height() * 0.7))));
  EXPECT_EQ(frame_->statusBar()->currentMessage(), "Ready");
  EXPECT_EQ(frame_->windowTitle(), frame_->GenerateVersionString());
  EXPECT_EQ(frame_->objectName(), "MainWindow");

  for (QToolBar* toolBar : frame_->findChildren<QToolBar*>())
  {
    // Toolbars bound to a survey start disabled, since no survey exists yet. Every other toolbar
    // must start enabled.
    const bool surveyBound = QStringList{"Zoom", "Survey", "Interpretation", "Screens Toolbar", "Passes",
                                         "Multifinger Caliper"}
                                 .contains(toolBar->windowTitle());
    EXPECT_EQ(toolBar->isEnabled(), !surveyBound) << toolBar->windowTitle().toStdString();
  }
  // With no survey, the interval, undo/redo and calibration actions are off. The MFC colour map, a
  // global flag, starts checked.
  EXPECT_FALSE(Action("Set Display Interval")->isEnabled());
  EXPECT_FALSE(Action("Undo View Change")->isEnabled());
  EXPECT_FALSE(Action("Redo View Change")->isEnabled());
  EXPECT_FALSE(Action("&Spinner Calibration")->isEnabled());
  EXPECT_TRUE(Action("&MFC Color Map [C]")->isChecked());
  // The data browser exists from the start but stays hidden.
  ASSERT_NE(frame_->GetDataBrowser(), nullptr);
  EXPECT_EQ(frame_->GetDataBrowser()->windowTitle(), "Data Browser");
  EXPECT_FALSE(frame_->GetDataBrowser()->isVisible());
}

TEST(FrameLifecycle, StoredMaximisedStateOpensMaximised)
{
  // Starts from cleared settings and turns off the automatic update check before building the
  // frame. With nothing stored, the frame opens maximised.
  SettingsSingleton::Instance()->ClearAllSettings();
  SettingsSingleton::Instance()->SetAutomaticCheckForUpdates(false);
  {
    CorevantisFrame frame;
    EXPECT_TRUE(frame.isMaximized());
  }
  // The frame was destroyed at the end of the inner block, so the maximised state it had is now
  // stored. The settings are then cleared again so that later tests start fresh.
  EXPECT_TRUE(SettingsSingleton::Instance()->GetIsMaximized());
  SettingsSingleton::Instance()->ClearAllSettings();
}

TEST(FrameLifecycle, ExitAndCloseEndTheLoopWithZeroAndStoreTheGeometry)
{
  for (const bool viaAction : {true, false})
  {
    // Runs once through the Exit action and once through close(); both paths must end the event
    // loop the same way.
    SCOPED_TRACE(viaAction ? "E&xit" : "close");
    SettingsSingleton::Instance()->ClearAllSettings();
    SettingsSingleton::Instance()->SetAutomaticCheckForUpdates(false);
    // Stores "not maximised" first, so the checks after destruction can see the flag stay false
    // and a real geometry stored.
    SettingsSingleton::Instance()->SetIsMaximized(false);
    auto frame = std::make_unique<CorevantisFrame>();
    frame->show();
    QAction* exit = nullptr;
    for (QAction* action : frame->findChildren<QAction*>())
      if (action->text() == "E&xit")
        exit = action;
    ASSERT_NE(exit, nullptr);
    // The zero-delay shot fires inside the loop started by QApplication::exec, so the quit path
    // runs in a live loop. That loop must then return 0.
    QTimer::singleShot(0, frame.get(), [&] {
      if (viaAction)
        exit->trigger();
      else
        frame->close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(frame->isVisible());
    // The settings are read only after the frame is destroyed, so both closing and destruction
    // have had their chance to store the geometry.
    frame.reset();
    EXPECT_FALSE(SettingsSingleton::Instance()->GetFrameGeometry().isEmpty());
    EXPECT_FALSE(SettingsSingleton::Instance()->GetIsMaximized());
  }
  SettingsSingleton::Instance()->ClearAllSettings();
}

TEST_F(FrameShell, MenusAndToolbarsInOrder)
{
  const QStringList menus = Entries(frame_->menuBar());
  // The "-" is a separator between Edit and Help in the menu bar.
  EXPECT_EQ(menus, (QStringList{"[&File]", "[&View]", "[&Edit]", "-", "[&Help]"}));

  const std::map<QString, QStringList> menuEntries = {
      {"&File",
       {"&Open Project", "[Recent Files]", "&Save Project", "&Generate PDF file", "-", "&Convert DLIS to LAS",
        "&DLIS Browser", "-", "E&xit"}},
      {"&View", {"Set Display Interval"}},
      {"&Edit",
       {"Zoom In", "Zoom Out", "Undo View Change", "Redo View Change", "Change Visible Dataviews", "&DataBrowser"}},
      {"&Help", {"&About", "About &Qt", "Homepage", "Check for &updates"}},
  };
  // Only entries with a submenu are compared. menuEntries.at throws for a title missing from the
  // table, which gtest reports as a failure.
  for (QAction* action : frame_->menuBar()->actions())
  {
    if (action->menu() != nullptr)
    {
      EXPECT_EQ(Entries(action->menu()), menuEntries.at(action->menu()->title()))
          << action->menu()->title().toStdString();
    }
  }

  const std::vector<std::pair<QString, QStringList>> toolBars = {
      {"File", {"New Project", "&Open Project", "&Save Project", "&Generate PDF file", "Import Well Details From JSON"}},
      {"Zoom",
       {"Reset Zooms", "Zoom to Vertical Interval", "Zoom to Horizontal Interval [Z]", "Adjust Scales To Visible Depth",
        "Zoom In", "Zoom Out", "Undo View Change", "Redo View Change"}},
      {"Screens Toolbar", {"&Screens Manager", "<QComboBox>"}},
      {"Settings", {"&Settings", "&Tracking Mode [T]", "&Toggle Depth Unit", "&Toggle Separator"}},
      {"Well",
       {"Well Details Window", "Calculate Well Volumes", "&Show Vertical Section", "&Show 3D Well Trajectory",
        "&New Survey"}},
      {"Survey", {"<QComboBox>", "Add LAS File to Survey", "Change Visible Dataviews", "&DataBrowser",
                  "&Edit Survey Notes"}},
      {"Passes",
       {"&Previous Pass", "<QComboBox>", "&Next Pass", "&Hide Pass", "&Highlight Pass", "&Shift Pass [S]",
        "&Stretch Pass", "Generate Pipe Wall Dataview with MFC data from current log-pass"}},
      {"Multifinger Caliper",
       {"&MFC Mode [M]", "&MFC Color Map [C]", "&Toggle MFC 3D Window", "&Toggle MFC Cross Section Window"}},
      {"Interpretation",
       {"&Define Interpretation Zones [I]", "&Spinner Calibration", "&Edit Interpreation Zones",
        "&Edit Interpreation Parameters"}},
  };
  // Direct children only. The comparison is by index, so the table's order must match the order
  // that findChildren returns.
  const QList<QToolBar*> actual = frame_->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(actual.size(), static_cast<qsizetype>(toolBars.size()));
  for (std::size_t i = 0; i < toolBars.size(); ++i)
  {
    EXPECT_EQ(actual[i]->windowTitle(), toolBars[i].first);
    EXPECT_EQ(Entries(actual[i]), toolBars[i].second) << toolBars[i].first.toStdString();
  }
  // The line break comes after "Settings".
  EXPECT_TRUE(frame_->toolBarBreak(actual[4]));
  // Index 3 is "Settings" and index 4 is "Well", so the break sits before the Well toolbar and not
  // before Settings.
  EXPECT_FALSE(frame_->toolBarBreak(actual[3]));

  struct Shortcut
  {
    const char* action;
    QKeySequence keys;
  };
  // The mode toggles use single letters without modifiers. Undo and redo take the platform's first
  // standard binding, so the expectation holds on any platform.
  const Shortcut shortcuts[] = {
      {"Zoom to Horizontal Interval [Z]", QKeySequence(Qt::Key_Z)},
      {"&Shift Pass [S]", QKeySequence(Qt::Key_S)},
      {"&MFC Mode [M]", QKeySequence(Qt::Key_M)},
      {"&MFC Color Map [C]", QKeySequence(Qt::Key_C)},
      {"&Tracking Mode [T]", QKeySequence(Qt::Key_T)},
      {"&Define Interpretation Zones [I]", QKeySequence(Qt::Key_I)},
      {"&Save Project", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Undo View Change", QKeySequence::keyBindings(QKeySequence::Undo).value(0)},
      {"Redo View Change", QKeySequence::keyBindings(QKeySequence::Redo).value(0)},
  };
  for (Shortcut const& s : shortcuts)
    EXPECT_EQ(Action(s.action)->shortcut(), s.keys) << s.action;
  // New Survey is compared with the full list of standard New bindings, not only the first.
  EXPECT_EQ(Action("&New Survey")->shortcuts(), QKeySequence::keyBindings(QKeySequence::New));
  // The update entry's status tip ends with the current version file name in parentheses.
  EXPECT_THAT(Action("Check for &updates")->statusTip().toStdString(),
              ::testing::EndsWith("(Current: " + frame_->GenerateVersionFilename().toStdString() + ")"));

  // Everything that waits for a later feature is present and disabled.
  for (QAction* action : frame_->GetUnwiredActions())
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  EXPECT_EQ(frame_->GetUnwiredActions().size(), 0);
}

TEST_F(FrameShell, DepthWindowModesExcludeEachOtherExceptTheTwoZooms)
{
  QAction* vertical = Action("Zoom to Vertical Interval");
  QAction* horizontal = Action("Zoom to Horizontal Interval [Z]");
  QAction* zones = Action("&Define Interpretation Zones [I]");
  QAction* shift = Action("&Shift Pass [S]");
  QAction* stretch = Action("&Stretch Pass");
  // Order of the flags: vertical zoom, horizontal zoom, zones, shift, stretch.
  auto states = [&] {
    return std::vector<bool>{vertical->isChecked(), horizontal->isChecked(), zones->isChecked(), shift->isChecked(),
                             stretch->isChecked()};
  };

  vertical->trigger();
  horizontal->trigger();
  // The two zooms may be checked together.
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false, false}));
  shift->trigger();
  // Any other mode clears both zooms, and each further mode replaces the one before.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true, false}));
  zones->trigger();
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false, false}));
  frame_->OnHorizontalZoomEnd();
  horizontal->trigger();
  // Horizontal zoom replaces the zones mode.
  EXPECT_EQ(states(), (std::vector<bool>{false, true, false, false, false}));
  frame_->OnHorizontalZoomEnd();
  // Ending the horizontal zoom unchecks it and leaves every mode off.
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, false}));

  Action("&Tracking Mode [T]")->trigger();
  // Tracking and the colour map are global flags in Corevantis. The colour map starts on, so its
  // first trigger clears it.
  EXPECT_TRUE(Corevantis::TRACKING_MODE);
  Action("&Tracking Mode [T]")->trigger();
  EXPECT_FALSE(Corevantis::TRACKING_MODE);
  Action("&MFC Color Map [C]")->trigger();
  EXPECT_FALSE(Corevantis::MFC_COLOR_MAP);
  Action("&MFC Color Map [C]")->trigger();
  EXPECT_TRUE(Corevantis::MFC_COLOR_MAP);
}

TEST_F(FrameShell, UnitAndSeparatorTogglesFollowTheSettings)
{
  QAction* unit = Action("&Toggle Depth Unit");
  QAction* separator = Action("&Toggle Separator");
  SettingsSingleton& settings = *SettingsSingleton::Instance();
  // Fresh settings: feet and the decimal point.
  EXPECT_FALSE(unit->isChecked());
  // The icon, not only the checked state, shows the current unit.
  EXPECT_EQ(Picture(unit->icon()), Picture(":/Icons/Depth_Imperial.svg"));
  EXPECT_TRUE(separator->isChecked());

  unit->trigger();
  EXPECT_TRUE(settings.IsMetricDepth());
  EXPECT_TRUE(unit->isChecked());
  EXPECT_EQ(Picture(unit->icon()), Picture(":/Icons/Depth_Metric.svg"));
  unit->trigger();
  EXPECT_FALSE(settings.IsMetricDepth());
  EXPECT_EQ(Picture(unit->icon()), Picture(":/Icons/Depth_Imperial.svg"));

  separator->trigger();
  // From US (checked), one trigger selects the alternative international form, unchecked and with
  // the comma icon. A second trigger returns to US with the period icon.
  EXPECT_EQ(settings.GetSeparatorSelection(), Separator_Selection::ALTERNATIVE_INTERNATIONAL);
  EXPECT_FALSE(separator->isChecked());
  EXPECT_EQ(Picture(separator->icon()), Picture(":/Icons/Separator_Comma.svg"));
  separator->trigger();
  EXPECT_EQ(settings.GetSeparatorSelection(), Separator_Selection::US);
  EXPECT_EQ(Picture(separator->icon()), Picture(":/Icons/Separator_Period.svg"));

  // International comes only from the settings dialog; the action then shows
  // the comma, unchecked, and checking it selects US.
  settings.SetSeparatorSelection(Separator_Selection::INTERNATIONAL);
  // The action is brought in line with the changed setting only through InitializeSeparatorAction.
  frame_->InitializeSeparatorAction();
  EXPECT_FALSE(separator->isChecked());
  EXPECT_EQ(Picture(separator->icon()), Picture(":/Icons/Separator_Comma.svg"));
  separator->trigger();
  EXPECT_EQ(settings.GetSeparatorSelection(), Separator_Selection::US);

  // After the settings dialog switched to metric, the unit action follows.
  settings.SetMetricDepth(true);
  // Likewise, the unit action is re-read from the settings through InitializeDepthUnitAction.
  frame_->InitializeDepthUnitAction();
  EXPECT_TRUE(unit->isChecked());
  EXPECT_TRUE(settings.IsMetricDepth());
}

TEST_F(FrameShell, ADarkPaletteSwapsTheDarkIcons)
{
  struct Themed
  {
    const char* action;
    const char* light;
    const char* dark;
  };
  // Each themed action with its light and dark resource icon. All of them must show the light icon
  // under the normal palette.
  const Themed themed[] = {
      {"Reset Zooms", ":/Icons/ZoomHome.svg", ":/Icons/DarkTheme/ZoomHome.svg"},
      {"Zoom to Vertical Interval", ":/Icons/ZoomOnVerticalInterval.svg",
       ":/Icons/DarkTheme/ZoomOnVerticalInterval.svg"},
      {"Zoom to Horizontal Interval [Z]", ":/Icons/ZoomOnHorizontalInterval.svg",
       ":/Icons/DarkTheme/ZoomOnHorizontalInterval.svg"},
      {"Well Details Window", ":/Icons/Well Details.svg", ":/Icons/DarkTheme/Well Details.svg"},
      {"Import Well Details From JSON", ":/Icons/Import_Well_Details.svg",
       ":/Icons/DarkTheme/Import_Well_Details.svg"},
      {"Calculate Well Volumes", ":/Icons/Well_Volumes.svg", ":/Icons/DarkTheme/Well_Volumes.svg"},
      {"&DataBrowser", ":/Icons/DataBrowser.svg", ":/Icons/DarkTheme/DataBrowser.svg"},
      {"&Previous Pass", ":/Icons/Pass Toolbar/Previous Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Previous Pass.svg"},
      {"&Next Pass", ":/Icons/Pass Toolbar/Next Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Next Pass.svg"},
      {"&Hide Pass", ":/Icons/Pass Toolbar/Hide Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Hide Pass.svg"},
      {"&Toggle MFC Cross Section Window", ":/Icons/MFC_Cross_section_Window.svg",
       ":/Icons/DarkTheme/MFC_Cross_Section_Window.svg"},
      {"&Show Vertical Section", ":/Icons/Vertical_Section.svg", ":/Icons/DarkTheme/Vertical_Section.svg"},
      {"&Show 3D Well Trajectory", ":/Icons/WellTrajectory3D.svg", ":/Icons/DarkTheme/WellTrajectory3D.svg"},
      {"&Toggle Depth Unit", ":/Icons/Depth_Imperial.svg", ":/Icons/DarkTheme/Depth_Imperial.svg"},
      {"&Toggle Separator", ":/Icons/Separator_Period.svg", ":/Icons/DarkTheme/Separator_Period.svg"},
  };
  for (Themed const& t : themed)
    EXPECT_EQ(Picture(Action(t.action)->icon()), Picture(t.light)) << t.action;
  // Zoom In has no dark variant here. Its image is kept to check that the palette change leaves it
  // alone.
  const QImage zoomIn = Picture(Action("Zoom In")->icon());

  const QPalette original = QApplication::palette();
  QPalette dark = original;
  // Only Window and WindowText change, giving a dark background with light text. That alone must
  // make the frame pick the dark icons.
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  // Delivers the palette change events, so the frame can swap icons before they are compared.
  QApplication::processEvents();
  for (Themed const& t : themed)
    EXPECT_EQ(Picture(Action(t.action)->icon()), Picture(t.dark)) << t.action;
  EXPECT_EQ(Picture(Action("Zoom In")->icon()), zoomIn);

  // Restores the original palette so that later tests see it, and the light icons must come back.
  QApplication::setPalette(original);
  QApplication::processEvents();
  for (Themed const& t : themed)
    EXPECT_EQ(Picture(Action(t.action)->icon()), Picture(t.light)) << t.action;
}

TEST_F(FrameShell, StatusBarReadout)
{
  SettingsSingleton& settings = *SettingsSingleton::Instance();
  struct Case
  {
    bool metric;
    Separator_Selection selection;
    double metres;
    QString expected;
  };
  // Depths are given in metres. In feet, 1834.57*0.3048 = 559.18 m reads back as 1,834.57 ft. The
  // alternative international form groups with a narrow no-break space (U+202F) and uses a decimal
  // comma. The output always has two decimals, the unit, ". ", then the extra text.
  const Case cases[] = {
      {true, Separator_Selection::US, 1834.57, "Depth: 1,834.57m. GR 12"},
      {true, Separator_Selection::ALTERNATIVE_INTERNATIONAL, 1834.57, QString("Depth: 1\u202F834,57m. GR 12")},
      {false, Separator_Selection::US, 1834.57 * 0.3048, "Depth: 1,834.57ft. GR 12"},
  };
  for (Case const& c : cases)
  {
    settings.SetMetricDepth(c.metric);
    settings.SetSeparatorSelection(c.selection);
    frame_->OnUpdateStatusBar(Depth(c.metres), "GR 12");
    EXPECT_EQ(frame_->statusBar()->currentMessage(), c.expected);
  }

  settings.SetMetricDepth(true);
  settings.SetSeparatorSelection(Separator_Selection::US);
  frame_->OnUpdateStatusBar(Depth(1000.0), "");
  // An empty extra text still leaves the ". " in front of it.
  EXPECT_EQ(frame_->statusBar()->currentMessage(), "Depth: 1,000.00m. ");

  // Without directional survey stations there is no trajectory part.
  frame_->OnUpdateStatusBar(Depth(2500.0), "x");
  EXPECT_EQ(frame_->statusBar()->currentMessage(), "Depth: 2,500.00m. x");

  // Infinite or NaN depths clear the message instead of printing a number.
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
  {
    frame_->OnUpdateStatusBar(Depth(bad), "x");
    EXPECT_EQ(frame_->statusBar()->currentMessage(), "");
  }
}

}  // namespace
