/*
 * Tests BaseTreeWidgetItem through TestItem, a subclass that records drops and counts edits. The
 * tests check, for each node kind, the type, the flags and which kinds the node accepts as drops.
 * They check the record stored as a four-element list under Qt::UserRole and the static accessors,
 * which return TREE_ITEM_NONE for plain or null items. They also check that the base commands do
 * nothing, and they decode the bytes a QTreeWidget drag carries, where the last record dragged
 * wins.
 */
#include "browser/BaseTreeWidgetItem.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"

#include <QMimeData>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A node kind for the tests: records drops and, like the survey node, reacts
// to edits only and hands every other role through unchanged.
class TestItem : public BaseTreeWidgetItem
{
public:
  // The flags and the accepted drop kinds both come from the same per-type helpers, so each kind
  // is built as the browser would build it.
  TestItem(QTreeWidgetItem* parent, TreeItemType type)
      : BaseTreeWidgetItem(parent, type, TreeItemAcceptedDropTypes(type), nullptr)
  {
    setFlags(TreeItemFlags(type));
  }

  void DropAction(TreeItemData const& dropped) override { drops.push_back(dropped); }

  // Only edits are counted and shown with a "*" suffix. Every other role, including the UserRole
  // record, goes to QTreeWidgetItem unchanged, so a record write can be told apart from a rename.
  void setData(int column, int role, QVariant const& value) override
  {
    if (role == Qt::EditRole)
    {
      ++edits;
      QTreeWidgetItem::setData(column, Qt::DisplayRole, value.toString() + "*");
      return;
    }
    QTreeWidgetItem::setData(column, role, value);
  }

  std::vector<TreeItemData> drops;
  int edits = 0;
};

// Qt's standard format that QAbstractItemModel::mimeData uses to encode item data for drags.
const QString MIME_TYPE = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Builds the bytes a drag of these items would carry, or empty bytes if the model gives no mime
// data. The unique_ptr frees the QMimeData the model creates.
QByteArray DragPayload(QTreeWidget& tree, QList<QTreeWidgetItem*> const& items)
{
  QModelIndexList indexes;
  for (QTreeWidgetItem* item : items)
    indexes << tree.indexFromItem(item);
  std::unique_ptr<QMimeData> mime(tree.model()->mimeData(indexes));
  return mime ? mime->data(MIME_TYPE) : QByteArray();
}

// Expected flags beyond selectable and enabled, and the kinds the node accepts as drops.
struct KindCase
{
  TreeItemType type;
  Qt::ItemFlags furtherFlags;
  QList<TreeItemType> accepts;
};

}  // namespace

TEST(TreeItem, EveryKindKeepsItsTypeFlagsAndDropTargets)
{
  const Qt::ItemFlags none;
  const std::vector<KindCase> cases = {
      {SURVEY_ITEM, Qt::ItemIsEditable, {}},
      {LOG_PASS_SECTION_ITEM, none, {}},
      {TIME_LOG_ITEM, none, {}},
      {DEPTH_LOG_PASS_ITEM, none, {}},
      {TIME_LOG_DATA_CHANNEL_ITEM, none, {}},
      {LOG_PASS_DATA_CHANNEL_ITEM, Qt::ItemIsDragEnabled, {}},
      {STORAGE_SECTION_ITEM, Qt::ItemIsDropEnabled, {LOG_PASS_DATA_CHANNEL_ITEM}},
      {VIEWS_SECTION_ITEM, none, {}},
      {IMAGE_VIEWS_SECTION_ITEM, none, {}},
      {USER_VIEWS_SECTION_ITEM, none, {}},
      {USER_VIEW_ITEM,
       Qt::ItemIsEditable | Qt::ItemIsDropEnabled,
       {LOG_PASS_DATA_CHANNEL_ITEM, STORAGE_DATA_CHANNEL_ITEM, USER_VIEW_DATA_CHANNEL_ITEM}},
      {IMAGE_VIEW_ITEM, Qt::ItemIsEditable, {}},
      {IMAGE_VIEW_MNEM_ITEM, none, {}},
      {USER_VIEW_DATA_CHANNEL_ITEM, none, {}},
      {STORAGE_DATA_CHANNEL_ITEM, Qt::ItemIsEditable | Qt::ItemIsDragEnabled, {}},
  };
  // Every kind in the table is offered as a drop to every kind, so a kind must refuse all kinds
  // that are not in its list.
  const QList<TreeItemType> allKinds = [&] {
    QList<TreeItemType> kinds;
    for (KindCase const& c : cases)
      kinds << c.type;
    return kinds;
  }();

  QTreeWidget tree;
  for (KindCase const& c : cases)
  {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto* item = new TestItem(tree.invisibleRootItem(), c.type);
    item->SetTreeItemData(c.type, 3, QStringLiteral("hash"), 7);

    EXPECT_EQ(item->type(), static_cast<int>(c.type));
    EXPECT_EQ(item->GetType(), c.type);
    EXPECT_EQ(BaseTreeWidgetItem::GetTreeItemData(item).type, c.type);
    // Flags must match exactly, so no kind may carry any flag beyond its listed ones.
    EXPECT_EQ(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | c.furtherFlags);
    for (TreeItemType dropped : allKinds)
      EXPECT_EQ(item->AcceptDrop(dropped), c.accepts.contains(dropped)) << static_cast<int>(dropped);
  }
  // Every item hangs under the invisible root, so all of them become top-level items.
  EXPECT_EQ(tree.topLevelItemCount(), static_cast<int>(cases.size()));
}

TEST(TreeItem, RecordIsTheFourElementListUnderTheUserRole)
{
  QTreeWidget tree;
  auto* parent = new QTreeWidgetItem(tree.invisibleRootItem());
  auto* item = new TestItem(parent, STORAGE_DATA_CHANNEL_ITEM);
  EXPECT_EQ(item->parent(), parent);

  item->SetTreeItemData(STORAGE_DATA_CHANNEL_ITEM, DataChannelIdentifier(2, "DATA_STORAGE_IDENTIFIER", 5));
  // The layout is the kind as an integer, then an integer, a string and the channel index.
  const QList<QVariant> stored = item->data(0, Qt::UserRole).toList();
  ASSERT_EQ(stored.size(), 4);
  EXPECT_EQ(stored.at(0).toInt(), 1015);
  EXPECT_EQ(stored.at(1).toInt(), 2);
  EXPECT_EQ(stored.at(2).toString(), QStringLiteral("DATA_STORAGE_IDENTIFIER"));
  EXPECT_EQ(stored.at(3).toInt(), 5);

  TreeItemData record{USER_VIEW_ITEM, DataChannelIdentifier(4, "View", 0)};
  // The static setter gives the same result as the member form and can be read back whole.
  BaseTreeWidgetItem::SetTreeItemData(item, record);
  const TreeItemData read = item->GetTreeItemData();
  EXPECT_EQ(read.type, USER_VIEW_ITEM);
  EXPECT_EQ(read.identifier, record.identifier);

  // A plain node carries no record.
  EXPECT_EQ(BaseTreeWidgetItem::GetTreeItemData(parent).type, TREE_ITEM_NONE);
  EXPECT_EQ(BaseTreeWidgetItem::GetTreeItemData(nullptr).type, TREE_ITEM_NONE);
}

TEST(TreeItem, WritingTheRecordGoesThroughSetDataAndKeepsTheText)
{
  QTreeWidget tree;
  auto* survey = new TestItem(tree.invisibleRootItem(), SURVEY_ITEM);
  survey->setText(0, QStringLiteral("Survey 1"));

  // The text is unchanged and the edit count stays 0, which shows the record write did not go
  // through the edit role.
  BaseTreeWidgetItem::SetTreeItemData(survey, SURVEY_ITEM, 1, QString(), -1);
  EXPECT_EQ(survey->text(0), QStringLiteral("Survey 1"));
  EXPECT_EQ(survey->edits, 0);
  EXPECT_EQ(survey->GetTreeItemData().identifier, DataChannelIdentifier(1, QString(), -1));

  // A real edit is counted and does not disturb the stored record.
  survey->setData(0, Qt::EditRole, QStringLiteral("Renamed"));
  EXPECT_EQ(survey->edits, 1);
  EXPECT_EQ(survey->GetTreeItemData().type, SURVEY_ITEM);
}

TEST(TreeItem, BaseCommandsDoNothing)
{
  QTreeWidget tree;
  TestItem* item = new TestItem(tree.invisibleRootItem(), DEPTH_LOG_PASS_ITEM);
  BaseTreeWidgetItem* base = item;
  // The base item offers no menu entries, OnMath returns -1, and the other commands leave the item
  // in the tree.
  EXPECT_EQ(base->GetMenuFlags(), 0);
  EXPECT_EQ(base->OnMath(), -1);
  base->DeleteItem();
  base->OnProperties();
  base->OnFilter(Depth(1.0));
  base->OnDifferentiate();
  base->OnExport();
  EXPECT_EQ(tree.topLevelItemCount(), 1);

  // Calling DropAction through the base pointer dispatches to the TestItem override.
  base->DropAction(TreeItemData{LOG_PASS_DATA_CHANNEL_ITEM, DataChannelIdentifier(0, "h", 1)});
  ASSERT_EQ(item->drops.size(), 1u);
  EXPECT_EQ(item->drops.front().identifier.channelIndex, 1);
}

TEST(TreeItem, DragPayloadsDecodeToTheLastRecord)
{
  QTreeWidget tree;
  auto* first = new TestItem(tree.invisibleRootItem(), LOG_PASS_DATA_CHANNEL_ITEM);
  first->setText(0, QStringLiteral("ACAPL"));
  first->setToolTip(0, QStringLiteral("tip"));
  first->SetTreeItemData(LOG_PASS_DATA_CHANNEL_ITEM, 0, QStringLiteral("passhash"), 17);
  auto* second = new TestItem(tree.invisibleRootItem(), STORAGE_DATA_CHANNEL_ITEM);
  second->SetTreeItemData(STORAGE_DATA_CHANNEL_ITEM, 1, QStringLiteral("DATA_STORAGE_IDENTIFIER"), 4);
  auto* plain = new QTreeWidgetItem(tree.invisibleRootItem());
  plain->setText(0, QStringLiteral("Project Data"));
  auto* shortList = new QTreeWidgetItem(tree.invisibleRootItem());
  // A UserRole list with only three elements must decode as no record.
  shortList->setData(0, Qt::UserRole, QList<QVariant>{1006, 0, QStringLiteral("h")});

  struct Case
  {
    const char* name;
    QList<QTreeWidgetItem*> dragged;
    TreeItemType type;
    DataChannelIdentifier identifier;
  };
  const std::vector<Case> cases = {
      {"one pass channel", {first}, LOG_PASS_DATA_CHANNEL_ITEM, DataChannelIdentifier(0, "passhash", 17)},
      {"two records give the second",
       {first, second},
       STORAGE_DATA_CHANNEL_ITEM,
       DataChannelIdentifier(1, "DATA_STORAGE_IDENTIFIER", 4)},
      {"a plain node", {plain}, TREE_ITEM_NONE, DataChannelIdentifier()},
      {"a three-element list", {shortList}, TREE_ITEM_NONE, DataChannelIdentifier()},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    const QByteArray payload = DragPayload(tree, c.dragged);
    // Even plain nodes give a non-empty payload, because the model also encodes their display
    // data.
    ASSERT_FALSE(payload.isEmpty());
    const TreeItemData decoded = BaseTreeWidgetItem::InterpretTreeItemDropData(payload);
    EXPECT_EQ(decoded.type, c.type);
    EXPECT_EQ(decoded.identifier, c.identifier);
  }

  // Empty and half-cut payloads decode to TREE_ITEM_NONE instead of a partial record.
  EXPECT_EQ(BaseTreeWidgetItem::InterpretTreeItemDropData(QByteArray()).type, TREE_ITEM_NONE);
  const QByteArray whole = DragPayload(tree, {first});
  EXPECT_EQ(BaseTreeWidgetItem::InterpretTreeItemDropData(whole.left(whole.size() / 2)).type, TREE_ITEM_NONE);

  // A decoded drag is accepted only where the target's kind takes it.
  const TreeItemData dragged = BaseTreeWidgetItem::InterpretTreeItemDropData(DragPayload(tree, {first}));
  // Items built without a parent still apply their kind's drop rules. A storage section takes pass
  // channels but not storage channels.
  TestItem storage(nullptr, STORAGE_SECTION_ITEM);
  TestItem view(nullptr, USER_VIEW_ITEM);
  TestItem channel(nullptr, LOG_PASS_DATA_CHANNEL_ITEM);
  EXPECT_TRUE(storage.AcceptDrop(dragged.type));
  EXPECT_TRUE(view.AcceptDrop(dragged.type));
  EXPECT_FALSE(channel.AcceptDrop(dragged.type));
  EXPECT_FALSE(storage.AcceptDrop(STORAGE_DATA_CHANNEL_ITEM));
}
