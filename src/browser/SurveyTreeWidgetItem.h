#pragma once

#include "browser/BaseTreeWidgetItem.h"

#include <QObject>
#include <QString>

class DataFacade;

// The survey node: the survey's name, renamed in place and deleted from the
// tree. Deleting emits DeleteSurvey_Signal, which reaches the main window
// (through the tree and the browser window) before the tree drops the node.
class SurveyTreeWidgetItem : public QObject, public BaseTreeWidgetItem
{
  Q_OBJECT

public:
  SurveyTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, QString const& surveyName,
                       int surveyKey);

  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  // The edit role renames the survey through the main window and shows the
  // name it stored; every other role is stored as given.
  void setData(int column, int role, QVariant const& value) override;

signals:
  void DeleteSurvey_Signal(int surveyKey);

private:
  DataFacade& frame;
};

// "Log Data": the survey's passes and time logs.
class LogPassSectionTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  LogPassSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, QString const& text, int surveyKey);
  void DropAction(TreeItemData const& dropped) override;
};

// "Data Storage": the survey's storage channels. A depth-pass channel dropped
// on it, of any survey, is copied into this survey's storage.
class StorageSectionTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  StorageSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                               QString const& text, int surveyKey);
  void DropAction(TreeItemData const& dropped) override;

private:
  DataFacade& frame;
};

// "Views": "User Views" and "Image Views".
class ViewsSectionTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  ViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, QString const& text, int surveyKey);
  void DropAction(TreeItemData const& dropped) override;
};

// "User Views": offers "New UserView".
class UserViewsSectionTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  UserViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, QString const& text,
                                 int surveyKey);
  void DropAction(TreeItemData const& dropped) override;
  int GetMenuFlags() override;
};

// "Image Views": offers "New ImageView".
class ImageViewsSectionTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  ImageViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, QString const& text,
                                  int surveyKey);
  void DropAction(TreeItemData const& dropped) override;
  int GetMenuFlags() override;
};
