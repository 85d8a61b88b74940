/*
 * Decides, for each node kind, which item flags a project-tree node gets and which dropped kinds
 * it takes. It also gives the base node its no-op command defaults and the record it carries. The
 * record lives in column 0 under Qt::UserRole as the four-value list [type, survey key, hash,
 * index]. Every SetTreeItemData overload leads to the static item version that writes this list,
 * and GetTreeItemData reads it back through the shared parser. Derived nodes override the virtual
 * commands; the base versions do nothing, offer no menu entries and report no maths result.
 */
#include "browser/BaseTreeWidgetItem.h"

#include "model/DataChannelIdentifier.h"

Qt::ItemFlags TreeItemFlags(TreeItemType type)
{
  // Every kind is selectable and enabled; the switch only adds to these.
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  switch (type)
  {
  case SURVEY_ITEM:
  case IMAGE_VIEW_ITEM:
    flags |= Qt::ItemIsEditable;
    break;
  case LOG_PASS_DATA_CHANNEL_ITEM:
    flags |= Qt::ItemIsDragEnabled;
    break;
  case STORAGE_SECTION_ITEM:
    flags |= Qt::ItemIsDropEnabled;
    break;
  case USER_VIEW_ITEM:
    flags |= Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    break;
  case STORAGE_DATA_CHANNEL_ITEM:
    flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    break;
  // Any kind not listed above, user-view channels included, gets no extra flags.
  default:
    break;
  }
  return flags;
}

QList<TreeItemType> TreeItemAcceptedDropTypes(TreeItemType type)
{
  switch (type)
  {
  case STORAGE_SECTION_ITEM:
    return {LOG_PASS_DATA_CHANNEL_ITEM};
  case USER_VIEW_ITEM:
    return {LOG_PASS_DATA_CHANNEL_ITEM, STORAGE_DATA_CHANNEL_ITEM, USER_VIEW_DATA_CHANNEL_ITEM};
  default:
    return {};
  }
}

BaseTreeWidgetItem::BaseTreeWidgetItem(QTreeWidgetItem* parent, TreeItemType type,
                                       QList<TreeItemType> acceptedDropTypes, DataBrowserTree* tree)
    : QTreeWidgetItem(parent, static_cast<int>(type)), tree(tree), nodeType(type),
      acceptedDropTypes(std::move(acceptedDropTypes))
{
}

BaseTreeWidgetItem::~BaseTreeWidgetItem() = default;

void BaseTreeWidgetItem::DeleteItem() {}

int BaseTreeWidgetItem::GetMenuFlags()
{
  return 0;
}

void BaseTreeWidgetItem::OnProperties() {}

int BaseTreeWidgetItem::OnMath()
{
  return -1;
}

void BaseTreeWidgetItem::OnFilter(Depth const&) {}
void BaseTreeWidgetItem::OnDifferentiate() {}
void BaseTreeWidgetItem::OnExport() {}

bool BaseTreeWidgetItem::AcceptDrop(TreeItemType type) const
{
  // A node built with an empty list accepts no drops at all.
  return acceptedDropTypes.contains(type);
}

TreeItemData BaseTreeWidgetItem::GetTreeItemData() const
{
  return GetTreeItemData(this);
}

TreeItemData BaseTreeWidgetItem::GetTreeItemData(QTreeWidgetItem const* item)
{
  // A null item gives a default record instead of being dereferenced.
  if (item == nullptr)
    return TreeItemData{};
  return ParseTreeItemQVariantList(item->data(0, Qt::UserRole).toList());
}

TreeItemData BaseTreeWidgetItem::ParseTreeItemQVariantList(QList<QVariant> const& list)
{
  // The leading :: picks the free function of the same name; an unqualified call would resolve to
  // this static member and call itself.
  return ::ParseTreeItemQVariantList(list);
}

TreeItemData BaseTreeWidgetItem::InterpretTreeItemDropData(QByteArray const& payload)
{
  // The leading :: picks the free function, as in ParseTreeItemQVariantList.
  return ::InterpretTreeItemDropData(payload);
}

void BaseTreeWidgetItem::SetTreeItemData(TreeItemType type, int surveyKey, QString const& hash, int index)
{
  SetTreeItemData(this, type, surveyKey, hash, index);
}

void BaseTreeWidgetItem::SetTreeItemData(TreeItemType type, DataChannelIdentifier const& identifier)
{
  // A channel identifier is flattened into the survey key and hash of its pass plus the channel
  // index.
  SetTreeItemData(this, type, identifier.logPassIdentifier.surveyKey, identifier.logPassIdentifier.hash,
                  identifier.channelIndex);
}

void BaseTreeWidgetItem::SetTreeItemData(TreeItemData const& data)
{
  SetTreeItemData(this, data);
}

void BaseTreeWidgetItem::SetTreeItemData(QTreeWidgetItem* item, TreeItemType type, int surveyKey,
                                         QString const& hash, int index)
{
  if (item == nullptr)
    return;
  // The order type, survey key, hash, index is the one the parser reads back; the type is stored
  // as a plain int.
  const QList<QVariant> list{static_cast<int>(type), surveyKey, hash, index};
  item->setData(0, Qt::UserRole, list);
}

void BaseTreeWidgetItem::SetTreeItemData(QTreeWidgetItem* item, TreeItemData const& data)
{
  SetTreeItemData(item, data.type, data.identifier.logPassIdentifier.surveyKey,
                  data.identifier.logPassIdentifier.hash, data.identifier.channelIndex);
}
