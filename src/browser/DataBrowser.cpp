/*
 * Wraps a DataBrowserTree in a window of its own and hands each upkeep call straight to the tree.
 * The constructor places the tree in a central widget and wires two signals. A survey selection
 * emitted by this window reaches the tree's OnNewSurveySelected, and the tree's request to delete
 * a survey is re-emitted as this window's DeleteSurvey_Signal. Sizing happens once, on the first
 * call that finds a real screen size; after that the sized flag blocks any further resize.
 */
#include "browser/DataBrowser.h"

#include "browser/DataBrowserTree.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"

#include <QHBoxLayout>

DataBrowser::DataBrowser(QWidget* parent, QString const& title, DataFacade& facade) : QMainWindow(parent)
{
  // This first attempt does nothing while the screen size is still unknown. The owner must call
  // SizeToScreenIfUnsized again later, or the window never gets its proportional size.
  SizeToScreenIfUnsized();
  layout = new QHBoxLayout;
  auto* central = new QWidget;
  central->setLayout(layout);
  setCentralWidget(central);
  tree = new DataBrowserTree(this, facade);
  layout->addWidget(tree);
  setWindowTitle(title);
  connect(this, &DataBrowser::SurveySelected_Signal, tree, &DataBrowserTree::OnNewSurveySelected);
  // A signal-to-signal connection: the request passes through unchanged, so listeners connect to
  // the browser rather than to the tree.
  connect(tree, &DataBrowserTree::DeleteSurvey_Signal, this, &DataBrowser::DeleteSurvey_Signal);
}

DataBrowser::~DataBrowser() = default;

void DataBrowser::SizeToScreenIfUnsized()
{
  if (sized)
    return;
  // Before the main window has been shown the available screen size is not
  // known yet (-1 x -1); sizing now would make a sliver of the window.
  const QSize screen = Corevantis::available_screen_size_pixels;
  if (screen.width() <= 0 || screen.height() <= 0)
    return;
  // The window takes 0.3 of the available width and 0.7 of the height. For example, a 1920 x 1080
  // screen gives 576 x 756 pixels.
  Corevantis::SetWindowSize(this, 0.3f, 0.7f);
  sized = true;
}

void DataBrowser::SetBusyCount(int busyCount)
{
  // Only relays the count; any value above zero makes the tree disable itself.
  tree->SetBusyCount(busyCount);
}

void DataBrowser::NewSurveySelected(int surveyKey)
{
  emit SurveySelected_Signal(surveyKey);
}

void DataBrowser::AddSurvey(QString const& name, int surveyKey)
{
  tree->AddSurvey(name, surveyKey);
}

void DataBrowser::AddDepthLogPass(DepthLogPass const* pass, int surveyKey)
{
  tree->AddDepthLogPass(pass, surveyKey);
}

void DataBrowser::AddTimeLog(TimeLog const* log, int surveyKey)
{
  tree->AddTimeLog(log, surveyKey);
}

void DataBrowser::AddStorageDataChannel(int storageKey, int surveyKey)
{
  tree->AddStorageDataChannel(storageKey, surveyKey);
}

void DataBrowser::AddUserDataViews(UserDataView const* view, int surveyKey)
{
  tree->AddUserDataViews(view, surveyKey);
}

void DataBrowser::AddImageDataView(ImageDataView const* view, LogPassIdentifier const& pass,
                                   QString const& arrayMnemonic)
{
  tree->AddImageDataView(view, pass, arrayMnemonic);
}

void DataBrowser::AddChannelToUserDataViews(int surveyKey, QString const& viewName,
                                            DataChannelIdentifier const& channel)
{
  tree->AddChannelToUserDataViews(surveyKey, viewName, channel);
}

void DataBrowser::UpdateAllUserViewTrees()
{
  tree->UpdateAllUserViewTrees();
}

void DataBrowser::RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  tree->RenameUserDataView(surveyKey, oldName, newName);
}

void DataBrowser::RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  tree->RenameImageDataView(surveyKey, oldName, newName);
}

void DataBrowser::CheckImageDataViewDependency(LogPassIdentifier const& pass)
{
  tree->CheckImageDataViewDependency(pass);
}
