// Surveys, log passes and column windows: keeping the container, the column
// windows, the survey selector and the data browser in step.
#include "app/CorevantisFrame.h"

#include "app/LogPassComboBox.h"
#include "app/SlotExceptionGuard.h"
#include "app/SurveyComboBox.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"

#include <QAction>
#include <QToolBar>

// The container creates the survey first and returns its key and the name it stored. The GUI is
// given that stored name rather than the one asked for.
void CorevantisFrame::AddNewSurvey(QString const& name)
{
  const auto [key, storedName] = dataContainerWrapper.GetWriteAccess(false).AddSurvey(name);
  AddSurveyToGui(key, storedName);
}

// Order matters here: SetupNewSurvey looks up the window that CreateColumnWindow has just
// registered, and it returns early without one.
void CorevantisFrame::AddSurveyToGui(int surveyKey, QString const& name)
{
  if (dataBrowser)
    dataBrowser->AddSurvey(name, surveyKey);
  CreateColumnWindow(surveyKey);
  SetupNewSurvey(surveyKey, name);
}

// Builds the survey's column window from the container's well-wide data plus this survey's
// interpretation zones. It registers the window in columnWindowMap and wires the signals between
// the window, the frame and the stretch and shift actions.
void CorevantisFrame::CreateColumnWindow(int surveyKey)
{
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  // The column window keeps references to the well data; they live in the
  // container, which outlives every column window.
  auto* columnWindow = new ColumnWindow(surveyKey, data.GetPerforationZones(), data.GetZoneTracks(),
                                        data.GetMarkersA(), data.GetMarkersB(), data.GetPipeStringData(),
                                        data.GetComponents(), data.GetInterpretationZones(surveyKey),
                                        currentDepthLogPass, data.GetDirectionalSurveyData());
  columnWindowMap.CreateColumnWindow(surveyKey, columnWindow);

  // The actions are copied into locals so that the lambdas capture the action pointers rather than
  // this. Using each action as the connection's context object ends the connection if that action
  // is destroyed.
  QAction* stretch = stretchPassAct;
  QAction* shift = shiftPassAct;
  connect(columnWindow, &ColumnWindow::DepthStretchCompleted_Signal, stretch, [stretch] { stretch->setChecked(false); });
  connect(columnWindow, &ColumnWindow::DepthShiftCompleted_Signal, shift, [shift] { shift->setChecked(false); });
  connect(columnWindow, &ColumnWindow::ApplyShift_Signal, this, &CorevantisFrame::OnApplyShift);
  connect(columnWindow, &ColumnWindow::ApplyStretch_Signal, this, &CorevantisFrame::OnApplyStretch);
  connect(columnWindow, &ColumnWindow::ShowUserDataViewProperties_Signal, this,
          &CorevantisFrame::OnUserDataViewProperties);
  // A signal-to-signal connection: every column window re-emits the frame's separator change.
  connect(this, &CorevantisFrame::SeparatorChange_Signal, columnWindow, &ColumnWindow::SeparatorChange_Signal);
  // What the project file keeps of the window marks the project as a data write does.
  connect(columnWindow, &ColumnWindow::SavedStateChanged_Signal, this, &CorevantisFrame::OnDataContainerWrite);
}

// Connects the window's signals to frame slots and puts its scroll area into the central layout.
// It then adds the survey to the selector and makes it current. Without a registered window for
// the key, nothing at all is done.
void CorevantisFrame::SetupNewSurvey(int surveyKey, QString const& name)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return;
  connect(columnWindow, &ColumnWindow::UpdateStatusBar_Signal, this, &CorevantisFrame::OnUpdateStatusBar);
  connect(columnWindow, &ColumnWindow::SelectionEnd_Signal, this, &CorevantisFrame::OnSelectionEnd);
  connect(columnWindow, &ColumnWindow::HorizontalZoomEnd_Signal, this, &CorevantisFrame::OnHorizontalZoomEnd);
  connect(columnWindow, &ColumnWindow::UpdateAllDepthIntervals_Signal, this,
          &CorevantisFrame::OnUpdateAllDepthIntervals);
  // The survey key is fixed when the connection is made. The column window is the context object,
  // so the connection ends with it, and Qt::DirectConnection runs the lambda at once in the
  // emitting thread. The three-argument overload it calls always adds the channel as a depth
  // channel.
  connect(
      columnWindow, &ColumnWindow::DataChannelDroppedOnUserDataView_Signal, columnWindow,
      [this, surveyKey](QString const& viewName, DataChannelIdentifier const& channel) {
        AddDataChannelToUserDataView(viewName, channel, surveyKey);
      },
      Qt::DirectConnection);
  connect(columnWindow, &ColumnWindow::UpdateUndoRedoStatus_Signal, this, &CorevantisFrame::UpdateUndoRedoStatus);

  columnWindow->AddAddScrollAreaToLayout(centralLayout);
  // A new column window stays out of sight until its survey is selected.
  columnWindow->hide();
  surveyComboBox->AddSurvey(name, surveyKey);
  surveyComboBox->SetCurrentSurvey(surveyKey);
  SetSurveyToolbarsEnabled(true);
}

DataBrowser* CorevantisFrame::GetDataBrowser() const
{
  return dataBrowser.data();
}

// Creates the data browser and restores its saved geometry only when that geometry is valid. The
// browser is shown only when the geometry is valid and it was shown before, so without stored
// geometry it stays hidden even if dataBrowserShown is set.
void CorevantisFrame::SetupDataBrowser()
{
  dataBrowser = new DataBrowser(this, tr("Data Browser"), *this);
  connect(dataBrowser, &DataBrowser::DeleteSurvey_Signal, this, &CorevantisFrame::OnSurveyDeleted);
  // The new browser starts with the frame's present busy count.
  dataBrowser->SetBusyCount(GetBusyCount());
  if (dataBrowserGeometry.isValid())
  {
    dataBrowser->setGeometry(dataBrowserGeometry);
    if (dataBrowserShown)
      dataBrowser->show();
  }
}

// Removes the survey's window and every window dependency on the survey before the container
// deletes the survey's data. The dependency identifier carries only the survey key, with an empty
// hash and index -1.
void CorevantisFrame::OnSurveyDeleted(int survey_key)
{
  RunGuarded("void CorevantisFrame::OnSurveyDeleted(int)", [&] {
    columnWindowMap.DeleteColumnWindow(survey_key);
    columnWindowMap.DeleteDependencies(DataChannelIdentifier(survey_key, QString(), -1));
    dataContainerWrapper.GetWriteAccess(false).DeleteSurvey(survey_key);
    // currentColumnWindow is cleared only when the deleted survey was the selected one, since its
    // window was destroyed above.
    if (GetCurrentSurveyKey() == survey_key)
      currentColumnWindow = nullptr;
    // DeleteSurvey returns how many surveys remain in the selector; zero means none is left to
    // select.
    if (surveyComboBox->DeleteSurvey(survey_key) == 0)
    {
      SetSurveyToolbarsEnabled(false);
      // Nothing is selected any more: the pass list goes with the survey.
      logPassComboBox->ClearLogPassComboBox();
      currentDepthLogPass.reset();
      passesToolBar->setEnabled(false);
      UpdateMfcMenuBar();
    }
  });
}

// Renaming to the same name returns without taking write access and leaves the selector untouched.
// Otherwise the selector shows the name the container actually stored, which is also the return
// value.
QString CorevantisFrame::RenameSurvey(int surveyKey, QString const& name)
{
  const QString current = dataContainerWrapper.GetReadAccess().GetSurveyName(surveyKey);
  if (current == name)
    return current;
  const QString stored = dataContainerWrapper.GetWriteAccess(false).RenameSurvey(surveyKey, name);
  surveyComboBox->RenameSurvey(surveyKey, stored);
  return stored;
}

// Window dependencies on the pass are dropped before the container deletes the pass. The pass list
// is rebuilt only when the pass belongs to the survey on screen.
void CorevantisFrame::DeleteLogPass(LogPassIdentifier const& pass)
{
  columnWindowMap.DeleteDependencies(DataChannelIdentifier(pass, -1));
  dataContainerWrapper.GetWriteAccess(false).DeleteLogPass(pass);
  if (dataBrowser)
  {
    dataBrowser->UpdateAllUserViewTrees();
    dataBrowser->CheckImageDataViewDependency(pass);
  }
  if (GetCurrentSurveyKey() == pass.surveyKey)
    UpdatePassComboBox();
  UpdateMfcMenuBar();
}

// UpdatePassComboBox is called so that the list entry's pen color and the toolbar's check states
// reflect the new properties.
void CorevantisFrame::SetLogPassProperties(LogPassIdentifier const& pass, LogPassProperties const& properties)
{
  dataContainerWrapper.GetWriteAccess(false).SetLogPassProperties(pass, properties);
  UpdatePassComboBox();
  if (currentColumnWindow)
    currentColumnWindow->RedrawAllViewWidgets();
}

// Read-modify-write of the pass properties, so only the highlighted flag changes and the rest is
// kept.
void CorevantisFrame::OnHighLightPassToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::OnHighLightPassToggled(bool)", [&] {
    const std::optional<LogPassIdentifier> pass = GetCurrentLogPassIdentifier();
    if (!pass)
      return;
    LogPassProperties properties = dataContainerWrapper.GetReadAccess().GetLogPassProperties(*pass);
    properties.highlighted = checked;
    dataContainerWrapper.GetWriteAccess(false).SetLogPassProperties(*pass, properties);
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}

// Same as the highlight toggle, but for the hidden flag.
void CorevantisFrame::OnHidePassToggled(bool checked)
{
  RunGuarded("void CorevantisFrame::OnHidePassToggled(bool)", [&] {
    const std::optional<LogPassIdentifier> pass = GetCurrentLogPassIdentifier();
    if (!pass)
      return;
    LogPassProperties properties = dataContainerWrapper.GetReadAccess().GetLogPassProperties(*pass);
    properties.hidden = checked;
    dataContainerWrapper.GetWriteAccess(false).SetLogPassProperties(*pass, properties);
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}

// Every survey's window is told, not just the visible one.
void CorevantisFrame::OnUpdateAllDepthIntervals()
{
  RunGuarded("void CorevantisFrame::OnUpdateAllDepthIntervals()", [&] {
    for (int key : dataContainerWrapper.GetReadAccess().GetAllSurveyKeys())
    {
      QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(key);
      if (columnWindow)
        columnWindow->OnVisibleWidgetsChanged();
    }
  });
}

// Every survey's column window emits its own deviation-view signal. Only std::out_of_range is
// caught, so any other exception leaves the loop.
void CorevantisFrame::UpdateAllDeviationDataViews()
{
  for (int key : dataContainerWrapper.GetReadAccess().GetAllSurveyKeys())
  {
    try
    {
      QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(key);
      if (columnWindow)
        emit columnWindow->UpdateDeviationDataView_Signal();
    }
    catch (std::out_of_range const&)
    {
      // A survey whose column window is gone is skipped.
    }
  }
}

void CorevantisFrame::DeleteColumnWindow(int surveyKey)
{
  columnWindowMap.DeleteColumnWindow(surveyKey);
}

void CorevantisFrame::DeleteDependencies(DataChannelIdentifier const& channel)
{
  columnWindowMap.DeleteDependencies(channel);
}
