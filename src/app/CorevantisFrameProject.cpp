// Project files: saving, opening, recent files and "New Project", and the
// rebuilding of the column windows from a loaded project.
#include "app/CorevantisFrame.h"

#include "app/LogPassComboBox.h"
#include "app/ProjectThreads.h"
#include "app/RecentFiles.h"
#include "app/SlotExceptionGuard.h"
#include "app/SurveyComboBox.h"
#include "browser/DataBrowser.h"
#include "caliper/MFCaliperDataView.h"
#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/ColumnWindow.h"
#include "display/column/ScreensManager.h"
#include "display/column/ScrollAreaWrapper.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/BaseDataView.h"
#include "display/views/DeviationDataView.h"
#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "model/DepthLogPass.h"
#include "model/TimeLog.h"
#include "model/core/SettingsSingleton.h"
#include "model/widgets/BusyOverlayWrapper.h"
#include "project/CX1LoadFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QSplitter>
#include <QToolBar>

namespace {

// Saves and opens project files and rebuilds the column windows from a loaded file. For saving,
// CaptureColumnWindows reads every column window's tracks into records on the GUI thread; a
// ProjectSavingThread writes them with the data, and OnProjectSaved takes its result. For loading,
// the file is first checked, then read by a ProjectLoadingThread into a separate container. That
// container is swapped in only on success, and OnCx1FileLoaded restores the GUI, with
// FrameViewRestorer recreating each saved track. Both threads go through StartProjectThread, which
// ties them to a busy spinner. ConfirmUnsavedChanges stands before every action that would drop
// the open project.
void ShowWarning(QString const& text)
{
  // The box runs modally with no parent, and returns when the user closes it.
  QMessageBox box(QMessageBox::Warning, QObject::tr("Warning"), text, QMessageBox::Ok);
  box.exec();
}

void ShowPlainMessage(QString const& text)
{
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
  box.exec();
}

// The project file the user names in the save dialog; empty when cancelled.
// The dialog completes a bare name with ".cx1" itself, so its own question
// about replacing a file covers the name that is written.
QString AskProjectFileName(QWidget* parent, QString const& proposal)
{
  // The dialog opens at the proposal, which is either the project's current path or the settings
  // folder with the well name added.
  QFileDialog dialog(parent, QObject::tr("Save Corevantis File"), proposal, QObject::tr("Corevantis File (*.cx1)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("cx1"));
  if (dialog.exec() != QDialog::Accepted)
    return QString();
  // An accepted dialog yields one selected file; value(0) gives an empty string if there is none.
  return dialog.selectedFiles().value(0);
}

QString DataViewWarning(QString const& name)
{
  return "Unable to restore DataView named: " + name +
         ". Program will most likely not be able to continue. If this is an MFC dataview ensure that the Mnem "
         "exist in the MFC-Settings. Also, try to upgrade Corevantis to the newest version";
}

// Moves the frame to the right end of its splitter.
void MoveToEnd(ColumnWindow& window, BaseCombinedViewWidget* frame)
{
  // QSplitter::addWidget moves a widget that is already in the splitter to the end. Placing the
  // frames in record order therefore rebuilds the saved left-to-right order.
  if (QSplitter* splitter = window.GetScrollAreaWrapper() ? window.GetScrollAreaWrapper()->GetSplitter() : nullptr)
    splitter->addWidget(frame);
}

// Shows or hides the frame found for a record and moves it to the right end.
void Place(ColumnWindow& window, BaseCombinedViewWidget* frame, bool shown)
{
  frame->setHidden(!shown);
  MoveToEnd(window, frame);
}

// The restore operations of the view records, on the main window.
class FrameViewRestorer : public ViewRestorer
{
public:
  explicit FrameViewRestorer(CorevantisFrame& frame) : frame_(frame) {}

  // Plain tracks already exist in the window. Restoring them only shows or hides them and reorders
  // them.
  void CreateAndRestoreViewWidget(VIEW_WIDGET_STRUCT const& record, int, ColumnWindow& window) override
  {
    // The lookup tries object name and view name first, then the view name alone.
    BaseCombinedViewWidget* found = window.FindCombinedViewWidget(QString::fromStdString(record.object_name),
                                                                 record.view_name);
    if (!found)
      found = window.FindCombinedViewWidget(record.view_name);
    if (!found)
    {
      ShowWarning("Unable to restore ViewWidget named: " + record.view_name +
                  ". Program will most likely not be able to continue.");
      return;
    }
    Place(window, found, record.shown);
  }

  void CreateAndRestoreDeviationDataView(BASE_DATAVIEW_STRUCT const& record, ColumnWindow& window) override
  {
    QString const name = ToQString(record.view_name);
    BaseCombinedViewWidget* found = window.FindCombinedViewWidget(DeviationDataView::OBJECT_NAME_, name);
    // The frame found must hold a BaseDataView; any other widget counts as not restored.
    auto* view = found ? dynamic_cast<BaseDataView*>(found->GetBaseViewWidget()) : nullptr;
    if (!view)
    {
      ShowWarning(DataViewWarning(name));
      return;
    }
    view->RestoreState_BaseDataView(record);
    Place(window, found, record.shown);
  }

  void CreateAndRestoreAutomaticDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record, ColumnWindow& window) override
  {
    QString const name = ToQString(record.view_name);
    BaseCombinedViewWidget* found = window.FindCombinedViewWidget(AutomaticDataView::OBJECT_NAME_, name);
    auto* view = found ? dynamic_cast<IntermediateDataView*>(found->GetBaseViewWidget()) : nullptr;
    if (!view)
    {
      ShowWarning(DataViewWarning(name));
      return;
    }
    // A record without scale items is restored through the base part only.
    if (record.scales.empty())
      view->RestoreState_BaseDataView(record);
    else
      view->RestoreState_IntermediateDataView(record);
    Place(window, found, record.shown);
  }

  void CreateAndRestoreUserDataView(USER_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window) override
  {
    QString const saved = ToQString(record.view_name);
    // Curves whose channel cannot be found are left out with their scale items.
    USER_DATAVIEW_STRUCT kept = record;
    kept.curves.clear();
    kept.scales.clear();
    std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels;
    bool missing = false;
    for (std::size_t i = 0; i < record.curves.size(); ++i)
    {
      std::shared_ptr<BaseDepthDataChannel const> channel;
      try
      {
        // A lookup that throws counts as a missing channel, the same as one that returns nothing.
        channel = frame_.GetDepthDataChannel(record.curves[i]).lock();
      }
      catch (std::exception const&)
      {
      }
      if (!channel)
      {
        missing = true;
        continue;
      }
      kept.curves.push_back(record.curves[i]);
      if (i < record.scales.size())
        kept.scales.push_back(record.scales[i]);
      channels.push_back(channel);
    }
    // When the kept scales no longer pair with the curves, they are all dropped. For example,
    // three curves with two scales, all found, give three curves with no scales.
    if (kept.scales.size() != kept.curves.size())
      kept.scales.clear();
    // The saved name stays unless another user track has it.
    QString name = saved;
    // A name that is taken gets a unique variant, and the record is renamed to it before the state
    // is restored.
    if (window.FindUserDataView(saved))
      name = window.GenerateUniqueViewWidgetName(saved);
    BaseViewWidget* created = frame_.CreateDataView(surveyKey, name, false);
    auto* view = qobject_cast<UserDataView*>(created);
    if (!view)
    {
      ShowWarning(DataViewWarning(saved));
      return;
    }
    if (DataBrowser* browser = frame_.GetDataBrowser())
    {
      // The data browser learns of the track and its kept curves under the name actually used.
      browser->AddUserDataViews(view, surveyKey);
      for (DataChannelIdentifier const& channel : kept.curves)
        browser->AddChannelToUserDataViews(surveyKey, name, channel);
    }
    kept.view_name = name.toStdString();
    view->RestoreState_UserDataView(kept, channels);
    if (missing)
      ShowWarning("Unable to restore all channels of DataView named: " + saved + ". Missing channels were left out.");
    // The frame holding the new view is found by its widget, because its name may differ from the
    // saved one.
    for (BaseCombinedViewWidget* frame : window.FindAllCombinedViewWidgets())
      if (frame->GetBaseViewWidget() == view)
        Place(window, frame, record.shown);
  }

  void CreateAndRestoreImageDataView(IMAGE_DATAVIEW_STRUCT const& record, int, ColumnWindow& window) override
  {
    QString const saved = ToQString(record.view_name);
    // The image track is created anew and its name is returned. That name can differ from the
    // saved one, and an empty name means creation failed.
    QString const name = frame_.CreateImageDataView(record.log_pass_identifier, ToQString(record.array_mnemonic),
                                                    ToQString(record.color_scale_name), saved);
    BaseCombinedViewWidget* found =
        name.isEmpty() ? nullptr : window.FindCombinedViewWidget(ImageDataView::OBJECT_NAME_, name);
    auto* view = found ? dynamic_cast<ImageDataView*>(found->GetBaseViewWidget()) : nullptr;
    if (!view)
    {
      ShowWarning("Unable to restore ImageDataView named: " + saved +
                  ". Program will most likely not be able to continue. Try to upgrade Corevantis to the newest "
                  "version");
      return;
    }
    // The state is restored under the name the track was actually given.
    IMAGE_DATAVIEW_STRUCT renamed = record;
    renamed.view_name = name.toStdString();
    view->RestoreState_ImageDataView(renamed);
    Place(window, found, record.shown);
  }

  void CreateAndRestoreMfcDataView(MFC_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window) override
  {
    QString const name = ToQString(record.view_name);
    BaseCombinedViewWidget* created = CreateMfcTrack(record, surveyKey, window);
    auto* view = created ? qobject_cast<MFCaliperDataView*>(created->GetBaseViewWidget()) : nullptr;
    if (!view)
    {
      ShowWarning(DataViewWarning(name));
      return;
    }
    // The cross-section diameters are set before the saved state is restored.
    view->SetCrossSectionDiameterParameters(record.nominal_id, record.nominal_od);
    view->RestoreState_BaseDataView(record);
    Place(window, created, record.shown);
  }

private:
  // The caliper track of the record, under its saved name, or null when the
  // pass is gone or no longer holds the record's finger set (a record that
  // cannot be restored must not end the load).
  BaseCombinedViewWidget* CreateMfcTrack(MFC_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window)
  {
    // The pass is taken from the current data and looked up by the record's survey key and pass
    // key.
    DataContainer const& data = frame_.GetDataContainerWrapper().GetReadAccess();
    std::shared_ptr<DepthLogPass const> const pass =
        data.GetDepthLogPass(LogPassIdentifier(surveyKey, ToQString(record.pass_key))).lock();
    if (!pass)
      return nullptr;
    try
    {
      // Markers and pipe data come from the loaded data. An exception here counts as a track that
      // could not be restored.
      return window.CreateMFCView(ToQString(record.view_name), pass.get(), ToQString(record.mnemonic_pattern),
                                  data.GetMarkersA(), data.GetMarkersB(), data.GetPipeStringData(),
                                  record.color_scale_center, record.color_scale_variation);
    }
    catch (std::exception const&)
    {
      return nullptr;
    }
  }

  CorevantisFrame& frame_;
};

// The state of one column window, read on the GUI thread for the saver.
COLUMN_WINDOW_Struct CaptureState_ColumnWindow(ColumnWindow& window)
{
  COLUMN_WINDOW_Struct record;
  // The visible depth and the displayed interval are saved separately, and RestoreColumnWindow
  // restores them separately.
  GenericInterval<Depth> const view = window.GetViewDepth();
  record.view_top = view.top;
  record.view_bottom = view.bottom;
  record.override_flag = window.GetOverrideAutomaticDisplayedInterval();
  record.total_displayed_interval = window.GetTotalDisplayedInterval();
  ScrollAreaWrapper* wrapper = window.GetScrollAreaWrapper();
  if (!wrapper)
    return record;
  // The sizes are stored by splitter index, so they line up with view_records only when every
  // frame was found.
  if (QSplitter* splitter = wrapper->GetSplitter())
    record.splitter_sizes = splitter->sizes();
  for (int i = 0; i < wrapper->GetSplitterCount(); ++i)
  {
    BaseCombinedViewWidget* frame = wrapper->GetSplitterWidget(i);
    if (!frame)
      continue;
    BaseViewWidget* view = frame->GetBaseViewWidget();
    std::unique_ptr<VIEW_WIDGET_BASE_STRUCT> track;
    // The track is matched against each view type in turn. Anything not matched is stored by
    // object name and view name alone, and is later found among the existing frames.
    if (auto* user = qobject_cast<UserDataView*>(view))
      track = std::make_unique<USER_DATAVIEW_STRUCT>(user->WriteState_UserDataView());
    else if (auto* automatic = qobject_cast<AutomaticDataView*>(view))
      track = std::make_unique<INTERMEDIATE_DATAVIEW_STRUCT>(automatic->WriteState_IntermediateDataView());
    else if (auto* image = qobject_cast<ImageDataView*>(view))
      track = std::make_unique<IMAGE_DATAVIEW_STRUCT>(image->WriteState_ImageDataView());
    else if (auto* caliper = qobject_cast<MFCaliperDataView*>(view))
      track = std::make_unique<MFC_DATAVIEW_STRUCT>(caliper->WriteState_MFCaliperDataView());
    else if (auto* deviation = qobject_cast<DeviationDataView*>(view))
      track = std::make_unique<BASE_DATAVIEW_STRUCT>(deviation->WriteState_BaseDataView());
    else
    {
      auto plain = std::make_unique<VIEW_WIDGET_STRUCT>();
      plain->object_name = frame->GetBaseViewWidgetObjectName().toStdString();
      plain->view_name = frame->GetBaseViewWidgetName();
      track = std::move(plain);
    }
    // The shown state is taken from the frame that holds the track.
    track->shown = !frame->isHidden();
    record.view_records.push_back(std::move(track));
  }
  record.view_count = static_cast<std::int32_t>(record.view_records.size());
  record.screens = window.GetScreensMap().GetScreens();
  record.current_screen_name = window.GetScreensMap().GetCurrentScreenName().toStdString();
  return record;
}

}  // namespace

void CorevantisFrame::WireProjectCommands()
{
  // The load result reaches the GUI thread through a queued signal that carries this type, so the
  // type is registered first.
  qRegisterMetaType<std::shared_ptr<ColumnWindowRecords>>("std::shared_ptr<ColumnWindowRecords>");
  for (QAction* action : {openProjectAct, newProjectAct, saveProjectAct})
  {
    // Each project action leaves the list of unwired actions before it is enabled and connected.
    unwiredActions.removeOne(action);
    action->setEnabled(true);
  }
  connect(openProjectAct, &QAction::triggered, this, &CorevantisFrame::OnLoadProject);
  connect(newProjectAct, &QAction::triggered, this, &CorevantisFrame::OnNewProject);
  connect(saveProjectAct, &QAction::triggered, this, &CorevantisFrame::OnSaveProject);
  unwiredActions.removeOne(screensManagerAct);
  screensManagerAct->setEnabled(true);
  connect(screensManagerAct, &QAction::triggered, this, &CorevantisFrame::OnScreensManager);
  // Ending the desktop session asks about unsaved work as closing does.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &CorevantisFrame::OnCommitDataRequest);
  if (screensComboBox)
  {
    screensComboBox->setEnabled(true);
    connect(screensComboBox, &QComboBox::textActivated, this, &CorevantisFrame::OnScreensComboboxSelection);
  }
  // Opening a recent file asks about unsaved work first, as the open command does.
  recentFiles = std::make_unique<RecentFiles>(this, [this](QString const& path) {
    RunGuarded("void CorevantisFrame::OnLoadRecent()", [&] {
      if (ConfirmUnsavedChanges())
        LoadProject(path);
    });
  });
  recentFiles->UpdateRecentFileActionList();
  if (recentFilesMenu)
  {
    recentFiles->AddActionsToMenu(recentFilesMenu);
    recentFilesMenu->setEnabled(true);
  }
}

RecentFiles* CorevantisFrame::GetRecentFiles() const
{
  return recentFiles.get();
}

void CorevantisFrame::WaitForProjectThreads()
{
  // A finished thread deletes itself, and its QPointer is then null and is skipped.
  for (QPointer<QThread> const& thread : projectThreads)
    if (thread)
      thread->wait();
}

ColumnWindowRecords CorevantisFrame::CaptureColumnWindows()
{
  ColumnWindowRecords records;
  // Only surveys that have a column window get a record.
  for (int key : dataContainerWrapper.GetReadAccess().GetAllSurveyKeys())
    if (ColumnWindow* window = columnWindowMap.GetColumnWindow(key))
      records.emplace(key, CaptureState_ColumnWindow(*window));
  return records;
}

void CorevantisFrame::OnScreensManager()
{
  RunGuarded("void CorevantisFrame::OnScreensManager()", [&] {
    if (!currentColumnWindow)
      return;
    ScreensManager dialog(currentColumnWindow.data());
    if (dialog.exec() == QDialog::Accepted)
      UpdateScreensCombobox();
  });
}

void CorevantisFrame::OnSaveProject()
{
  RunGuarded("void CorevantisFrame::OnSaveProject()", [&] { SaveProject(); });
}

QString CorevantisFrame::ProposedProjectFileName() const
{
  // Once the project has a file, that file is proposed again.
  if (!projectFilePath.isEmpty())
    return projectFilePath;
  QString const folder = SettingsSingleton::Instance()->GetCx1Path();
  QString well = dataContainerWrapper.GetReadAccess().GetWellName();
  if (well.isEmpty())
    return folder;
  // Characters that file names do not allow become '-'; for example, A/B:1 becomes A-B-1.
  well.replace(QRegularExpression(R"([\\/<>:"|?*])"), "-");
  return QDir(folder).absolutePath() + "/" + well;
}

void CorevantisFrame::SaveProject()
{
  SaveProjectAs(AskProjectFileName(this, ProposedProjectFileName()));
}

bool CorevantisFrame::SaveProjectAs(QString name, std::function<void(bool)> done)
{
  // An empty name, as from a cancelled dialog, saves nothing and returns false.
  if (QFileInfo(name).baseName().isEmpty())
    return false;
  if (QFileInfo(name).suffix() != "cx1")
  {
    // For example, well.txt becomes well.txt.cx1.
    name += ".cx1";
    // The name chosen was not this one: an existing file under it is
    // replaced only when the user says so.
    if (QFileInfo::exists(name))
    {
      QMessageBox box(QMessageBox::Warning, tr("Save Corevantis File"),
                      tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(name)),
                      QMessageBox::Yes | QMessageBox::No, this);
      box.setDefaultButton(QMessageBox::No);
      if (box.exec() != QMessageBox::Yes)
        return false;
    }
  }
  // Everything the worker writes besides the data is read here, on the GUI thread.
  ColumnWindowRecords records = CaptureColumnWindows();
  // The worker receives the data, the current survey and the captured records, and writes them
  // under the name.
  auto* thread = new ProjectSavingThread(dataContainerWrapper.GetReadAccess(), GetCurrentSurveyKey(),
                                         std::move(records), name);
  StartProjectThread(thread);
  // This is connected before done, so OnProjectSaved has already handled the result when done sees
  // it.
  connect(thread, &ProjectSavingThread::resultReady, this, &CorevantisFrame::OnProjectSaved);
  if (done)
    connect(thread, &ProjectSavingThread::resultReady, this,
            [done = std::move(done)](QString const&, bool ok, QString const&) { done(ok); });
  thread->start(QThread::InheritPriority);
  // True means only that the save has started; its outcome arrives through resultReady.
  return true;
}

bool CorevantisFrame::ConfirmUnsavedChanges()
{
  // True means the caller may go on and drop the open project.
  if (!projectModified)
    return true;
  // A request that comes while the question or its save runs (a second
  // close, the session ending) is refused: the first one decides.
  if (confirmingUnsavedChanges)
    return false;
  // The flag resets on every return, including after the save has finished or failed.
  QScopedValueRollback<bool> const confirming(confirmingUnsavedChanges, true);
  QMessageBox box(QMessageBox::Question, tr("Corevantis"), tr("Save changes to the project?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec())
  {
  // The caller goes on only when the save succeeded. A cancelled name dialog or a failed write
  // keeps the project.
  case QMessageBox::Save: return SaveProjectAndWait();
  case QMessageBox::Discard: return true;
  default: return false;
  }
}

void CorevantisFrame::OnCommitDataRequest(QSessionManager& manager)
{
  RunGuarded("void CorevantisFrame::OnCommitDataRequest(QSessionManager&)", [&] {
    if (!projectModified)
      return;
    // Interaction is requested from the session first. The question comes
    // even where the session grants none, since the work would otherwise go
    // without a word; the session may then end the program on its own terms.
    manager.allowsInteraction();
    if (!ConfirmUnsavedChanges())
      manager.cancel();
  });
}

bool CorevantisFrame::SaveProjectAndWait()
{
  // A project that already has a file is saved to it without asking for a name.
  QString const name =
      !projectFilePath.isEmpty() ? projectFilePath : AskProjectFileName(this, ProposedProjectFileName());
  // The save reports on the GUI thread; the loop runs until it has.
  std::optional<bool> saved;
  QEventLoop loop;
  // A save that never starts returns false at once, without waiting.
  if (!SaveProjectAs(name, [&saved, &loop](bool ok) {
        saved = ok;
        loop.quit();
      }))
    return false;
  // The callback comes through a queued signal, so the loop normally runs. The check covers a
  // result that has already arrived.
  if (!saved)
    loop.exec();
  return saved.value_or(false);
}

void CorevantisFrame::StartProjectThread(QThread* thread)
{
  // The frame owns the thread and tracks it, so WaitForProjectThreads can wait on it.
  thread->setParent(this);
  projectThreads.append(thread);
  auto* spinner = new BusyOverlayWrapper(this, 200, 0.1);
  // Each RaiseBusy is paired with one LowerBusy, which runs when the spinner is destroyed.
  RaiseBusy();
  connect(spinner, &QObject::destroyed, this, &CorevantisFrame::LowerBusy);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  // The spinner goes away either when the thread finishes or when the thread is destroyed.
  connect(thread, &QThread::finished, spinner, &QObject::deleteLater);
  connect(thread, &QObject::destroyed, spinner, &QObject::deleteLater);
}

void CorevantisFrame::OnProjectSaved(QString path, bool ok, QString message)
{
  RunGuarded("void CorevantisFrame::OnProjectSaved(QString, bool, QString)", [&] {
    if (ok)
      AdjustForFileChange(path);
    else
      ShowPlainMessage(message);
  });
}

void CorevantisFrame::AdjustForFileChange(QString const& path)
{
  // The folder is remembered, so the next open or save dialog starts there.
  SettingsSingleton::Instance()->SetCx1Path(QFileInfo(path).absolutePath());
  projectFilePath = path;
  SetCorevantisTitle(false);
  if (recentFiles)
    recentFiles->AdjustForFileChange(path);
}

void CorevantisFrame::OnLoadProject()
{
  RunGuarded("void CorevantisFrame::OnLoadProject()", [&] {
    if (!ConfirmUnsavedChanges())
      return;
    QString const name = QFileDialog::getOpenFileName(this, tr("Open Corevantis File"),
                                                      SettingsSingleton::Instance()->GetCx1Path(),
                                                      tr("Corevantis File (*.cx1)"));
    if (!name.isEmpty())
      LoadProject(name);
  });
}

void CorevantisFrame::OnNewProject()
{
  RunGuarded("void CorevantisFrame::OnNewProject()", [&] {
    if (ConfirmUnsavedChanges())
      ClearProject();
  });
}

void CorevantisFrame::ClearProject()
{
  // The data and the windows are cleared before the menus, toolbar and data browser are reset to
  // match.
  ClearAll();
  UpdateMfcMenuBar();
  if (passesToolBar)
    passesToolBar->setEnabled(false);
  SetupDataBrowser();
  projectFilePath.clear();
  SetCorevantisTitle(false);
}

void CorevantisFrame::LoadProject(QString const& path)
{
  // The file is checked before the project is cleared: a missing or foreign
  // file costs nothing.
  if (!QFile::exists(path))
  {
    ShowPlainMessage("File Not Found");
    return;
  }
  try
  {
    // Constructing the loader serves only as a check of the file; an exception refuses the file.
    CX1LoadFile check(path.toStdString());
  }
  catch (std::exception const& error)
  {
    ShowPlainMessage("Exception cought while restoring " + path + ": " + QString::fromUtf8(error.what()));
    return;
  }
  // The file is read into a container of its own: the open project stays as
  // it is until the whole file has been read, and for any refusal. A file
  // without a well name keeps the one of the project it replaces, as clearing
  // the project does.
  auto loaded = std::make_shared<DataContainerWrapper>();
  // The new container starts with the current well name, so a file without one keeps that name.
  loaded->GetWriteAccess(true).SetWellName(dataContainerWrapper.GetReadAccess().GetWellName());
  auto* thread = new ProjectLoadingThread(loaded, path);
  StartProjectThread(thread);
  connect(thread, &ProjectLoadingThread::resultReady, this,
          [this, loaded](QString const& file, std::shared_ptr<ColumnWindowRecords> const& records,
                         int currentSurveyKey, bool ok, QString const& message) {
            // Only a successful read clears the open project and swaps in the loaded data.
            if (ok)
              RunGuarded("void CorevantisFrame::OnCx1FileLoaded()", [&] {
                ClearProject();
                dataContainerWrapper.GetWriteAccess(true).Swap(loaded->GetWriteAccess(true));
              });
            // This is called on success and on failure alike; a failure only shows the message.
            OnCx1FileLoaded(file, records, currentSurveyKey, ok, message);
          });
  thread->start(QThread::InheritPriority);
}

void CorevantisFrame::OnCx1FileLoaded(QString path, std::shared_ptr<ColumnWindowRecords> records,
                                      int currentSurveyKey, bool ok, QString message)
{
  RunGuarded("void CorevantisFrame::OnCx1FileLoaded()", [&] {
    if (!ok)
    {
      // The open project was not touched.
      ShowPlainMessage(message);
      return;
    }
    RestoreGuiAfterDatacontainerLoad();
    if (records && !records->empty())
    {
      // Survey selection signals are blocked while windows are restored, and the earlier blocked
      // state is put back afterwards.
      bool const blocked = surveyComboBox ? surveyComboBox->blockSignals(true) : false;
      for (auto const& [key, record] : *records)
        if (ColumnWindow* window = columnWindowMap.GetColumnWindow(key))
          RestoreColumnWindow(record, key, *window);
      // All windows are hidden, and only the selected survey's window is shown through the
      // selection below.
      columnWindowMap.HideAll();
      if (surveyComboBox)
      {
        surveyComboBox->SetCurrentSurvey(currentSurveyKey);
        surveyComboBox->blockSignals(blocked);
      }
      UpdateScreensCombobox();
      UpdateMfcMenuBar();
    }
    if (surveyComboBox)
      if (std::optional<int> const selected = surveyComboBox->GetCurrentSurveyKey(); selected && *selected != -1)
        OnSurveyComboBoxSelection(*selected);
    AdjustForFileChange(path);
    UpdatePassComboBox();
  });
}

void CorevantisFrame::RestoreGuiAfterDatacontainerLoad()
{
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  for (int key : data.GetAllSurveyKeys())
  {
    // Each survey gets its GUI entries before its logs are added to its window.
    AddSurveyToGui(key, data.GetSurveyName(key));
    QPointer<ColumnWindow> window = columnWindowMap.GetColumnWindow(key);
    // In the order the file holds them, so the tracks list their channels as
    // they did when the project was saved.
    for (QString const& hash : data.GetDepthLogIdentifierHashesInAddedOrder(key))
    {
      std::shared_ptr<DepthLogPass const> const pass = data.GetDepthLogPass(LogPassIdentifier(key, hash)).lock();
      if (!pass)
        continue;
      if (window)
        window->AddRestoredDepthLog(pass.get(), currentDepthLogPass, data.GetMarkersA(), data.GetMarkersB());
      // The pass box is refreshed only for the current survey, once per pass added to it.
      if (GetCurrentSurveyKey() == key)
        UpdatePassComboBox();
      if (dataBrowser)
        dataBrowser->AddDepthLogPass(pass.get(), key);
    }
    for (QString const& hash : data.GetTimeLogIdentifierHashesInAddedOrder(key))
    {
      std::weak_ptr<TimeLog const> const log = data.GetTimeLog(LogPassIdentifier(key, hash));
      if (window)
        window->AddRestoredTimeLog(log, currentDepthLogPass, data.GetMarkersA(), data.GetMarkersB());
      if (dataBrowser)
        if (std::shared_ptr<TimeLog const> const locked = log.lock())
          dataBrowser->AddTimeLog(locked.get(), key);
    }
    // Stored data channels are listed after the logs.
    if (dataBrowser)
      for (int storageKey : data.GetStorageKeys(key))
        dataBrowser->AddStorageDataChannel(storageKey, key);
  }
}

void CorevantisFrame::RestoreColumnWindow(COLUMN_WINDOW_Struct const& record, int surveyKey, ColumnWindow& window)
{
  window.SetOverrideAutomaticDisplayedInterval(record.override_flag);
  // The displayed interval is set before the tracks are restored.
  window.SetTotalDisplayedInterval(record.total_displayed_interval);
  FrameViewRestorer restorer(*this);
  for (auto const& view : record.view_records)
    view->CreateViewWidget(restorer, surveyKey, window);
  if (ScrollAreaWrapper* wrapper = window.GetScrollAreaWrapper())
    if (QSplitter* splitter = wrapper->GetSplitter())
    {
      // A full list always: tracks the record does not size keep their width.
      QList<int> sizes = splitter->sizes();
      for (qsizetype i = 0; i < sizes.size() && i < record.splitter_sizes.size(); ++i)
        sizes[i] = record.splitter_sizes.at(i);
      splitter->setSizes(sizes);
    }
  window.GetScreensMap().RestoreState_SceensMap(record.screens, ToQString(record.current_screen_name));
  // The view depth is restored only when its top is not below its bottom.
  if (record.view_top.GetValue_metric() <= record.view_bottom.GetValue_metric())
    window.SetVisibleDepthInterval(GenericInterval<Depth>(record.view_top, record.view_bottom));
  window.UpdateScrollBar();
}
