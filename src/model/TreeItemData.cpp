/*
 * Reads tree-node records back from the user-role list that a node stores and from the byte stream
 * that Qt's item models write for a drag.
 */
#include "model/TreeItemData.h"

#include <QDataStream>
#include <QMap>

TreeItemData ParseTreeItemQVariantList(QList<QVariant> const& list)
{
  TreeItemData result;
  if (list.size() < 4)
    return result;
  result.type = static_cast<TreeItemType>(list.at(0).toInt());
  // QVariant::toInt gives 0 for an element that holds no number.
  result.identifier = DataChannelIdentifier(list.at(1).toInt(), list.at(2).toString(), list.at(3).toInt());
  return result;
}

TreeItemData InterpretTreeItemDropData(QByteArray const& payload)
{
  TreeItemData result;
  QDataStream stream(payload);
  while (!stream.atEnd())
  {
    qint32 row = 0;
    qint32 column = 0;
    QMap<int, QVariant> roles;
    // Each cell is written as its row, its column and its role map, in this order. Every cell read
    // replaces the result, so the last one counts.
    stream >> row >> column >> roles;
    if (stream.status() != QDataStream::Ok)
    {
      // A truncated record contributes an empty role map and ends the walk.
      result = ParseTreeItemQVariantList({});
      break;
    }
    result = ParseTreeItemQVariantList(roles.value(Qt::UserRole).toList());
  }
  return result;
}
