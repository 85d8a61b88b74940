#include "browser/DataBrowser.h"

#include "app/CorevantisFrame.h"

DataBrowser::DataBrowser(CorevantisFrame* parent, QString const& title, CorevantisFrame& facade)
    : QMainWindow(parent), facade_(facade)
{
  setWindowTitle(title);
  hide();
}

DataBrowser::~DataBrowser() = default;

void DataBrowser::NewSurveySelected(int surveyKey)
{
  emit SurveySelected_Signal(surveyKey);
}

void DataBrowser::AddSurvey(QString const&, int) {}
void DataBrowser::AddDepthLogPass(DepthLogPass const*, int) {}
void DataBrowser::AddTimeLog(TimeLog const*, int) {}
void DataBrowser::AddStorageDataChannel(int, int) {}
void DataBrowser::AddUserDataViews(UserDataView const*, int) {}
void DataBrowser::AddImageDataView(ImageDataView const*, LogPassIdentifier const&, QString const&) {}
void DataBrowser::AddChannelToUserDataViews(int, QString const&, DataChannelIdentifier const&) {}
void DataBrowser::UpdateAllUserViewTrees() {}
void DataBrowser::RenameUserDataView(int, QString const&, QString const&) {}
void DataBrowser::RenameImageDataView(int, QString const&, QString const&) {}
void DataBrowser::CheckImageDataViewDependency(LogPassIdentifier const&) {}
