// Lifecycle of the main window: construction, geometry, closing, destruction
// and the clearing of the whole project.
#include "app/CorevantisFrame.h"

#include "app/BusyInputFilter.h"
#include "app/RecentFiles.h"
#include "app/LogPassComboBox.h"
#include "app/SurveyComboBox.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

CorevantisFrame::CorevantisFrame() : QMainWindow(nullptr)
{
  // Created first and kept until the end of the destructor, because RaiseBusy, LowerBusy and
  // GetBusyCount dereference it without a check.
  busyInputFilter = std::make_unique<BusyInputFilter>(this);

  CreateActions();
  CreateMenus();
  CreateToolBars();
  WireProjectCommands();

  statusBar()->showMessage(tr("Ready"));

  centralLayout = new QHBoxLayout;
  auto* central = new QWidget;
  central->setLayout(centralLayout);
  setCentralWidget(central);

  passesToolBar->setEnabled(false);
  setObjectName(QStringLiteral("MainWindow"));
  SetSurveyToolbarsEnabled(false);

  SetCorevantisTitle(false);
  InitialWindowResize();
  // No data browser exists yet here, so ClearAll has no browser geometry or visibility to
  // remember.
  ClearAll();
  UpdateMfcMenuBar();
  passesToolBar->setEnabled(false);
  SetupDataBrowser();
  projectFilePath.clear();
  SetCorevantisTitle(false);

  if (SettingsSingleton::Instance()->GetAutomaticCheckForUpdates())
    CheckForNewVersion();

  // Each request for write access to the container reaches OnDataContainerWrite.
  connect(&dataContainerWrapper, &DataContainerWrapper::DataContainerWriteAccessRequested_Signal, this,
          &CorevantisFrame::OnDataContainerWrite);
}

CorevantisFrame::~CorevantisFrame()
{
  // A running save completes; a running load's result is dropped.
  WaitForProjectThreads();
  SettingsSingleton::Instance()->SetFrameGeometry(saveGeometry());
  SettingsSingleton::Instance()->SetIsMaximized(isMaximized());
  // Deleting through data() does nothing when the QPointer has already gone null because the
  // window was destroyed elsewhere.
  delete wellTrajectory3DWindow.data();
  delete verticalSectionWindow.data();
  // The column windows read the container's well data; they go before it.
  columnWindowMap.Clear();
  // The application-wide filter is removed here, before any member or the widget base is
  // destroyed.
  busyInputFilter.reset();
}

void CorevantisFrame::InitialWindowResize()
{
  SettingsSingleton const& settings = *SettingsSingleton::Instance();
  const QByteArray geometry = settings.GetFrameGeometry();
  // With no stored geometry the window takes 70% of the available screen, e.g. 1920x1040 available
  // gives 1344x728.
  if (geometry.isEmpty())
  {
    // screen() can be null before the window is shown, so the primary screen stands in.
    QScreen const* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
    {
      const QSize available = screen->availableSize();
      resize(static_cast<int>(std::lround(available.width() * 0.7)),
             static_cast<int>(std::lround(available.height() * 0.7)));
    }
  }
  else
  {
    restoreGeometry(geometry);
  }
  if (settings.GetIsMaximized())
    showMaximized();
}

void CorevantisFrame::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  // The screen under the window's top-left corner sets the shared DPI and screen size; when that
  // corner lies on no screen, the previous values stay.
  QScreen* screen = QGuiApplication::screenAt(mapToGlobal(QPoint(0, 0)));
  if (screen == nullptr)
    return;
  Corevantis::DPI_X = screen->logicalDotsPerInchX();
  Corevantis::DPI_Y = screen->logicalDotsPerInchY();
  Corevantis::available_screen_size_pixels = screen->availableSize();
}

void CorevantisFrame::closeEvent(QCloseEvent* event)
{
  // Unsaved work goes only when the user says so.
  if (!ConfirmUnsavedChanges())
  {
    event->ignore();
    return;
  }
  // Ends the event loop with code 0 even if other top-level windows are still open.
  QCoreApplication::exit(0);
  QMainWindow::closeEvent(event);
}

void CorevantisFrame::changeEvent(QEvent* event)
{
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange)
  {
    // Palette or theme events can arrive before CreateActions has made the actions; the icons are
    // refreshed only once they exist.
    if (depthUnitAct != nullptr)
      SetActionIcons();
  }
}

void CorevantisFrame::OnClose()
{
  close();
}

void CorevantisFrame::ClearAll()
{
  if (surveySelector)
    surveySelector->ClearSurveyComboBox();
  if (logPassSelector)
    logPassSelector->ClearLogPassComboBox();
  // Column windows go before the container is emptied, since they read its data.
  columnWindowMap.Clear();
  SetSurveyToolbarsEnabled(false);
  dataContainerWrapper.GetWriteAccess(false).ClearAll();
  delete verticalSectionWindow.data();
  delete wellTrajectory3DWindow.data();
  // The next browser takes this one's place and visibility.
  if (dataBrowser)
  {
    dataBrowserGeometry = dataBrowser->geometry();
    dataBrowserShown = dataBrowser->isVisible();
  }
  delete dataBrowser.data();
}

void CorevantisFrame::RaiseBusy()
{
  busyInputFilter->Raise();
  // The data browser gets the new count pushed to it after every change.
  if (dataBrowser)
    dataBrowser->SetBusyCount(GetBusyCount());
}

void CorevantisFrame::LowerBusy()
{
  // An unmatched Lower leaves the count at 0, so the browser then receives 0.
  busyInputFilter->Lower();
  if (dataBrowser)
    dataBrowser->SetBusyCount(GetBusyCount());
}

int CorevantisFrame::GetBusyCount() const
{
  return busyInputFilter->GetBusyCount();
}

void CorevantisFrame::SetSurveyToolbarsEnabled(bool enabled)
{
  // The passes toolbar is not in this set; the constructor disables it separately. The null checks
  // allow a call before the toolbars exist.
  for (QToolBar* toolBar : {zoomToolBar, surveyToolBar, interpretationToolBar, screensToolBar})
    if (toolBar != nullptr)
      toolBar->setEnabled(enabled);
  if (setDisplayIntervalAct != nullptr)
    setDisplayIntervalAct->setEnabled(enabled);
}
