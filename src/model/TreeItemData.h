#pragma once

#include "model/DataChannelIdentifier.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

// Kinds of the project tree's nodes; each value is also the node's Qt item type.
enum TreeItemType : int
{
  TREE_ITEM_NONE = 0,
  SURVEY_ITEM = 1001,
  LOG_PASS_SECTION_ITEM = 1002,
  TIME_LOG_ITEM = 1003,
  DEPTH_LOG_PASS_ITEM = 1004,
  TIME_LOG_DATA_CHANNEL_ITEM = 1005,
  LOG_PASS_DATA_CHANNEL_ITEM = 1006,
  STORAGE_SECTION_ITEM = 1007,
  VIEWS_SECTION_ITEM = 1008,
  IMAGE_VIEWS_SECTION_ITEM = 1009,
  USER_VIEWS_SECTION_ITEM = 1010,
  USER_VIEW_ITEM = 1011,
  IMAGE_VIEW_ITEM = 1012,
  IMAGE_VIEW_MNEM_ITEM = 1013,
  USER_VIEW_DATA_CHANNEL_ITEM = 1014,
  STORAGE_DATA_CHANNEL_ITEM = 1015,
};

// What a project-tree node stands for: its kind and the survey, pass, channel or
// view it names. A node keeps it in column 0 under Qt's user role as the list
// [type, survey key, hash, index].
struct TreeItemData
{
  TreeItemType type = TREE_ITEM_NONE;
  DataChannelIdentifier identifier;
};

// The record of a stored list; a list of fewer than four elements (a plain node,
// a drag from another item view) gives type TREE_ITEM_NONE, which no drop target
// takes.
TreeItemData ParseTreeItemQVariantList(QList<QVariant> const& list);
// The record of the last cell of an item-model drag payload
// ("application/x-qabstractitemmodeldatalist"); type TREE_ITEM_NONE for an
// empty or damaged payload.
TreeItemData InterpretTreeItemDropData(QByteArray const& payload);
