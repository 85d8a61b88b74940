#pragma once

#include "model/TreeItemData.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>

class DataBrowserTree;
class DataChannelIdentifier;
class Depth;

// The item flags a node of the given kind carries besides selectable and
// enabled: surveys, user views, image views and storage channels are editable;
// pass and storage channels can be dragged; "Data Storage" and user views take
// drops.
Qt::ItemFlags TreeItemFlags(TreeItemType type);
// The node kinds that may be dropped on a node of the given kind: pass channels
// on "Data Storage"; pass, storage and user-view channels on a user view;
// nothing elsewhere.
QList<TreeItemType> TreeItemAcceptedDropTypes(TreeItemType type);

// A node of the project tree. It knows its kind (also its Qt item type), the
// kinds that may be dropped on it, the tree that owns it, and the record that
// names the survey, pass, channel or view it stands for: column 0, user role,
// the list [type, survey key, hash, index].
//
// Commands reach a node only through the virtual operations below; the node
// kinds carry them out through the main window's data facade.
class BaseTreeWidgetItem : public QTreeWidgetItem
{
public:
  // Appends the node to `parent` with Qt item type `type`; `tree` is not owned.
  BaseTreeWidgetItem(QTreeWidgetItem* parent, TreeItemType type, QList<TreeItemType> acceptedDropTypes,
                     DataBrowserTree* tree);
  ~BaseTreeWidgetItem() override;

  // What the node does with an accepted drop.
  virtual void DropAction(TreeItemData const& dropped) = 0;
  // Removes the node's data through the main window; the tree deletes the
  // node afterwards. Nothing here.
  virtual void DeleteItem();
  // The bit set of the node's context-menu entries; 0 here.
  virtual int GetMenuFlags();
  virtual void OnProperties();
  // The storage key of the channel the maths dialog created, or -1.
  virtual int OnMath();
  virtual void OnFilter(Depth const& filterLength);
  virtual void OnDifferentiate();
  virtual void OnExport();

  TreeItemType GetType() const { return nodeType; }
  // True when nodes of `type` may be dropped on this node.
  bool AcceptDrop(TreeItemType type) const;

  // This node's record.
  TreeItemData GetTreeItemData() const;
  // The record of any node; type TREE_ITEM_NONE for a node without one.
  static TreeItemData GetTreeItemData(QTreeWidgetItem const* item);
  static TreeItemData ParseTreeItemQVariantList(QList<QVariant> const& list);
  // The record of the last cell of an item-model drag payload.
  static TreeItemData InterpretTreeItemDropData(QByteArray const& payload);

  // Write the record through the node's virtual setData, so a node that
  // overrides setData sees the write.
  void SetTreeItemData(TreeItemType type, int surveyKey, QString const& hash, int index);
  void SetTreeItemData(TreeItemType type, DataChannelIdentifier const& identifier);
  void SetTreeItemData(TreeItemData const& data);
  static void SetTreeItemData(QTreeWidgetItem* item, TreeItemType type, int surveyKey, QString const& hash,
                              int index);
  static void SetTreeItemData(QTreeWidgetItem* item, TreeItemData const& data);

protected:
  DataBrowserTree* tree;

private:
  TreeItemType nodeType;
  QList<TreeItemType> acceptedDropTypes;
};

// The bits of a node's context-menu entries (GetMenuFlags), one per entry.
enum TreeItemMenuFlag : int
{
  MENU_PROPERTIES = 0x001,
  MENU_MATH = 0x002,
  MENU_NEW_USER_VIEW = 0x004,
  MENU_FILTER = 0x008,
  MENU_RENAME = 0x010,
  MENU_DIFFERENTIATE = 0x020,
  MENU_EXPORT = 0x040,
  MENU_NEW_IMAGE_VIEW = 0x080,
  MENU_ADD_TO = 0x100,
  MENU_DELETE = 0x200,
};
