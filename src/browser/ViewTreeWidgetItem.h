#pragma once

#include "browser/BaseTreeWidgetItem.h"

#include <QString>

class DataFacade;
class LogPassIdentifier;

// A user data view under "User Views"; the view's name sits in the hash field
// of its record. Channels dropped on it join the view's track.
class UserViewTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  UserViewTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, QString const& viewName,
                         int surveyKey);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  // Opens the view's properties dialog (name, pens, area fills).
  void OnProperties() override;
  // The edit role asks the main window to rename the view; the node takes
  // the name actually given when the main window reports it (Rename).
  void setData(int column, int role, QVariant const& value) override;
  void Rename(QString const& name);

private:
  DataFacade& frame;
};

// A channel shown in a user view; "Delete" takes it out of the view only.
class UserViewDataChannelTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  UserViewDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                    DataChannelIdentifier const& channel, QString const& text);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;

private:
  DataFacade& frame;
  QTreeWidgetItem* viewItem;
};

// An image view under "Image Views", with its array mnemonic as only child.
class ImageViewTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  ImageViewTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, QString const& viewName,
                          LogPassIdentifier const& pass, QString const& arrayMnemonic);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  void setData(int column, int role, QVariant const& value) override;
  void Rename(QString const& name);
  // The imaged pass, kept by the mnemonic child.
  LogPassIdentifier GetLogPassIdentifier() const;

private:
  DataFacade& frame;
};

// The array mnemonic an image view draws; no menu.
class ImageViewMnemItem : public BaseTreeWidgetItem
{
public:
  ImageViewMnemItem(QTreeWidgetItem* parent, DataBrowserTree* tree, LogPassIdentifier const& pass,
                    QString const& arrayMnemonic);
  void DropAction(TreeItemData const& dropped) override;
};
