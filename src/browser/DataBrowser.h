#pragma once

#include <QMainWindow>
#include <QString>

class DataBrowserTree;
class DataChannelIdentifier;
class DataFacade;
class DepthLogPass;
class ImageDataView;
class LogPassIdentifier;
class QHBoxLayout;
class TimeLog;
class UserDataView;

// The data browser: a window of its own, child of the main window, showing the
// project tree and nothing else. The main window keeps the tree in step with
// the data through the operations below, each handed to the tree unchanged;
// the tree's request to delete a survey comes back as DeleteSurvey_Signal.
// Closing the window only hides it.
class DataBrowser : public QMainWindow
{
  Q_OBJECT

public:
  // `parent` is the main window, `facade` the main window's data access that
  // the tree and its nodes call back into.
  DataBrowser(QWidget* parent, QString const& title, DataFacade& facade);
  ~DataBrowser() override;

  DataBrowserTree* GetTree() const { return tree; }

  // Sizes the window to 30 % x 70 % of the available screen when it was built
  // before the screen size was known; afterwards nothing.
  void SizeToScreenIfUnsized();
  // Keeps the tree disabled while a background job runs (count above 0).
  void SetBusyCount(int busyCount);

  // Marks the survey's node as the selected one.
  void NewSurveySelected(int surveyKey);
  void AddSurvey(QString const& name, int surveyKey);
  void AddDepthLogPass(DepthLogPass const* pass, int surveyKey);
  void AddTimeLog(TimeLog const* log, int surveyKey);
  // Storage key first, survey key second.
  void AddStorageDataChannel(int storageKey, int surveyKey);
  void AddUserDataViews(UserDataView const* view, int surveyKey);
  void AddImageDataView(ImageDataView const* view, LogPassIdentifier const& pass, QString const& arrayMnemonic);
  void AddChannelToUserDataViews(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel);
  void UpdateAllUserViewTrees();
  void RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName);
  void RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName);
  void CheckImageDataViewDependency(LogPassIdentifier const& pass);

signals:
  void SurveySelected_Signal(int surveyKey);
  void DeleteSurvey_Signal(int surveyKey);

private:
  QHBoxLayout* layout = nullptr;
  DataBrowserTree* tree = nullptr;
  bool sized = false;
};
