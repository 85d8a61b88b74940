/*
 * Defines tree nodes for user data views and image views and for their children. Each view node
 * keeps the survey key and the view name, in the hash field, in its record; delete and rename are
 * sent to DataFacade by that key and name. The edit role only asks the facade to rename, and the
 * node's name and record change only when Rename is called. Channel nodes under a user view remove
 * themselves through their parent view. An image view builds its single mnemonic child, which
 * holds the imaged pass and is read back by GetLogPassIdentifier.
 */
#include "browser/ViewTreeWidgetItem.h"

#include "browser/DataBrowserTree.h"
#include "browser/DataFacade.h"
#include "model/BaseDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/Survey.h"
#include "model/core/SlotExceptionGuard.h"
#include "viewconfig/UserDataViewProperties.h"

#include <QIcon>

namespace {

// Uses the record overload that takes an item pointer, so it also works on plain QTreeWidgetItem
// pointers such as a channel node's parent view.
int SurveyKeyOf(QTreeWidgetItem const* item)
{
  return BaseTreeWidgetItem::GetTreeItemData(item).identifier.logPassIdentifier.surveyKey;
}

// The view name kept in the hash field of a view node's record.
QString ViewNameOf(QTreeWidgetItem const* item)
{
  return BaseTreeWidgetItem::GetTreeItemData(item).identifier.logPassIdentifier.hash;
}

// Puts a new name into a view node's record and shows it.
void RenameView(BaseTreeWidgetItem* item, QString const& name)
{
  // The whole record is read, edited and written back, so its other fields stay as they were;
  // ViewNameOf then returns the new name for later deletes and renames.
  TreeItemData data = item->GetTreeItemData();
  data.identifier.logPassIdentifier.hash = name;
  item->SetTreeItemData(data);
  // DisplayRole is passed straight to the base setData by the overrides below, so showing the new
  // name does not start another rename.
  item->setData(0, Qt::DisplayRole, name);
}

}  // namespace

// --- user view ---

UserViewTreeWidgetItem::UserViewTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                               QString const& viewName, int surveyKey)
    : BaseTreeWidgetItem(parent, USER_VIEW_ITEM, TreeItemAcceptedDropTypes(USER_VIEW_ITEM), tree), frame(frame)
{
  // DisplayRole passes through the overridden setData without a rename, so it can be set before
  // the record exists.
  setData(0, Qt::DisplayRole, viewName);
  setIcon(0, QIcon(QStringLiteral(":/Icons/DataBrowser/User View.svg")));
  setFlags(TreeItemFlags(USER_VIEW_ITEM));
  // The view name goes into the hash field with index 0; SurveyKeyOf and ViewNameOf read them
  // back.
  SetTreeItemData(USER_VIEW_ITEM, surveyKey, viewName, 0);
}

void UserViewTreeWidgetItem::DropAction(TreeItemData const& dropped)
{
  const int surveyKey = SurveyKeyOf(this);
  // The view is named here by its shown text, while delete and rename use the record's name;
  // Rename keeps the two equal.
  const QString viewName = text(0);
  // The tree's user-view channel list grows only when the facade reports the channel was added.
  if (frame.AddDataChannelToUserDataView(surveyKey, viewName, dropped.identifier, true) && tree != nullptr)
    tree->AddChannelToUserDataViews(surveyKey, viewName, dropped.identifier);
}

void UserViewTreeWidgetItem::DeleteItem()
{
  frame.DeleteCustomDataView(SurveyKeyOf(this), ViewNameOf(this));
}

void UserViewTreeWidgetItem::OnProperties()
{
  TreeItemData const data = GetTreeItemData();
  // exec blocks until the modal dialog closes, and the dialog is destroyed when this method
  // returns.
  UserDataViewProperties dialog(frame, data.identifier.logPassIdentifier.surveyKey, data.identifier.logPassIdentifier.hash);
  dialog.exec();
}

int UserViewTreeWidgetItem::GetMenuFlags()
{
  return MENU_NEW_USER_VIEW | MENU_RENAME | MENU_DELETE | MENU_PROPERTIES;
}

void UserViewTreeWidgetItem::setData(int column, int role, QVariant const& value)
{
  if (role != Qt::EditRole)
  {
    QTreeWidgetItem::setData(column, role, value);
    return;
  }
  // The main window reports the name it gave through the tree's
  // RenameUserDataView, which calls Rename on this node.
  RunGuarded("void UserViewTreeWidgetItem::setData(int, int, const QVariant&)",
             [&] { frame.RenameUserDataView(SurveyKeyOf(this), ViewNameOf(this), value.toString()); });
}

void UserViewTreeWidgetItem::Rename(QString const& name)
{
  RenameView(this, name);
}

// --- channel of a user view ---

UserViewDataChannelTreeWidgetItem::UserViewDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                                     DataFacade& frame,
                                                                     DataChannelIdentifier const& channel,
                                                                     QString const& text)
    : BaseTreeWidgetItem(parent, USER_VIEW_DATA_CHANNEL_ITEM, {}, tree), frame(frame), viewItem(parent)
{
  setData(0, Qt::DisplayRole, text);
  // Only exceptions derived from std::exception are swallowed here; a failed lookup or an expired
  // channel leaves the node without a tooltip.
  try
  {
    if (const auto locked = frame.GetDataChannel(channel).lock())
      setData(0, Qt::ToolTipRole, locked->GetCurveInfo().description);
  }
  catch (std::exception const&)
  {
  }
  // A storage channel is told apart from a pass channel by its hash matching the survey's storage
  // marker.
  setIcon(0, QIcon(channel.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER
                       ? QStringLiteral(":/Icons/DataBrowser/StorageDataChannel.svg")
                       : QStringLiteral(":/Icons/DataBrowser/LogpassDataChannel.svg")));
  setFlags(TreeItemFlags(USER_VIEW_DATA_CHANNEL_ITEM));
  // Keeps the full channel identifier, which DeleteItem passes back to the facade.
  SetTreeItemData(USER_VIEW_DATA_CHANNEL_ITEM, channel);
}

void UserViewDataChannelTreeWidgetItem::DropAction(TreeItemData const&) {}

void UserViewDataChannelTreeWidgetItem::DeleteItem()
{
  // viewItem is the parent captured at construction; without one there is no view to remove from.
  if (viewItem == nullptr)
    return;
  // The view is named by the parent's shown text, which Rename keeps equal to the name in its
  // record.
  frame.RemoveDataFromUserDataView(SurveyKeyOf(viewItem), viewItem->text(0), GetTreeItemData().identifier);
}

int UserViewDataChannelTreeWidgetItem::GetMenuFlags()
{
  return MENU_DELETE;
}

// --- image view and its array mnemonic ---

ImageViewTreeWidgetItem::ImageViewTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                                 QString const& viewName, LogPassIdentifier const& pass,
                                                 QString const& arrayMnemonic)
    : BaseTreeWidgetItem(parent, IMAGE_VIEW_ITEM, {}, tree), frame(frame)
{
  setData(0, Qt::DisplayRole, viewName);
  setIcon(0, QIcon(QStringLiteral(":/Icons/DataBrowser/Image View.svg")));
  setFlags(TreeItemFlags(IMAGE_VIEW_ITEM));
  // Image views keep the view name in the hash field like user views, so the shared helpers and
  // DeleteCustomDataView serve both kinds.
  SetTreeItemData(IMAGE_VIEW_ITEM, pass.surveyKey, viewName, 0);
  // Created with the node and so always child 0, which GetLogPassIdentifier reads.
  new ImageViewMnemItem(this, tree, pass, arrayMnemonic);
}

void ImageViewTreeWidgetItem::DropAction(TreeItemData const&) {}

void ImageViewTreeWidgetItem::DeleteItem()
{
  frame.DeleteCustomDataView(SurveyKeyOf(this), ViewNameOf(this));
}

int ImageViewTreeWidgetItem::GetMenuFlags()
{
  return MENU_RENAME | MENU_DELETE | MENU_PROPERTIES;
}

void ImageViewTreeWidgetItem::setData(int column, int role, QVariant const& value)
{
  if (role != Qt::EditRole)
  {
    QTreeWidgetItem::setData(column, role, value);
    return;
  }
  // The node's name is left alone here; it changes only through Rename.
  RunGuarded("void ImageViewTreeWidgetItem::setData(int, int, const QVariant&)",
             [&] { frame.RenameImageDataView(SurveyKeyOf(this), ViewNameOf(this), value.toString()); });
}

void ImageViewTreeWidgetItem::Rename(QString const& name)
{
  RenameView(this, name);
}

LogPassIdentifier ImageViewTreeWidgetItem::GetLogPassIdentifier() const
{
  // Reads the mnemonic child's record, whose hash is the pass hash and not the view name.
  return GetTreeItemData(child(0)).identifier.logPassIdentifier;
}

ImageViewMnemItem::ImageViewMnemItem(QTreeWidgetItem* parent, DataBrowserTree* tree, LogPassIdentifier const& pass,
                                     QString const& arrayMnemonic)
    : BaseTreeWidgetItem(parent, IMAGE_VIEW_MNEM_ITEM, {}, tree)
{
  setData(0, Qt::DisplayRole, arrayMnemonic);
  setData(0, Qt::ToolTipRole, arrayMnemonic);
  setIcon(0, QIcon(QStringLiteral(":/Icons/DataBrowser/LogpassDataChannel.svg")));
  setFlags(TreeItemFlags(IMAGE_VIEW_MNEM_ITEM));
  // Stores the pass's survey key and hash, which the parent's GetLogPassIdentifier returns as its
  // pass.
  SetTreeItemData(IMAGE_VIEW_MNEM_ITEM, pass.surveyKey, pass.hash, 0);
}

void ImageViewMnemItem::DropAction(TreeItemData const&) {}
