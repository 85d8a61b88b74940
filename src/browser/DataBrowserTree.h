#pragma once

#include "model/TreeItemData.h"

#include <QString>
#include <QTreeWidget>

#include <functional>
#include <vector>

class BaseTreeWidgetItem;
class DataChannelIdentifier;
class DataFacade;
class DepthLogPass;
class ImageDataView;
class ImageViewTreeWidgetItem;
class LogPassIdentifier;
class QMenu;
class SurveyTreeWidgetItem;
class TimeLog;
class UserDataView;
class UserViewTreeWidgetItem;

// The project tree of the data browser: every survey with its log passes and
// time logs and their channels, its storage channels, and the user and image
// views of its column window.
//
// The tree is a view of the data and of the column windows, never their
// owner: the main window tells it, through the browser window, what was added,
// renamed or removed, and the tree reads what it shows through the data
// facade. The user's commands (context menu, Delete key, rename in place, drag
// and drop) act through the nodes' virtual operations or the facade; an error
// they raise is shown to the user and leaves the tree as it was.
//
// While a background job runs (busy count above 0) the tree is disabled: it
// takes no mouse, menu or drop, while the upkeep operations still reach it.
class DataBrowserTree : public QTreeWidget
{
  Q_OBJECT

public:
  using Predicate = std::function<bool(TreeItemType, DataChannelIdentifier const&)>;

  DataBrowserTree(QWidget* parent, DataFacade& facade);
  ~DataBrowserTree() override;

  QTreeWidgetItem* GetProjectItem() const { return projectItem; }

  // --- upkeep, called through the browser window ---
  void AddSurvey(QString const& name, int surveyKey);
  void AddDepthLogPass(DepthLogPass const* pass, int surveyKey);
  void AddTimeLog(TimeLog const* log, int surveyKey);
  void AddStorageDataChannel(int storageKey, int surveyKey);
  // Brings the survey's "Data Storage" children in line with its storage keys:
  // nodes of removed channels go, existing ones keep their place, new ones are
  // appended in key-list order.
  void UpdateDataStorageTree(int surveyKey);
  void UpdateDataStorageTree(int surveyKey, QTreeWidgetItem* storageSection);
  void AddUserDataViews(UserDataView const* view, int surveyKey);
  void AddChannelToUserDataViews(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel);
  void UpdateAllUserViewTrees();
  void UpdateUserViewItem(int surveyKey, QString const& viewName, std::vector<DataChannelIdentifier> const& channels);
  void UpdateUserViewItem(QTreeWidgetItem* viewItem, std::vector<DataChannelIdentifier> channels);
  void AddImageDataView(ImageDataView const* view, LogPassIdentifier const& pass, QString const& arrayMnemonic);
  // Removes the image-view nodes built on the pass.
  void CheckImageDataViewDependency(LogPassIdentifier const& pass);
  void RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName);
  void RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName);
  // Disables the tree while the main window's busy count is above 0.
  void SetBusyCount(int busyCount);

  // --- searches; null or empty when nothing matches ---
  // Breadth first below `start` ("Project Data" when null), start excluded.
  QTreeWidgetItem* BreadthFirstSearch(Predicate const& predicate, QTreeWidgetItem* start) const;
  std::vector<QTreeWidgetItem*> BreadthFirstSearch_FindAll(Predicate const& predicate, QTreeWidgetItem* start) const;
  // Depth first, pre-order, below "Project Data".
  std::vector<QTreeWidgetItem*> FindAllItemsOfType(TreeItemType const& type) const;
  SurveyTreeWidgetItem* FindSurvey(int surveyKey) const;
  QTreeWidgetItem* FindLogPassSectionItem(int surveyKey) const;
  QTreeWidgetItem* FindDataStorageSectionItem(int surveyKey) const;
  QTreeWidgetItem* FindUserViewSection(int surveyKey, QTreeWidgetItem* start) const;
  QTreeWidgetItem* FindImageViewSection(int surveyKey, QTreeWidgetItem* start) const;
  UserViewTreeWidgetItem* FindUserViewItem(int surveyKey, QString const& viewName) const;
  ImageViewTreeWidgetItem* FindImageViewItem(int surveyKey, QString const& viewName) const;

  // Builds the "Add To..." submenu of the survey's user views into `menu`;
  // nothing when the survey has none.
  void GenerateAddToDataviewMenu(QMenu& menu, int surveyKey);

signals:
  void DeleteSurvey_Signal(int surveyKey);

public slots:
  void OnNewSurveySelected(int surveyKey);
  void ShowContextMenu(QPoint const& position);
  void OnAddToDataview();
  void OnAddNewUserView();
  void OnAddNewImageView();
  void OnFilterDataChannel();
  void OnDifferentiateDataChannel();
  void OnMathOperation();
  void OnRename();
  void OnExport();
  void OnDeleteCurrentItem();
  void OnProperties();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Drags copy only: a move would let Qt remove the dragged node.
  Qt::DropActions supportedDropActions() const override;
  void startDrag(Qt::DropActions supportedActions) override;

private:
  // The first view node of that kind and name of the survey, searched from
  // `section` (the whole tree when null).
  QTreeWidgetItem* FindViewItem(TreeItemType type, int surveyKey, QString const& viewName,
                                QTreeWidgetItem* section) const;
  BaseTreeWidgetItem* CurrentNode() const;
  // The display name of a channel, or a null string when the facade no longer
  // finds it.
  QString ChannelName(DataChannelIdentifier const& channel) const;
  // Adds the channel to the user view through the main window and, when the
  // track took it, a node below the view.
  void AddChannelToUserView(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel);
  bool IsDarkColorScheme() const;

  DataFacade& frame;
  QTreeWidgetItem* projectItem = nullptr;
};
