#pragma once

#include "app/KeyType.h"
#include "browser/DataFacade.h"
#include "display/column/ColumnWindowMap.h"
#include "model/DataContainerWrapper.h"
#include "model/core/DisableToken.h"
#include "project/ProjectFileIO.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class BaseDepthDataChannel;
class BaseViewWidget;
class BusyInputFilter;
class CalculatedPipeComponent;
class ColumnWindow;
class DataBrowser;
struct FillAreaDefinition;
class Interval;
class LASFile;
class LogPassComboBox;
class QAction;
class QComboBox;
class QHBoxLayout;
class QMenu;
class QNetworkReply;
class QThread;
class RecentFiles;
class QPen;
class QSessionManager;
class QToolBar;
class StorageDataChannel;
class SurveyComboBox;
class TimeLogDataChannel;
class UserDataView;

// The application's main window. It owns the data (through its container
// wrapper), one column window per survey, the data browser, the menus,
// toolbars and selectors, and turns every user command into calls on the data
// and the column windows. It is also the data facade through which dialogs,
// tree items and tools read and change the data.
//
// The implementation is split by concern: lifecycle (CorevantisFrame.cpp),
// actions, menus and toolbars, selectors, title and update check, status bar,
// LAS import, displayed interval, facade, surveys, and view commands.
class CorevantisFrame : public QMainWindow, public DataFacade
{
  Q_OBJECT

public:
  CorevantisFrame();
  ~CorevantisFrame() override;

  // --- lifecycle ---
  void InitialWindowResize();
  // Removes every survey, column window and datum and resets the shell.
  void ClearAll();
  // Opens a project file: checks it, clears the project and reads it on a
  // worker thread; OnCx1FileLoaded rebuilds the windows.
  void LoadProject(QString const& path);

  // A job that works on the data in the background (for example a LAS import)
  // raises the busy count for its run time; while it is above 0, keyboard input
  // to the main window is dropped.
  void RaiseBusy() override;
  void LowerBusy() override;
  int GetBusyCount() const override;
  // This window, as the data facade hands it to dialogs and overlays.
  QWidget* GetMainWindow() override { return this; }

  // --- actions, menus, toolbars ---
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  QIcon GetDepthUnitIcon() const;
  QIcon GetSeparatorIcon() const;
  void InitializeDepthUnitAction();
  void InitializeSeparatorAction();
  // Tells every open window that the number format changed: the signal for the
  // windows that hold numbers in fields, a repaint for those that paint them.
  void AnnounceNumberFormatChange();
  void ResetCheckablePushButtons(QAction* except);
  void UpdateMfcMenuBar();
  // True when the palette is dark (window colour darker than text colour).
  bool IsDarkColorScheme() const;

  // --- selectors ---
  void UpdatePassComboBox();
  void UpdatePassToolbar();

  // --- title, version, update check ---
  QString GenerateDateString() const;
  QString GenerateVersionString() const;
  QString GenerateVersionFilename() const;
  // Sets the title and the project's modified flag.
  void SetCorevantisTitle(bool modified);
  // Whether the project changed since it was last saved, opened or made new.
  bool IsProjectModified() const { return projectModified; }
  void CheckForNewVersion();
  // The date text of a compiler date such as "Aug  7 2026" (07-Aug-2026).
  static QString DateStringFromBuildDate(QString const& buildDate);

  // --- LAS import ---
  bool VerifyLASFile(LASFile& file);

  // --- data facade: current selection ---
  std::optional<int> GetCurrentSurveyKey() const;
  QString GetCurrentLogIdentifierHash() const;
  std::optional<LogPassIdentifier> GetCurrentLogPassIdentifier() const;
  std::weak_ptr<DepthLogPass const> const& GetCurrentDepthLogPass() const;

  // --- data facade: surveys and passes ---
  QList<int> GetAllSurveyKeys() const override;
  QString GetSurveyName(int surveyKey) const;
  QList<QString> GetDepthLogNames(int surveyKey) const;
  QList<QString> GetDepthLogIdentifierHashes(int surveyKey) const override;
  QList<QString> GetTimeLogIdentifierHashes(int surveyKey) const;
  QList<int> GetStorageKeys(int surveyKey) const override;
  QList<QString> GetDataChannelNames(LogPassIdentifier const& pass) const;
  int GetLogPassNumber(LogPassIdentifier const& pass) const override;
  LogPassProperties GetLogPassProperties(LogPassIdentifier const& pass) const;
  GenericInterval<Depth> GetTotalDepthInterval(int surveyKey) const;

  // --- data facade: passes and channels ---
  std::weak_ptr<DepthLogPass const> GetDepthLogPass(LogPassIdentifier const& pass) const override;
  std::weak_ptr<TimeLog const> GetTimeLog(LogPassIdentifier const& pass) const override;
  std::weak_ptr<TimeLog> GetTimeLog(LogPassIdentifier const& pass);
  std::weak_ptr<BaseDataChannel const> GetDataChannel(DataChannelIdentifier const& channel) const override;
  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(DataChannelIdentifier const& channel) const override;
  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(LogPassIdentifier const& pass,
                                                                QString const& mnemonic) const override;
  std::weak_ptr<TimeLogDataChannel const> GetTimeDataChannel(DataChannelIdentifier const& channel) const override;
  std::weak_ptr<StorageDataChannel const> GetStorageDataChannel(int surveyKey, int storageKey) const override;
  HeaderRow GetCurveInfo(DataChannelIdentifier const& channel) const;
  std::list<DataChannelIdentifier> GetDataChannelIdentifiers(LogPassIdentifier const& pass,
                                                             QString const& pattern) const;
  std::list<DataChannelIdentifier> GetDataChannelIdentifiers(LogPassIdentifier const& pass,
                                                             QList<QString> const& patterns) const;

  // --- data facade: well details ---
  QList<Zone> GetPerforationZones() const;
  void SetPerforationZones(QList<Zone> const& zones);
  QList<ZoneTrack> GetZoneTracks() const;
  void SetZoneTracks(QList<ZoneTrack> const& tracks);
  std::vector<WellTrajectoryItem> const& GetWellTrajectorySurvey() const;
  DirectionalSurveyTieInData GetDirectionalTieInData() const;
  void SetTrajectorySurvey(std::vector<DirectionalSurveyItem> const& stations,
                           DirectionalSurveyTieInData const& tieIn);
  PipeStringData const& GetPipeStringData() const;
  void SetPipeStringData(std::vector<PipeString> const& strings);
  QList<WellComponent> GetComponents() const;
  void SetComponents(QList<WellComponent> const& components);
  QList<DepthMarker> GetMarkersA() const;
  void SetMarkersA(QList<DepthMarker> const& markers);
  QList<DepthMarker> GetMarkersB() const;
  void SetMarkersB(QList<DepthMarker> const& markers);
  QString GetWellName() const;
  void SetWellName(QString const& name);
  std::optional<WellTrajectoryItem> GetWellTrajectory(Depth const& md) const;
  std::vector<DirectionalSurveyItem> GetDirectionalSurveyVector() const override;

  // --- data facade: interpretation data ---
  QList<Zone> GetInterpretationZones(int surveyKey) const;
  void SetInterpretationZones(int surveyKey, QList<Zone> const& zones);
  void AddInterpretationZone(int surveyKey, Zone zone);
  InterpretationParameters GetInterpretationParameters(int surveyKey) const;
  void SetInterpretationParameters(int surveyKey, InterpretationParameters const& parameters);

  // --- data facade: depth corrections and storage ---
  void SetDepthStretchShift(LogPassIdentifier const& pass, double stretch, Depth const& shift) override;
  void SetDepthStretchShift(DataChannelIdentifier const& channel, double stretch, Depth const& shift) override;
  void ApplyStretch(LogPassIdentifier const& pass, Depth const& from, Depth const& to, Depth const& anchor);
  void ApplyStretch(DataChannelIdentifier const& channel, Depth const& from, Depth const& to, Depth const& anchor);
  int CopyDataChannelToStorage(DataChannelIdentifier const& channel, int surveyKey) override;

  // --- data facade: column windows ---
  QPointer<ColumnWindow> GetColumnWindow(int surveyKey) override;
  QPointer<ColumnWindow> GetColumnWindow(int surveyKey) const;
  QList<UserDataView*> GetUserViews(int surveyKey) override;
  UserDataView* FindUserView(int surveyKey, QString const& name) override;

  // --- surveys, passes and column windows ---
  void AddNewSurvey(QString const& name);
  void AddSurveyToGui(int surveyKey, QString const& name);
  void CreateColumnWindow(int surveyKey);
  void SetupNewSurvey(int surveyKey, QString const& name);
  void SetupDataBrowser();
  QString RenameSurvey(int surveyKey, QString const& name) override;
  void DeleteLogPass(LogPassIdentifier const& pass) override;
  void SetLogPassProperties(LogPassIdentifier const& pass, LogPassProperties const& properties) override;
  void UpdateAllDeviationDataViews();
  void DeleteColumnWindow(int surveyKey);
  void DeleteDependencies(DataChannelIdentifier const& channel);

  // --- view and channel commands ---
  QString CreateUserDataView(int surveyKey, QString const& name) override;
  BaseViewWidget* CreateDataView(int surveyKey, QString const& name, bool automatic);
  QString RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName) override;
  // An image track of the pass's array channel under a unique form of the name;
  // the name used, or empty when the survey has no column window, the pass does
  // not exist or none of its channels matches the mnemonic.
  QString CreateImageDataView(LogPassIdentifier const& pass, QString const& arrayMnemonic,
                              QString const& colorScaleName, QString const& name) override;
  QString RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName) override;
  void DeleteCustomDataView(int surveyKey, QString const& name) override;
  bool AddDataChannelToUserDataView(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel,
                                    bool isDepthChannel) override;
  void RemoveDataFromUserDataView(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel) override;
  // Pens, scales and area fills of one user track (the project saves them, so
  // the setters mark the project modified).
  QPen GetUserDataViewPen(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel) const;
  void SetUserDataViewPen(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel,
                          QPen const& pen) override;
  void SetUserDataViewScaleInterval(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel,
                                    Interval const& scale);
  std::vector<FillAreaDefinition> const& GetAreaFillDefinitions(int surveyKey,
                                                                QString const& viewName) const override;
  void SetAreaFillDefinitions(int surveyKey, QString const& viewName,
                              std::vector<FillAreaDefinition> const& fills) override;
  int MoveStorageDataChannelToStorage(int surveyKey, std::shared_ptr<StorageDataChannel> channel) override;
  void DeleteStorageDataChannel(DataChannelIdentifier const& channel) override;
  QString RenameStorageDataChannel(DataChannelIdentifier const& channel, QString const& name) override;
  void SetStorageDataChannelCurveInfo(int surveyKey, int storageKey, HeaderRow const& row) override;

  // The project file path until the project commands set it themselves.
  void SetProjectFilePath(QString const& path) { projectFilePath = path; }
  QString const& GetProjectFilePath() const override { return projectFilePath; }
  DataContainerWrapper& GetDataContainerWrapper() { return dataContainerWrapper; }
  // The data browser window (the placeholder until the project tree exists).
  DataBrowser* GetDataBrowser() const;
  // --- project files ---
  // Asks for the file and saves the project to it in the background.
  void SaveProject();
  // Saves to the name as the save dialog would have given it; `done` gets
  // the result. Returns whether a save was started (false for no name).
  bool SaveProjectAs(QString name, std::function<void(bool)> done = {});
  // Before the project goes (close, exit, new, open): asks "Save changes to
  // the project?" when it is modified. True when the work may go: not
  // modified, discarded, or saved successfully. While the question or the
  // save it started runs, a further request is refused without asking.
  bool ConfirmUnsavedChanges();
  // The end of the desktop session: asks as on closing; Cancel, or a failed
  // save, cancels the logout where the session allows it.
  void OnCommitDataRequest(QSessionManager& manager);
  // Saves to the project's file (asking for one when it has none) and waits
  // for the result; true only when the file was written.
  bool SaveProjectAndWait();
  // Empties the project and the GUI, as "New Project" does without asking.
  void ClearProject();
  QString ProposedProjectFileName() const;
  // Makes the path the project's file: "cx1_path", title, recent files.
  void AdjustForFileChange(QString const& path);
  // The state of every column window, read on the GUI thread for the saver.
  ColumnWindowRecords CaptureColumnWindows();
  void RestoreGuiAfterDatacontainerLoad();
  void RestoreColumnWindow(COLUMN_WINDOW_Struct const& record, int surveyKey, ColumnWindow& window);
  RecentFiles* GetRecentFiles() const;
  // Waits until no project job runs any more.
  void WaitForProjectThreads();

  // --- pipe-wall channels: the caliper of the current pass against the pipe ---
  // Inner and outer radius of the pipe components (top down) on a one-foot grid,
  // moved into the survey's storage: (inner, outer).
  std::tuple<DataChannelIdentifier, DataChannelIdentifier>
  GeneratePipeWallDataChannels(int surveyKey, std::list<CalculatedPipeComponent> components);
  // The current pass's minimum and maximum radius, computed from its diameter
  // channels when it has no radius channels.
  std::tuple<std::optional<DataChannelIdentifier>, std::optional<DataChannelIdentifier>> GetRadiusDci();
  DataChannelIdentifier ConvertDiaToRadi(DataChannelIdentifier const& diameter);
  std::optional<DataChannelIdentifier> GenerateWallPenetrationDataChannel(int surveyKey,
                                                                          DataChannelIdentifier const& maxRadius,
                                                                          DataChannelIdentifier const& innerRadius,
                                                                          DataChannelIdentifier const& outerRadius);
public slots:
  void OnGeneratePipeWallDataView();

public:
  // The actions that wait for a later feature: present, disabled, unconnected.
  QList<QAction*> const& GetUnwiredActions() const { return unwiredActions; }

public slots:
  // Closing the window
  void OnClose();
  // Toolbar and menu actions: zoom, modes, units, depth tools, undo and redo
  void SetActionIcons();
  void OnZoomHome();
  void OnZoomIn();
  void OnZoomOut();
  void OnMfcMode(bool checked);
  void OnMfcColorMap(bool checked);
  void OnToggle3dWindowVisible();
  void OnToggleCrossSectionWindowVisible();
  void OnTrackingMode(bool checked);
  void OnDataBrowser();
  void OnIsMetricDepthToggled(bool is_metric);
  void OnIsSeparatorPeriodToggled(bool is_period);
  void ZoomVerticalIntervalToggled(bool checked);
  void ZoomHorizontalIntervalToggled(bool checked);
  void InterpretationZoneDefinitionToggled(bool checked);
  void OnShiftToggled(bool checked);
  void OnStretchToggled(bool checked);
  void OnInterpretationZonesChanged();
  void OnHorizontalZoomEnd();
  void OnAdjustScalesToVisibleDepth();
  void OnPreviousPass();
  void OnNextPass();
  void OnUndo();
  void OnRedo();
  void UpdateUndoRedoStatus(bool undo_enabled, bool redo_enabled);
  void RedrawAllViewWidgets();
  // Survey, pass and screen selectors
  void OnSurveyComboBoxSelection(int selected_survey_key);
  void OnPassComboboxSelection();
  void OnScreensComboboxSelection(QString const& text);
  void UpdateScreensCombobox();
  // Help menu and saving the project
  void OnAbout();
  void OnWebpage();
  void OnDataContainerWrite();
  void OnCheckForNewVersion_MenuAction();
  void OnVersionCheckFinished(QNetworkReply* reply);
  // Status bar
  void OnUpdateStatusBar(Depth const& depth, QString const& curve_message);
  // Importing LAS files and new surveys
  void OnImport();
  void OnLasFileLoaded(KeyType survey_key, std::shared_ptr<LASFile> las_file, QString const& filename, bool success,
                       QString const& error_message, DisableToken undo_redo_disable_token);
  void OnNewSurvey();
  void OnLogPassImported(KeyType survey_key, LogPassIdentifier const& lpi, bool is_depth_log);
  // Display interval
  void OnSetDisplayInterval();
  // Dialog commands: settings and PDF printing.
  void OnSettings();
  void OnGeneratePdf();
  // View configuration: the visible tracks of the current column window and
  // the properties of a user track of the current survey.
  void OnDataViewSelector();
  void OnUserDataViewProperties(QString const& name);
  // Well-details JSON import.
  void OnImportWellDetails();
  // Depth intervals and pass visibility
  void OnUpdateAllDepthIntervals() override;
  void OnSurveyDeleted(int survey_key);
  void OnHighLightPassToggled(bool checked);
  void OnHidePassToggled(bool checked);
  // Adding curves to tracks, zones, shift and stretch
  void AddDataChannelToUserDataView(QString const& udv_name, DataChannelIdentifier const& dci, KeyType survey_key);
  void OnSelectionEnd(Zone const& interpretation_zone);
  void OnApplyShift(DataChannelIdentifier const& dci, Depth const& shift);
  void OnApplyStretch(DataChannelIdentifier const& dci, Depth const& start_drag_depth, Depth const& drag_depth,
                      Depth const& anchor_depth);
  // The result of a background conversion or export: a failure's text is
  // shown in a message box without parent; a success shows nothing.
  void OnConversionFinished(bool success, QString error_message) override;
  // Edits the current survey's notes; an unchanged text writes nothing.
  void OnEditSurveyText();
  // The trajectory windows of the "Well" toolbar: an open one is raised.
  void OnShowVerticalSection();
  void OnShow3dWellTrajectory();
  // "Calculate Well Volumes": the well volumes dialog over the stored completion.
  void OnCalculateWellVolumes();
  // The DLIS commands: the header records of a file in a browser; chosen
  // channels written as LAS files by a worker thread.
  void OnDLIS_Browser();
  void OnConvertDLIS();
  // Project files.
  void OnSaveProject();
  void OnProjectSaved(QString path, bool ok, QString message);
  void OnLoadProject();
  void OnNewProject();
  void OnScreensManager();
  void OnCx1FileLoaded(QString path, std::shared_ptr<ColumnWindowRecords> records, int currentSurveyKey, bool ok,
                       QString message);

signals:
  void SeparatorChange_Signal();
  void RemoveBusyIndicator_Signal();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QAction* MakeAction(QString const& text);
  // Adds the action to the set of actions that wait for a later feature.
  QAction* MakeUnwiredAction(QString const& text);
  // Enables and connects the dialog commands whose dialogs exist, taking them
  // out of the unwired set.
  void WireDialogCommands();
  // "Well Details Window": runs the well-details editor on the stored data.
  void WireWellDetailsCommand();
  void OnWellDetails();
  // "&Edit Interpreation Zones": the interpretation-zone table of the survey.
  void WireInterpretationCommands();
  void OnInterpretationTable();
  void OnInterpretationParameters();
  // "&Spinner Calibration": the calibration dialog on a copy of the survey's zones.
  void OnSpinnerCalibration();
  // The same for the view-configuration commands.
  void WireViewConfigCommands();
  // Asks for a DLIS file and remembers its folder; empty when cancelled.
  QString AskForDlisFile();
  void SetSurveyToolbarsEnabled(bool enabled);
  void ShowStatusLine(Depth const& depth, QString const& curve_message);
  void ShiftOrStretchPass(DataChannelIdentifier const& dci, bool shift, Depth const& first, Depth const& second,
                          Depth const& third);

  // Menus.
  QMenu* fileMenu = nullptr;
  QMenu* recentFilesMenu = nullptr;
  QMenu* editMenu = nullptr;
  QMenu* viewMenu = nullptr;
  QMenu* helpMenu = nullptr;

  // DLIS actions.
  QAction* convertDlisAct = nullptr;
  QAction* dlisBrowserAct = nullptr;

  // Toolbars.
  QToolBar* fileToolBar = nullptr;
  QToolBar* wellToolBar = nullptr;
  QToolBar* surveyToolBar = nullptr;
  QToolBar* zoomToolBar = nullptr;
  QToolBar* settingsToolBar = nullptr;
  QToolBar* mfcToolBar = nullptr;
  QToolBar* interpretationToolBar = nullptr;
  QToolBar* passesToolBar = nullptr;

  // Pass actions.
  QAction* previousPassAct = nullptr;
  QAction* nextPassAct = nullptr;
  QAction* hidePassAct = nullptr;
  QAction* highlightPassAct = nullptr;
  QAction* stretchPassAct = nullptr;
  QAction* shiftPassAct = nullptr;

  QPointer<LogPassComboBox> logPassComboBox;
  std::weak_ptr<DepthLogPass const> currentDepthLogPass;

  QToolBar* screensToolBar = nullptr;
  QAction* screensManagerAct = nullptr;
  QComboBox* screensComboBox = nullptr;

  // Other actions.
  QAction* newSurveyAct = nullptr;
  QAction* openProjectAct = nullptr;
  QAction* newProjectAct = nullptr;
  QAction* importLasAct = nullptr;
  QAction* saveProjectAct = nullptr;
  QAction* generatePdfAct = nullptr;
  QAction* exitAct = nullptr;
  QAction* setDisplayIntervalAct = nullptr;
  QAction* zoomInAct = nullptr;
  QAction* zoomOutAct = nullptr;
  QAction* undoAct = nullptr;
  QAction* redoAct = nullptr;
  QAction* zoomHomeAct = nullptr;
  QAction* zoomVerticalIntervalAct = nullptr;
  QAction* zoomHorizontalIntervalAct = nullptr;
  QAction* adjustScalesAct = nullptr;
  QAction* wellDetailsAct = nullptr;
  QAction* importWellDetailsAct = nullptr;
  QAction* wellVolumesAct = nullptr;
  QAction* dataBrowserAct = nullptr;
  QAction* dataViewSelectorAct = nullptr;
  QAction* editSurveyTextAct = nullptr;
  QAction* pipeWallAct = nullptr;
  QAction* aboutAct = nullptr;
  QAction* aboutQtAct = nullptr;
  QAction* homepageAct = nullptr;
  QAction* checkForUpdatesAct = nullptr;
  QAction* settingsAct = nullptr;
  QAction* mfcModeAct = nullptr;
  QAction* mfcColorMapAct = nullptr;
  QAction* mfc3dWindowAct = nullptr;
  QAction* mfcCrossSectionAct = nullptr;
  QAction* trackingModeAct = nullptr;
  QAction* interpretationZonesAct = nullptr;
  QAction* spinnerCalibrationAct = nullptr;
  QAction* interpretationTableAct = nullptr;
  QAction* interpretationParametersAct = nullptr;
  QAction* depthUnitAct = nullptr;
  QAction* separatorAct = nullptr;
  QAction* verticalSectionAct = nullptr;
  QAction* wellTrajectory3DAct = nullptr;

  QPointer<SurveyComboBox> surveyComboBox;
  QPointer<ColumnWindow> currentColumnWindow;
  QHBoxLayout* centralLayout = nullptr;
  QString projectFilePath;
  bool projectModified = false;
  // The question about unsaved work, or the save it started, is running.
  bool confirmingUnsavedChanges = false;
  DataContainerWrapper dataContainerWrapper;
  QPointer<DataBrowser> dataBrowser;
  ColumnWindowMap columnWindowMap;
  QPointer<QWidget> verticalSectionWindow;
  QPointer<QWidget> wellTrajectory3DWindow;
  bool updateCheckRequestedByUser = false;

  // Actions that a later feature wires; no enabling rule touches them.
  QList<QAction*> unwiredActions;
  // Owned here; the selector objects have no Qt parent.
  std::unique_ptr<SurveyComboBox> surveySelector;
  std::unique_ptr<LogPassComboBox> logPassSelector;
  std::unique_ptr<BusyInputFilter> busyInputFilter;
  // Place and visibility of the data browser, kept from one browser to the
  // next when the project is cleared.
  QRect dataBrowserGeometry;
  bool dataBrowserShown = false;

  // Project files.
  void WireProjectCommands();
  void StartProjectThread(QThread* thread);
  std::unique_ptr<RecentFiles> recentFiles;
  QList<QPointer<QThread>> projectThreads;
};
