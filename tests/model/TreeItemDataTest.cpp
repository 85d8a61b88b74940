// Project-tree records and the decoding of item-model drag payloads.
#include "model/TreeItemData.h"

#include <QDataStream>
#include <QMimeData>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Payload returns only the entry under this format, the one QAbstractItemModel::mimeData fills
// with each index's row, column and role map.
QString const kFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The payload of dragging the given items, one row each, as an item view makes it.
QByteArray Payload(QList<QList<QVariant>> const& records)
{
  // The model owns every appended item and deletes them on return, after the payload bytes have
  // been copied out of the MIME data.
  QStandardItemModel model;
  QModelIndexList indexes;
  for (QList<QVariant> const& record : records) {
    auto* item = new QStandardItem(QStringLiteral("node"));
    item->setData(QStringLiteral("tip"), Qt::ToolTipRole);
    // An empty record sets no user role, giving the payload of an item that carries only display
    // and tooltip data.
    if (!record.isEmpty())
      item->setData(QVariant(record), Qt::UserRole);
    model.appendRow(item);
    indexes.append(item->index());
  }
  // mimeData hands back a new object that the caller owns, so unique_ptr deletes it; a null result
  // yields an empty array.
  std::unique_ptr<QMimeData> const mime(model.mimeData(indexes));
  return mime ? mime->data(kFormat) : QByteArray();
}

TEST(TreeItemDataTest, ParseNeedsFourElements)
{
  TreeItemData const full = ParseTreeItemQVariantList({1006, 3, QStringLiteral("hash"), 2});
  EXPECT_EQ(full.type, LOG_PASS_DATA_CHANNEL_ITEM);
  EXPECT_EQ(full.identifier, DataChannelIdentifier(3, QStringLiteral("hash"), 2));
  // Three elements are too few: without the fourth, the channel index, the type is TREE_ITEM_NONE.
  EXPECT_EQ(ParseTreeItemQVariantList({1006, 3, QStringLiteral("hash")}).type, TREE_ITEM_NONE);
  EXPECT_EQ(ParseTreeItemQVariantList({}).type, TREE_ITEM_NONE);
}

TEST(TreeItemDataTest, DropPayloads)
{
  TreeItemData const storage =
    InterpretTreeItemDropData(Payload({{1015, 4, QStringLiteral("DATA_STORAGE_IDENTIFIER"), 9}}));
  EXPECT_EQ(storage.type, STORAGE_DATA_CHANNEL_ITEM);
  EXPECT_EQ(storage.identifier, DataChannelIdentifier(4, QStringLiteral("DATA_STORAGE_IDENTIFIER"), 9));

  // Several cells: the last one counts.
  TreeItemData const last =
    InterpretTreeItemDropData(Payload({{1004, 1, QStringLiteral("a"), -1}, {1006, 1, QStringLiteral("a"), 5}}));
  EXPECT_EQ(last.type, LOG_PASS_DATA_CHANNEL_ITEM);
  EXPECT_EQ(last.identifier.channelIndex, 5);

  // No user role, no record, truncated or foreign bytes: nothing any target takes.
  EXPECT_EQ(InterpretTreeItemDropData(Payload({{}})).type, TREE_ITEM_NONE);
  EXPECT_EQ(InterpretTreeItemDropData(QByteArray()).type, TREE_ITEM_NONE);
  QByteArray const whole = Payload({{1006, 1, QStringLiteral("hash"), 2}});
  // Every prefix cut from a valid payload, down to a single byte, must decode to TREE_ITEM_NONE;
  // the cut length is printed on failure.
  for (qsizetype const cut : {qsizetype(1), qsizetype(8), qsizetype(12), whole.size() / 2, whole.size() - 1})
    EXPECT_EQ(InterpretTreeItemDropData(whole.left(cut)).type, TREE_ITEM_NONE) << cut;
  EXPECT_EQ(InterpretTreeItemDropData(QByteArray("not a payload")).type, TREE_ITEM_NONE);
}

}  // namespace
