#pragma once

#include "browser/BaseTreeWidgetItem.h"

#include <QString>

class DataFacade;
class HeaderRow;
class LogPassIdentifier;

// A depth log pass under "Log Data": its file name, tool tip the full path.
// "Export" writes it as LAS 2.0 or XLSX on a worker thread; "Delete" removes
// it from the data.
class LogPassTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  LogPassTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, QString const& filePath,
                        LogPassIdentifier const& pass);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  void OnExport() override;
  void OnProperties() override;

private:
  DataFacade& frame;
};

// A time log under "Log Data".
class TimeLogTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  TimeLogTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, QString const& filePath,
                        LogPassIdentifier const& log);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  void OnProperties() override;

private:
  DataFacade& frame;
};

// A channel of a depth pass: its curve mnemonic, tool tip the curve's
// description; can be dragged onto "Data Storage" and user views.
class LogPassDataChannelTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  LogPassDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                   LogPassIdentifier const& pass, int channelIndex, HeaderRow const& curveRow);
  void DropAction(TreeItemData const& dropped) override;
  int GetMenuFlags() override;
  void OnProperties() override;
  int OnMath() override;
  void OnFilter(Depth const& filterLength) override;
  void OnDifferentiate() override;

private:
  DataFacade& frame;
};

// A channel of a time log; cannot be dragged.
class TimeLogDataChannelTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  TimeLogDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                   LogPassIdentifier const& log, int channelIndex, HeaderRow const& curveRow);
  void DropAction(TreeItemData const& dropped) override;
  int GetMenuFlags() override;
  void OnProperties() override;

private:
  DataFacade& frame;
};

// A storage channel under "Data Storage": its name, renamed in place, deleted
// from the storage, dragged onto user views.
class StorageDataChannelTreeWidgetItem : public BaseTreeWidgetItem
{
public:
  StorageDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame, int surveyKey,
                                   int storageKey);
  void DropAction(TreeItemData const& dropped) override;
  void DeleteItem() override;
  int GetMenuFlags() override;
  void OnProperties() override;
  int OnMath() override;
  void OnFilter(Depth const& filterLength) override;
  void OnDifferentiate() override;
  // The edit role renames the channel through the main window and shows the
  // name the storage gave it; every other role is stored as given.
  void setData(int column, int role, QVariant const& value) override;

private:
  DataFacade& frame;
};
