// The main window's actions, menus and toolbars, their icons, the mutual
// exclusion of the depth-window modes, and the small commands that forward to
// the current column window or flip a program-wide flag.
#include "app/CorevantisFrame.h"

#include "app/LogPassComboBox.h"
#include "app/SlotExceptionGuard.h"
#include "app/SurveyComboBox.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Picks the dark or the light resource path from the dark flag and builds the icon from that path
// only, so each themed action gets a single pixmap set rather than both variants.
QIcon ThemedIcon(bool dark, const char* light, const char* darkPath)
{
  return QIcon(QString::fromUtf8(dark ? darkPath : light));
}

}  // namespace

// The frame is the action's Qt parent, so the action is deleted with the frame and needs no
// separate cleanup.
QAction* CorevantisFrame::MakeAction(QString const& text)
{
  return new QAction(text, this);
}

// Returns a disabled, unconnected action and records it in unwiredActions, so callers get a
// placeholder that shows in menus and toolbars but cannot be triggered.
QAction* CorevantisFrame::MakeUnwiredAction(QString const& text)
{
  QAction* action = MakeAction(text);
  action->setEnabled(false);
  unwiredActions.append(action);
  return action;
}

// Creates every action the frame uses, each parented to the frame, and stores it in its member
// pointer. It must run before CreateMenus and CreateToolBars, which add these pointers to menus
// and toolbars. Checkable mode actions are connected through toggled rather than triggered, so
// their slots run both when the user checks them and when code unchecks them.
void CorevantisFrame::CreateActions()
{
  // Actions whose feature arrives later are created in their place, disabled
  // and unconnected.
  convertDlisAct = MakeAction(tr("&Convert DLIS to LAS"));
  connect(convertDlisAct, &QAction::triggered, this, &CorevantisFrame::OnConvertDLIS);
  dlisBrowserAct = MakeAction(tr("&DLIS Browser"));
  connect(dlisBrowserAct, &QAction::triggered, this, &CorevantisFrame::OnDLIS_Browser);

  newSurveyAct = MakeAction(tr("&New Survey"));
  // QKeySequence::New gives the platform's full list of standard bindings, so every one of them
  // triggers a new survey.
  newSurveyAct->setShortcuts(QKeySequence::New);
  newSurveyAct->setStatusTip(tr("New Survey"));
  newSurveyAct->setToolTip(QStringLiteral("New Survey"));
  connect(newSurveyAct, &QAction::triggered, this, &CorevantisFrame::OnNewSurvey);

  openProjectAct = MakeUnwiredAction(tr("&Open Project"));
  newProjectAct = MakeUnwiredAction(tr("New Project"));

  importLasAct = MakeAction(tr("Add LAS File to Survey"));
  connect(importLasAct, &QAction::triggered, this, &CorevantisFrame::OnImport);

  saveProjectAct = MakeUnwiredAction(tr("&Save Project"));
  // A shortcut on a disabled action does not fire, so Ctrl+S stays inert while this action remains
  // unwired.
  saveProjectAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  generatePdfAct = MakeUnwiredAction(tr("&Generate PDF file"));

  exitAct = MakeAction(tr("E&xit"));
  connect(exitAct, &QAction::triggered, this, &CorevantisFrame::OnClose);

  setDisplayIntervalAct = MakeAction(tr("Set Display Interval"));
  connect(setDisplayIntervalAct, &QAction::triggered, this, &CorevantisFrame::OnSetDisplayInterval);

  zoomInAct = MakeAction(tr("Zoom In"));
  connect(zoomInAct, &QAction::triggered, this, &CorevantisFrame::OnZoomIn);
  zoomOutAct = MakeAction(tr("Zoom Out"));
  connect(zoomOutAct, &QAction::triggered, this, &CorevantisFrame::OnZoomOut);

  undoAct = MakeAction(tr("Undo View Change"));
  // keyBindings can return several sequences or none; value(0) takes the first, or an empty
  // sequence when the platform defines none, which leaves the action without a shortcut.
  undoAct->setShortcut(QKeySequence::keyBindings(QKeySequence::Undo).value(0));
  // Undo and redo start disabled and are enabled only through UpdateUndoRedoStatus.
  undoAct->setEnabled(false);
  connect(undoAct, &QAction::triggered, this, &CorevantisFrame::OnUndo);
  redoAct = MakeAction(tr("Redo View Change"));
  redoAct->setShortcut(QKeySequence::keyBindings(QKeySequence::Redo).value(0));
  redoAct->setEnabled(false);
  connect(redoAct, &QAction::triggered, this, &CorevantisFrame::OnRedo);

  zoomHomeAct = MakeAction(tr("Reset Zooms"));
  zoomHomeAct->setStatusTip(tr("Reset Zooms"));
  connect(zoomHomeAct, &QAction::triggered, this, &CorevantisFrame::OnZoomHome);

  zoomVerticalIntervalAct = MakeAction(tr("Zoom to Vertical Interval"));
  // Checkable, so toggled carries the checked state into ZoomVerticalIntervalToggled, which also
  // takes part in the mutual exclusion in ResetCheckablePushButtons.
  zoomVerticalIntervalAct->setCheckable(true);
  connect(zoomVerticalIntervalAct, &QAction::toggled, this, &CorevantisFrame::ZoomVerticalIntervalToggled);
  zoomHorizontalIntervalAct = MakeAction(tr("Zoom to Horizontal Interval [Z]"));
  zoomHorizontalIntervalAct->setShortcut(QKeySequence(Qt::Key_Z));
  zoomHorizontalIntervalAct->setCheckable(true);
  connect(zoomHorizontalIntervalAct, &QAction::toggled, this, &CorevantisFrame::ZoomHorizontalIntervalToggled);

  adjustScalesAct = MakeAction(tr("Adjust Scales To Visible Depth"));
  connect(adjustScalesAct, &QAction::triggered, this, &CorevantisFrame::OnAdjustScalesToVisibleDepth);

  wellDetailsAct = MakeUnwiredAction(tr("Well Details Window"));
  importWellDetailsAct = MakeAction(tr("Import Well Details From JSON"));
  connect(importWellDetailsAct, &QAction::triggered, this, &CorevantisFrame::OnImportWellDetails);
  wellVolumesAct = MakeAction(tr("Calculate Well Volumes"));
  connect(wellVolumesAct, &QAction::triggered, this, &CorevantisFrame::OnCalculateWellVolumes);
  dataBrowserAct = MakeAction(tr("&DataBrowser"));
  connect(dataBrowserAct, &QAction::triggered, this, &CorevantisFrame::OnDataBrowser);
  dataViewSelectorAct = MakeUnwiredAction(tr("Change Visible Dataviews"));
  dataViewSelectorAct->setStatusTip(tr("Open DataView Selector"));
  editSurveyTextAct = MakeAction(tr("&Edit Survey Notes"));
  connect(editSurveyTextAct, &QAction::triggered, this, &CorevantisFrame::OnEditSurveyText);
  pipeWallAct = MakeAction(tr("Generate Pipe Wall Dataview with MFC data from current log-pass"));
  pipeWallAct->setStatusTip(
      tr("Generate casing/tubing wall User-Dataview based on Pipe-data and MFC data in current log-pass"));
  connect(pipeWallAct, &QAction::triggered, this, &CorevantisFrame::OnGeneratePipeWallDataView);

  aboutAct = MakeAction(tr("&About"));
  aboutAct->setStatusTip(tr("Show the application's About box"));
  connect(aboutAct, &QAction::triggered, this, &CorevantisFrame::OnAbout);
  aboutQtAct = MakeAction(tr("About &Qt"));
  aboutQtAct->setStatusTip(tr("Show the Qt library's About box"));
  connect(aboutQtAct, &QAction::triggered, this, &CorevantisFrame::OnAbout);
  homepageAct = MakeAction(tr("Homepage"));
  homepageAct->setStatusTip(tr("Go to project homepage"));
  connect(homepageAct, &QAction::triggered, this, &CorevantisFrame::OnWebpage);
  checkForUpdatesAct = MakeAction(tr("Check for &updates"));
  // The current version string is appended once, when the action is built.
  checkForUpdatesAct->setStatusTip(tr("Check whether a newer version of Corevantis exist (Current: ") +
                                   GenerateVersionFilename() + QStringLiteral(")"));
  connect(checkForUpdatesAct, &QAction::triggered, this, &CorevantisFrame::OnCheckForNewVersion_MenuAction);

  previousPassAct = MakeAction(tr("&Previous Pass"));
  connect(previousPassAct, &QAction::triggered, this, &CorevantisFrame::OnPreviousPass);
  nextPassAct = MakeAction(tr("&Next Pass"));
  connect(nextPassAct, &QAction::triggered, this, &CorevantisFrame::OnNextPass);
  hidePassAct = MakeAction(tr("&Hide Pass"));
  // Hide and highlight are checkable but are not reset by ResetCheckablePushButtons, so they can
  // stay on together with any exclusive mode.
  hidePassAct->setCheckable(true);
  connect(hidePassAct, &QAction::toggled, this, &CorevantisFrame::OnHidePassToggled);
  highlightPassAct = MakeAction(tr("&Highlight Pass"));
  highlightPassAct->setCheckable(true);
  connect(highlightPassAct, &QAction::toggled, this, &CorevantisFrame::OnHighLightPassToggled);
  stretchPassAct = MakeAction(tr("&Stretch Pass"));
  stretchPassAct->setCheckable(true);
  connect(stretchPassAct, &QAction::toggled, this, &CorevantisFrame::OnStretchToggled);
  shiftPassAct = MakeAction(tr("&Shift Pass [S]"));
  shiftPassAct->setShortcut(QKeySequence(Qt::Key_S));
  shiftPassAct->setCheckable(true);
  connect(shiftPassAct, &QAction::toggled, this, &CorevantisFrame::OnShiftToggled);

  settingsAct = MakeUnwiredAction(tr("&Settings"));

  mfcModeAct = MakeAction(tr("&MFC Mode [M]"));
  mfcModeAct->setShortcut(QKeySequence(Qt::Key_M));
  mfcModeAct->setCheckable(true);
  connect(mfcModeAct, &QAction::toggled, this, &CorevantisFrame::OnMfcMode);
  mfcColorMapAct = MakeAction(tr("&MFC Color Map [C]"));
  mfcColorMapAct->setShortcut(QKeySequence(Qt::Key_C));
  mfcColorMapAct->setCheckable(true);
  // The checked state is set before the connect, so mirroring the startup value of the flag does
  // not call OnMfcColorMap.
  mfcColorMapAct->setChecked(Corevantis::MFC_COLOR_MAP);
  connect(mfcColorMapAct, &QAction::toggled, this, &CorevantisFrame::OnMfcColorMap);
  mfc3dWindowAct = MakeAction(tr("&Toggle MFC 3D Window"));
  connect(mfc3dWindowAct, &QAction::triggered, this, &CorevantisFrame::OnToggle3dWindowVisible);
  mfcCrossSectionAct = MakeAction(tr("&Toggle MFC Cross Section Window"));
  connect(mfcCrossSectionAct, &QAction::triggered, this, &CorevantisFrame::OnToggleCrossSectionWindowVisible);

  trackingModeAct = MakeAction(tr("&Tracking Mode [T]"));
  trackingModeAct->setShortcut(QKeySequence(Qt::Key_T));
  trackingModeAct->setCheckable(true);
  connect(trackingModeAct, &QAction::toggled, this, &CorevantisFrame::OnTrackingMode);

  interpretationZonesAct = MakeAction(tr("&Define Interpretation Zones [I]"));
  interpretationZonesAct->setShortcut(QKeySequence(Qt::Key_I));
  interpretationZonesAct->setCheckable(true);
  connect(interpretationZonesAct, &QAction::toggled, this, &CorevantisFrame::InterpretationZoneDefinitionToggled);
  spinnerCalibrationAct = MakeUnwiredAction(tr("&Spinner Calibration"));
  interpretationTableAct = MakeUnwiredAction(tr("&Edit Interpreation Zones"));
  interpretationParametersAct = MakeUnwiredAction(tr("&Edit Interpreation Parameters"));

  depthUnitAct = MakeAction(tr("&Toggle Depth Unit"));
  // Called before the connect, so the initial setChecked from the stored setting does not reach
  // OnIsMetricDepthToggled.
  InitializeDepthUnitAction();
  connect(depthUnitAct, &QAction::toggled, this, &CorevantisFrame::OnIsMetricDepthToggled);
  separatorAct = MakeAction(tr("&Toggle Separator"));
  // InitializeSeparatorAction also blocks signals itself, so its setChecked cannot reach
  // OnIsSeparatorPeriodToggled here or when it is called again later.
  InitializeSeparatorAction();
  connect(separatorAct, &QAction::toggled, this, &CorevantisFrame::OnIsSeparatorPeriodToggled);

  verticalSectionAct = MakeAction(tr("&Show Vertical Section"));
  connect(verticalSectionAct, &QAction::triggered, this, &CorevantisFrame::OnShowVerticalSection);
  wellTrajectory3DAct = MakeAction(tr("&Show 3D Well Trajectory"));
  connect(wellTrajectory3DAct, &QAction::triggered, this, &CorevantisFrame::OnShow3dWellTrajectory);
  screensManagerAct = MakeUnwiredAction(tr("&Screens Manager"));

  WireDialogCommands();
  WireWellDetailsCommand();
  WireInterpretationCommands();
  WireViewConfigCommands();

  // Runs last because it dereferences every action pointer created above.
  SetActionIcons();
}

// The menus reuse the QAction objects from CreateActions, so enabling, disabling or checking an
// action shows the same way in its menu entry and in its toolbar button.
void CorevantisFrame::CreateMenus()
{
  fileMenu = menuBar()->addMenu(tr("&File"));
  fileMenu->addAction(openProjectAct);
  // Filled by the recent-project list once project files can be opened.
  recentFilesMenu = fileMenu->addMenu(QStringLiteral("Recent Files"));
  recentFilesMenu->setToolTipsVisible(true);
  // The submenu stays disabled until something enables it and fills it.
  recentFilesMenu->setEnabled(false);
  fileMenu->addAction(saveProjectAct);
  fileMenu->addAction(generatePdfAct);
  fileMenu->addSeparator();
  fileMenu->addAction(convertDlisAct);
  fileMenu->addAction(dlisBrowserAct);
  fileMenu->addSeparator();
  fileMenu->addAction(exitAct);

  viewMenu = menuBar()->addMenu(tr("&View"));
  viewMenu->addAction(setDisplayIntervalAct);

  editMenu = menuBar()->addMenu(tr("&Edit"));
  editMenu->addAction(zoomInAct);
  editMenu->addAction(zoomOutAct);
  editMenu->addAction(undoAct);
  editMenu->addAction(redoAct);
  editMenu->addAction(dataViewSelectorAct);
  editMenu->addAction(dataBrowserAct);

  menuBar()->addSeparator();

  helpMenu = menuBar()->addMenu(tr("&Help"));
  helpMenu->addAction(aboutAct);
  helpMenu->addAction(aboutQtAct);
  helpMenu->addAction(homepageAct);
  helpMenu->addAction(checkForUpdatesAct);
}

// Builds two toolbar rows in the top area and installs the survey and log-pass selectors. Their
// selection signals are connected to the frame here, so CreateActions must already have run for
// the actions these toolbars reference.
void CorevantisFrame::CreateToolBars()
{
  fileToolBar = addToolBar(tr("File"));
  fileToolBar->addAction(newProjectAct);
  fileToolBar->addAction(openProjectAct);
  fileToolBar->addAction(saveProjectAct);
  fileToolBar->addAction(generatePdfAct);
  fileToolBar->addAction(importWellDetailsAct);

  zoomToolBar = addToolBar(tr("Zoom"));
  zoomToolBar->addAction(zoomHomeAct);
  zoomToolBar->addAction(zoomVerticalIntervalAct);
  zoomToolBar->addAction(zoomHorizontalIntervalAct);
  zoomToolBar->addAction(adjustScalesAct);
  zoomToolBar->addAction(zoomInAct);
  zoomToolBar->addAction(zoomOutAct);
  zoomToolBar->addAction(undoAct);
  zoomToolBar->addAction(redoAct);

  screensToolBar = addToolBar(QStringLiteral("Screens Toolbar"));
  screensToolBar->addAction(screensManagerAct);
  // Created without a parent; addWidget hands it to the toolbar, which then owns it.
  screensComboBox = new QComboBox;
  screensComboBox->setMinimumWidth(150);
  screensComboBox->setToolTip(QStringLiteral("Select stored screen"));
  // Stored screens arrive with the screens manager, which connects the
  // selector's textActivated to OnScreensComboboxSelection.
  screensComboBox->setEnabled(false);
  screensToolBar->addWidget(screensComboBox);

  settingsToolBar = addToolBar(tr("Settings"));
  settingsToolBar->addAction(settingsAct);
  settingsToolBar->addAction(trackingModeAct);
  settingsToolBar->addAction(depthUnitAct);
  settingsToolBar->addAction(separatorAct);

  // Starts a new toolbar row, so the well, survey, passes, MFC and interpretation toolbars sit
  // below the file, zoom, screens and settings bars.
  addToolBarBreak(Qt::TopToolBarArea);

  wellToolBar = addToolBar(QStringLiteral("Well"));
  wellToolBar->addAction(wellDetailsAct);
  wellToolBar->addAction(wellVolumesAct);
  wellToolBar->addAction(verticalSectionAct);
  wellToolBar->addAction(wellTrajectory3DAct);
  wellToolBar->addAction(newSurveyAct);

  surveyToolBar = addToolBar(tr("Survey"));
  // surveySelector owns the combo box, and surveyComboBox is a non-owning alias into it, valid
  // only while surveySelector holds it.
  surveySelector = std::make_unique<SurveyComboBox>();
  surveyComboBox = surveySelector.get();
  surveyComboBox->AddSurveyComboBoxToToolBar(surveyToolBar);
  connect(surveyComboBox, &SurveyComboBox::SurveyComboBoxSelection_Signal, this,
          &CorevantisFrame::OnSurveyComboBoxSelection);
  surveyToolBar->addAction(importLasAct);
  surveyToolBar->addAction(dataViewSelectorAct);
  surveyToolBar->addAction(dataBrowserAct);
  surveyToolBar->addAction(editSurveyTextAct);

  passesToolBar = addToolBar(QStringLiteral("Passes"));
  passesToolBar->addAction(previousPassAct);
  // Same split as the survey selector: logPassSelector owns the box, and logPassComboBox is the
  // raw pointer the pass commands use.
  logPassSelector = std::make_unique<LogPassComboBox>();
  logPassComboBox = logPassSelector.get();
  logPassComboBox->AddLogPassComboBoxToToolBar(passesToolBar);
  connect(logPassComboBox, &LogPassComboBox::OnLogPassComboBoxSelection_Signal, this,
          &CorevantisFrame::OnPassComboboxSelection);
  passesToolBar->addAction(nextPassAct);
  passesToolBar->addAction(hidePassAct);
  passesToolBar->addAction(highlightPassAct);
  passesToolBar->addAction(shiftPassAct);
  passesToolBar->addAction(stretchPassAct);
  passesToolBar->addAction(pipeWallAct);

  mfcToolBar = addToolBar(tr("Multifinger Caliper"));
  mfcToolBar->addAction(mfcModeAct);
  mfcToolBar->addAction(mfcColorMapAct);
  mfcToolBar->addAction(mfc3dWindowAct);
  mfcToolBar->addAction(mfcCrossSectionAct);

  interpretationToolBar = addToolBar(QStringLiteral("Interpretation"));
  interpretationToolBar->addAction(interpretationZonesAct);
  interpretationToolBar->addAction(spinnerCalibrationAct);
  interpretationToolBar->addAction(interpretationTableAct);
  interpretationToolBar->addAction(interpretationParametersAct);
}

// Treats the scheme as dark when the window background is darker than the window text; for
// example, window lightness 40 against text lightness 230 gives true, while 240 against 20 gives
// false.
bool CorevantisFrame::IsDarkColorScheme() const
{
  const QPalette palette = QApplication::palette(this);
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Evaluates the palette once and picks every themed icon from that result; actions built with a
// plain QIcon use the same file in both schemes.
void CorevantisFrame::SetActionIcons()
{
  const bool dark = IsDarkColorScheme();
  zoomHomeAct->setIcon(ThemedIcon(dark, ":/Icons/ZoomHome.svg", ":/Icons/DarkTheme/ZoomHome.svg"));
  newSurveyAct->setIcon(QIcon(QStringLiteral(":/Icons/New Survey.svg")));
  openProjectAct->setIcon(QIcon(QStringLiteral(":/Icons/Open.svg")));
  newProjectAct->setIcon(QIcon(QStringLiteral(":/Icons/New.svg")));
  importLasAct->setIcon(QIcon(QStringLiteral(":/Icons/AddLASFile.svg")));
  saveProjectAct->setIcon(QIcon(QStringLiteral(":/Icons/Save.svg")));
  generatePdfAct->setIcon(QIcon(QStringLiteral(":/Icons/PDF.svg")));
  setDisplayIntervalAct->setIcon(QIcon(QStringLiteral(":/Icons/ZoomIn.svg")));
  zoomInAct->setIcon(QIcon(QStringLiteral(":/Icons/ZoomIn.svg")));
  zoomOutAct->setIcon(QIcon(QStringLiteral(":/Icons/ZoomOut.svg")));
  undoAct->setIcon(QIcon(QStringLiteral(":/Icons/Undo.svg")));
  redoAct->setIcon(QIcon(QStringLiteral(":/Icons/Redo.svg")));
  zoomVerticalIntervalAct->setIcon(
      ThemedIcon(dark, ":/Icons/ZoomOnVerticalInterval.svg", ":/Icons/DarkTheme/ZoomOnVerticalInterval.svg"));
  zoomHorizontalIntervalAct->setIcon(
      ThemedIcon(dark, ":/Icons/ZoomOnHorizontalInterval.svg", ":/Icons/DarkTheme/ZoomOnHorizontalInterval.svg"));
  adjustScalesAct->setIcon(QIcon(QStringLiteral(":/Icons/FitScalesToInterval.svg")));
  wellDetailsAct->setIcon(ThemedIcon(dark, ":/Icons/Well Details.svg", ":/Icons/DarkTheme/Well Details.svg"));
  importWellDetailsAct->setIcon(
      ThemedIcon(dark, ":/Icons/Import_Well_Details.svg", ":/Icons/DarkTheme/Import_Well_Details.svg"));
  wellVolumesAct->setIcon(ThemedIcon(dark, ":/Icons/Well_Volumes.svg", ":/Icons/DarkTheme/Well_Volumes.svg"));
  dataBrowserAct->setIcon(ThemedIcon(dark, ":/Icons/DataBrowser.svg", ":/Icons/DarkTheme/DataBrowser.svg"));
  dataViewSelectorAct->setIcon(QIcon(QStringLiteral(":/Icons/EditDataView.svg")));
  editSurveyTextAct->setIcon(QIcon(QStringLiteral(":/Icons/Edit_Text.svg")));
  pipeWallAct->setIcon(QIcon(QStringLiteral(":/Icons/Tubing Wall.svg")));
  previousPassAct->setIcon(ThemedIcon(dark, ":/Icons/Pass Toolbar/Previous Pass.svg",
                                      ":/Icons/Pass Toolbar/DarkTheme/Previous Pass.svg"));
  nextPassAct->setIcon(
      ThemedIcon(dark, ":/Icons/Pass Toolbar/Next Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Next Pass.svg"));
  hidePassAct->setIcon(
      ThemedIcon(dark, ":/Icons/Pass Toolbar/Hide Pass.svg", ":/Icons/Pass Toolbar/DarkTheme/Hide Pass.svg"));
  highlightPassAct->setIcon(QIcon(QStringLiteral(":/Icons/Pass Toolbar/Highlight pass.svg")));
  stretchPassAct->setIcon(QIcon(QStringLiteral(":/Icons/Pass Toolbar/Stretch.svg")));
  shiftPassAct->setIcon(QIcon(QStringLiteral(":/Icons/Pass Toolbar/Shift.svg")));
  settingsAct->setIcon(QIcon(QStringLiteral(":/Icons/Settings.svg")));
  mfcModeAct->setIcon(QIcon(QStringLiteral(":/Icons/MFC_Mode.svg")));
  mfcColorMapAct->setIcon(QIcon(QStringLiteral(":/Icons/MFC_Gradient.svg")));
  mfc3dWindowAct->setIcon(QIcon(QStringLiteral(":/Icons/MFC_3D_Window.svg")));
  mfcCrossSectionAct->setIcon(ThemedIcon(dark, ":/Icons/MFC_Cross_section_Window.svg",
                                         ":/Icons/DarkTheme/MFC_Cross_Section_Window.svg"));
  trackingModeAct->setIcon(QIcon(QStringLiteral(":/Icons/Tracking_Mode.svg")));
  interpretationZonesAct->setIcon(QIcon(QStringLiteral(":/Icons/Spinner.svg")));
  spinnerCalibrationAct->setIcon(QIcon(QStringLiteral(":/Icons/SpinnerCalibration.svg")));
  interpretationTableAct->setIcon(QIcon(QStringLiteral(":/Icons/InterpretationTable.svg")));
  interpretationParametersAct->setIcon(QIcon(QStringLiteral(":/Icons/Interpretation_Parameters.svg")));
  verticalSectionAct->setIcon(
      ThemedIcon(dark, ":/Icons/Vertical_Section.svg", ":/Icons/DarkTheme/Vertical_Section.svg"));
  wellTrajectory3DAct->setIcon(
      ThemedIcon(dark, ":/Icons/WellTrajectory3D.svg", ":/Icons/DarkTheme/WellTrajectory3D.svg"));
  screensManagerAct->setIcon(QIcon(QStringLiteral(":/Icons/ScreensEditor.svg")));
  // These two icons also depend on the stored settings, not only on the scheme, so they are built
  // by helpers that the toggle slots reuse.
  depthUnitAct->setIcon(GetDepthUnitIcon());
  separatorAct->setIcon(GetSeparatorIcon());
}

// Reads the metric flag from the settings singleton on each call, so the icon always follows the
// stored unit rather than the action's checked state.
QIcon CorevantisFrame::GetDepthUnitIcon() const
{
  const bool dark = IsDarkColorScheme();
  if (SettingsSingleton::Instance()->IsMetricDepth())
    return ThemedIcon(dark, ":/Icons/Depth_Metric.svg", ":/Icons/DarkTheme/Depth_Metric.svg");
  return ThemedIcon(dark, ":/Icons/Depth_Imperial.svg", ":/Icons/DarkTheme/Depth_Imperial.svg");
}

// Only '.' selects the period icon; any other stored separator shows the comma icon.
QIcon CorevantisFrame::GetSeparatorIcon() const
{
  const bool dark = IsDarkColorScheme();
  if (SettingsSingleton::Instance()->GetDecimalSeparator() == QLatin1Char('.'))
    return ThemedIcon(dark, ":/Icons/Separator_Period.svg", ":/Icons/DarkTheme/Separator_Period.svg");
  return ThemedIcon(dark, ":/Icons/Separator_Comma.svg", ":/Icons/DarkTheme/Separator_Comma.svg");
}

// Checks the action when the stored depth is metric. Signals are not blocked here, so this relies
// on being called before toggled is connected.
void CorevantisFrame::InitializeDepthUnitAction()
{
  depthUnitAct->setIcon(GetDepthUnitIcon());
  depthUnitAct->setCheckable(true);
  depthUnitAct->setChecked(SettingsSingleton::Instance()->IsMetricDepth());
}

void CorevantisFrame::InitializeSeparatorAction()
{
  // Blocking signals keeps setChecked from emitting toggled, so re-syncing the action from inside
  // OnIsSeparatorPeriodToggled cannot call that slot again.
  const QSignalBlocker blocker(separatorAct);
  separatorAct->setIcon(GetSeparatorIcon());
  separatorAct->setCheckable(true);
  separatorAct->setChecked(SettingsSingleton::Instance()->GetDecimalSeparator() == QLatin1Char('.'));
}

// Unchecks every exclusive mode action except the one being turned on. Each uncheck of a checked
// action emits toggled(false), so its slot tells the column window to leave that mode. Example:
// with shift on, checking stretch calls this with stretchPassAct; shiftPassAct goes false,
// OnShiftToggled(false) runs and forwards ShiftToggled(false), and stretch is left alone.
void CorevantisFrame::ResetCheckablePushButtons(QAction* except)
{
  // The two zoom modes are treated as one group: passing either one resets neither, so checking
  // vertical zoom leaves horizontal zoom as it was, and the reverse.
  if (except != zoomVerticalIntervalAct && except != zoomHorizontalIntervalAct)
  {
    zoomVerticalIntervalAct->setChecked(false);
    zoomHorizontalIntervalAct->setChecked(false);
  }
  if (except != interpretationZonesAct)
    interpretationZonesAct->setChecked(false);
  if (except != shiftPassAct)
    shiftPassAct->setChecked(false);
  if (except != stretchPassAct)
    stretchPassAct->setChecked(false);
}

// Clears the other modes before forwarding, so the column window has left any previous mode before
// this one starts; with no column window only the action states change.
void CorevantisFrame::ZoomVerticalIntervalToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::ZoomVerticalIntervalToggled(bool)", [&] {
    if (checked)
      ResetCheckablePushButtons(zoomVerticalIntervalAct);
    if (currentColumnWindow)
      currentColumnWindow->ZoomVerticalIntervalToggled(checked);
  });
}

// Same order as the vertical zoom slot: exclusive modes are cleared first, then the state goes to
// the column window if one exists.
void CorevantisFrame::ZoomHorizontalIntervalToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::ZoomHorizontalIntervalToggled(bool)", [&] {
    if (checked)
      ResetCheckablePushButtons(zoomHorizontalIntervalAct);
    if (currentColumnWindow)
      currentColumnWindow->ZoomHorizontalIntervalToggled(checked);
  });
}

// Checking zone definition turns off both zoom modes, shift and stretch before the column window
// enters it.
void CorevantisFrame::InterpretationZoneDefinitionToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::InterpretationZoneDefinitionToggled(bool)", [&] {
    if (checked)
      ResetCheckablePushButtons(interpretationZonesAct);
    if (currentColumnWindow)
      currentColumnWindow->InterpretationZoneDefinitionToggled(checked);
  });
}

// Shift and stretch exclude each other through ResetCheckablePushButtons, so checking one unchecks
// the other and forwards its turn-off first.
void CorevantisFrame::OnShiftToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::OnShiftToggled(bool)", [&] {
    if (checked)
      ResetCheckablePushButtons(shiftPassAct);
    if (currentColumnWindow)
      currentColumnWindow->ShiftToggled(checked);
  });
}

void CorevantisFrame::OnStretchToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::OnStretchToggled(bool)", [&] {
    if (checked)
      ResetCheckablePushButtons(stretchPassAct);
    if (currentColumnWindow)
    {
      // StretchToggled reports whether the mode actually started; its result is only acted on when
      // checking.
      const bool started = currentColumnWindow->StretchToggled(checked);
      // Unchecking emits toggled(false), which re-enters this slot and forwards
      // StretchToggled(false), so the button and the column window both end up off.
      if (checked && !started)
        stretchPassAct->setChecked(false);
    }
  });
}

// Stores the unit first, because GetDepthUnitIcon and the deviation views read it back from the
// settings singleton.
void CorevantisFrame::OnIsMetricDepthToggled(bool is_metric)
{
  RunGuarded("void CorevantisFrame::OnIsMetricDepthToggled(bool)", [&] {
    SettingsSingleton::Instance()->SetMetricDepth(is_metric);
    depthUnitAct->setIcon(GetDepthUnitIcon());
    depthUnitAct->setCheckable(true);
    if (is_metric)
      depthUnitAct->setChecked(true);
    UpdateAllDeviationDataViews();
    if (currentColumnWindow)
    {
      currentColumnWindow->RedrawAllViewWidgets();
      // Besides redrawing, the column window's own DepthUnitChanged_Signal is emitted from here,
      // so whatever is connected to it updates too.
      emit currentColumnWindow->DepthUnitChanged_Signal();
    }
  });
}

void CorevantisFrame::OnIsSeparatorPeriodToggled(bool is_period)
{
  RunGuarded("void CorevantisFrame::OnIsSeparatorPeriodToggled(bool)", [&] {
    // A checked action means a period separator, stored as US; unchecked stores
    // ALTERNATIVE_INTERNATIONAL.
    SettingsSingleton::Instance()->SetSeparatorSelection(is_period ? Separator_Selection::US
                                                                   : Separator_Selection::ALTERNATIVE_INTERNATIONAL);
    // Re-reads the stored separator, so the icon and checked state follow the setting.
    InitializeSeparatorAction();
    AnnounceNumberFormatChange();
  });
}

// Refreshes everything that shows formatted numbers after the separator changes, and does nothing
// more than redraw when no column window is open.
void CorevantisFrame::AnnounceNumberFormatChange()
{
  if (currentColumnWindow)
    currentColumnWindow->RedrawAllViewWidgets();
  // Emitted whether or not a column window exists, so other listeners refresh even with no column
  // window open.
  emit SeparatorChange_Signal();
  // Charts and overlays format their numbers when painted; the depth read-out
  // is written again when the pointer next moves over a track.
  for (QWidget* widget : QApplication::allWidgets())
    widget->update();
  // Clears status-bar text written with the old separator, so stale text is not shown until it is
  // written again.
  statusBar()->clearMessage();
}

void CorevantisFrame::UpdateMfcMenuBar()
{
  // Disabled when there is no column window or when it has no MFC data views, so all MFC actions
  // share the toolbar's enabled state.
  mfcToolBar->setEnabled(currentColumnWindow && currentColumnWindow->ContainsMfcDataViews());
}

void CorevantisFrame::OnInterpretationZonesChanged()
{
  RunGuarded("void CorevantisFrame::OnInterpretationZonesChanged()", [&] {
    // With no current survey the method returns early and the spinner calibration action keeps
    // whatever enabled state it had.
    const std::optional<int> survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    // Enabled exactly when the current survey has at least one interpretation zone.
    spinnerCalibrationAct->setEnabled(!dataContainerWrapper.GetReadAccess().GetInterpretationZones(*survey).isEmpty());
  });
}

// This and the forwarding slots below do nothing when no column window is current.
void CorevantisFrame::OnZoomHome()
{
  RunGuarded("void CorevantisFrame::OnZoomHome()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->OnZoomHome();
  });
}

void CorevantisFrame::OnZoomIn()
{
  RunGuarded("void CorevantisFrame::OnZoomIn()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->OnZoomIn();
  });
}

void CorevantisFrame::OnZoomOut()
{
  RunGuarded("void CorevantisFrame::OnZoomOut()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->OnZoomOut();
  });
}

// The column window holds the view history; this frame only enables the buttons through
// UpdateUndoRedoStatus.
void CorevantisFrame::OnUndo()
{
  RunGuarded("void CorevantisFrame::OnUndo()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->Undo();
  });
}

void CorevantisFrame::OnRedo()
{
  RunGuarded("void CorevantisFrame::OnRedo()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->Redo();
  });
}

void CorevantisFrame::OnAdjustScalesToVisibleDepth()
{
  RunGuarded("void CorevantisFrame::OnAdjustScalesToVisibleDepth()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->AdjustScalesToVisibleDepth();
  });
}

// Emits the column window's signal instead of calling a method, so the listeners connected to that
// signal decide what is shown.
void CorevantisFrame::OnToggle3dWindowVisible()
{
  RunGuarded("void CorevantisFrame::OnToggle3dWindowVisible()", [&] {
    if (currentColumnWindow)
      emit currentColumnWindow->Toggle3dWindowVisible_Signal();
  });
}

void CorevantisFrame::OnToggleCrossSectionWindowVisible()
{
  RunGuarded("void CorevantisFrame::OnToggleCrossSectionWindowVisible()", [&] {
    if (currentColumnWindow)
      emit currentColumnWindow->ToggleCrossSectionWindowVisible_Signal();
  });
}

void CorevantisFrame::RedrawAllViewWidgets()
{
  RunGuarded("void CorevantisFrame::RedrawAllViewWidgets()", [&] {
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}

// Sets the program-wide flag before redrawing, so the redraw already paints with the new mode.
void CorevantisFrame::OnMfcMode(bool checked)
{
  RunGuarded("void CorevantisFrame::OnMfcMode(bool)", [&] {
    Corevantis::MFC_MODE_SHARED_TRACKS = checked;
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}

void CorevantisFrame::OnMfcColorMap(bool checked)
{
  RunGuarded("void CorevantisFrame::OnMfcColorMap(bool)", [&] {
    Corevantis::MFC_COLOR_MAP = checked;
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}

// Only stores the flag; nothing is redrawn, so the new value is picked up the next time the flag
// is read.
void CorevantisFrame::OnTrackingMode(bool checked)
{
  Corevantis::TRACKING_MODE = checked;
}

// Without a data browser the action silently does nothing. Otherwise show, raise and
// activateWindow bring an already-open browser to the front as well as opening a hidden one.
void CorevantisFrame::OnDataBrowser()
{
  if (!dataBrowser)
    return;
  // A browser built before the screen size was known gets its size now.
  dataBrowser->SizeToScreenIfUnsized();
  dataBrowser->show();
  dataBrowser->raise();
  dataBrowser->activateWindow();
}

void CorevantisFrame::OnPreviousPass()
{
  // Moves the selection through the combo box, so pass changes take the same path as a selection
  // in the box.
  if (logPassComboBox)
    logPassComboBox->SelectPreviousPass();
}

void CorevantisFrame::OnNextPass()
{
  if (logPassComboBox)
    logPassComboBox->SelectNextPass();
}

// Sets both actions at once, so menu and toolbar entries change together.
void CorevantisFrame::UpdateUndoRedoStatus(bool undo_enabled, bool redo_enabled)
{
  undoAct->setEnabled(undo_enabled);
  redoAct->setEnabled(redo_enabled);
}

// If horizontal zoom was checked, unchecking emits toggled(false), so
// ZoomHorizontalIntervalToggled forwards the turn-off to the column window; if it was already
// unchecked nothing is emitted.
void CorevantisFrame::OnHorizontalZoomEnd()
{
  zoomHorizontalIntervalAct->setChecked(false);
}
