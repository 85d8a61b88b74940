#pragma once

#include <QMainWindow>
#include <QString>

class CorevantisFrame;
class DataChannelIdentifier;
class DepthLogPass;
class ImageDataView;
class LogPassIdentifier;
class TimeLog;
class UserDataView;

// The project-tree window of the main window, shown by "&DataBrowser".
//
// This is the placeholder until the project tree is built: a hidden window
// titled "Data Browser" that accepts every update the main window sends and
// shows nothing yet. Deleting a survey from the tree (DeleteSurvey_Signal)
// comes with the tree.
class DataBrowser : public QMainWindow
{
  Q_OBJECT

public:
  // `parent` is the main window, `facade` the same main window as the data
  // access the tree items call back into.
  DataBrowser(CorevantisFrame* parent, QString const& title, CorevantisFrame& facade);
  ~DataBrowser() override;

  // Marks the survey's node as the selected one.
  void NewSurveySelected(int surveyKey);
  void AddSurvey(QString const& name, int surveyKey);
  void AddDepthLogPass(DepthLogPass const* pass, int surveyKey);
  void AddTimeLog(TimeLog const* log, int surveyKey);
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
  CorevantisFrame& facade_;
};
