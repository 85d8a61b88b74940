// The project tree's commands: context menu, Delete key, rename in place,
// new views, "Add To...", the channel tools, export, and drag and drop.
#include "browser/BaseTreeWidgetItem.h"
#include "browser/ChannelCommands.h"
#include "browser/DataBrowserTree.h"
#include "browser/DataFacade.h"
#include "display/views/UserDataView.h"
#include "model/core/Depth.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/SlotExceptionGuard.h"
#include "viewconfig/ImageCreationDialog.h"

#include <QAction>
#include <QDebug>
#include <QDropEvent>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>


namespace {

// The standard item-model drag format, which QTreeWidget's own drag produces. Every drag handler
// accepts only this format and decodes it through BaseTreeWidgetItem::InterpretTreeItemDropData.
const QString ItemModelMimeType = QStringLiteral("application/x-qabstractitemmodeldatalist");

// One context-menu entry; the menu shows the entries of a node's bits in this
// order. "Add To..." is a submenu built from the survey's user views.
struct MenuEntry
{
  // A MENU_ flag; the entry is shown when the node's GetMenuFlags has this bit set.
  int bit;
  const char* text;
  // Icon resources for light and dark palettes; some entries use the same file for both.
  const char* lightIcon;
  const char* darkIcon;
  // The tree slot the action triggers. It is null only for "Add To...", which is built as a
  // submenu instead.
  void (DataBrowserTree::*slot)();
};

// Array order is menu order: an entry appears wherever it sits here, whatever the numeric value of
// its bit.
const MenuEntry MenuEntries[] = {
    {MENU_NEW_USER_VIEW, "New UserView", ":/Icons/DataBrowser/New User View.svg",
     ":/Icons/DataBrowser/New User View.svg", &DataBrowserTree::OnAddNewUserView},
    {MENU_NEW_IMAGE_VIEW, "New ImageView", ":/Icons/DataBrowser/New Image View.svg",
     ":/Icons/DataBrowser/New Image View.svg", &DataBrowserTree::OnAddNewImageView},
    {MENU_ADD_TO, "Add To...", ":/Icons/DataBrowser/AddChannelToDataview.svg",
     ":/Icons/DataBrowser/DarkTheme/AddChannelToDataview.svg", nullptr},
    {MENU_MATH, "Math Operation", ":/Icons/DataBrowser/Math.svg", ":/Icons/DataBrowser/DarkTheme/Math.svg",
     &DataBrowserTree::OnMathOperation},
    {MENU_FILTER, "Filter Datachannel", ":/Icons/DataBrowser/Smooth Curve.svg", ":/Icons/DataBrowser/Smooth Curve.svg",
     &DataBrowserTree::OnFilterDataChannel},
    {MENU_DIFFERENTIATE, "Differentiate", ":/Icons/DataBrowser/Derivative.svg",
     ":/Icons/DataBrowser/DarkTheme/Derivative.svg", &DataBrowserTree::OnDifferentiateDataChannel},
    {MENU_RENAME, "Rename", ":/Icons/DataBrowser/Rename.svg", ":/Icons/DataBrowser/DarkTheme/Rename.svg",
     &DataBrowserTree::OnRename},
    {MENU_EXPORT, "Export", ":/Icons/DataBrowser/Export.svg", ":/Icons/DataBrowser/DarkTheme/Export.svg",
     &DataBrowserTree::OnExport},
    {MENU_DELETE, "Delete", ":/Icons/DataBrowser/DeleteTrash.svg", ":/Icons/DataBrowser/DeleteTrash.svg",
     &DataBrowserTree::OnDeleteCurrentItem},
    {MENU_PROPERTIES, "Properties", ":/Icons/Settings.svg", ":/Icons/Settings.svg", &DataBrowserTree::OnProperties},
};

// Whether a node kind's entry can be used: every entry except the properties
// of an image view, which has nothing to show.
bool IsEntryEnabled(TreeItemType type, int bit)
{
  return !(bit == MENU_PROPERTIES && type == IMAGE_VIEW_ITEM);
}

}  // namespace

BaseTreeWidgetItem* DataBrowserTree::CurrentNode() const
{
  // Null when nothing is current or the current item is a plain QTreeWidgetItem such as "Project
  // Data"; every command checks for this first.
  return dynamic_cast<BaseTreeWidgetItem*>(currentItem());
}

bool DataBrowserTree::IsDarkColorScheme() const
{
  const QPalette palette = this->palette();
  // The scheme counts as dark when the palette's window background is darker than its text. The
  // menus use this to pick icons that stay visible.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void DataBrowserTree::ShowContextMenu(QPoint const& position)
{
  // A right-click makes the node current, because the triggered slots act on CurrentNode rather
  // than on the clicked position.
  auto* node = dynamic_cast<BaseTreeWidgetItem*>(itemAt(position));
  if (node == nullptr)
    return;
  setCurrentItem(node);
  const int flags = node->GetMenuFlags();
  // A node with no flags gets no menu at all.
  if (flags == 0)
    return;
  const bool dark = IsDarkColorScheme();
  QMenu menu;
  for (MenuEntry const& entry : MenuEntries)
  {
    if ((flags & entry.bit) == 0)
      continue;
    if (entry.bit == MENU_ADD_TO)
    {
      // The submenu is keyed by the node's survey; a survey without user views adds nothing.
      GenerateAddToDataviewMenu(menu, node->GetTreeItemData().identifier.logPassIdentifier.surveyKey);
      continue;
    }
    QAction* action = menu.addAction(QIcon(QString::fromUtf8(dark ? entry.darkIcon : entry.lightIcon)),
                                     QString::fromUtf8(entry.text));
    // Disabled entries are still listed, greyed out.
    action->setEnabled(IsEntryEnabled(node->GetType(), entry.bit));
    if (entry.slot != nullptr)
      connect(action, &QAction::triggered, this, entry.slot);
  }
  // The menu can still be empty, for example when "Add To..." is the only flag and the survey has
  // no views.
  if (!menu.isEmpty())
    menu.exec(viewport()->mapToGlobal(position));
}

void DataBrowserTree::GenerateAddToDataviewMenu(QMenu& menu, int surveyKey)
{
  QList<UserDataView*> views;
  try
  {
    // A survey whose views the facade cannot list simply gets no submenu.
    views = frame.GetUserViews(surveyKey);
  }
  catch (std::exception const&)
  {
    return;
  }
  if (views.isEmpty())
    return;
  const bool dark = IsDarkColorScheme();
  QMenu* submenu = menu.addMenu(QIcon(dark ? QStringLiteral(":/Icons/DataBrowser/DarkTheme/AddChannelToDataview.svg")
                                           : QStringLiteral(":/Icons/DataBrowser/AddChannelToDataview.svg")),
                                QStringLiteral("Add To..."));
  for (UserDataView const* view : views)
    if (view != nullptr)
      connect(submenu->addAction(view->GetName()), &QAction::triggered, this, &DataBrowserTree::OnAddToDataview);
}

void DataBrowserTree::AddChannelToUserView(int surveyKey, QString const& viewName,
                                           DataChannelIdentifier const& channel)
{
  // The node is added only after the facade reports that the view took the channel, so the tree
  // never shows a channel the view lacks.
  if (frame.AddDataChannelToUserDataView(surveyKey, viewName, channel, true))
    AddChannelToUserDataViews(surveyKey, viewName, channel);
}

void DataBrowserTree::OnAddToDataview()
{
  RunGuarded("void DataBrowserTree::OnAddToDataview()", [&] {
    auto* action = qobject_cast<QAction*>(sender());
    BaseTreeWidgetItem* node = CurrentNode();
    if (action == nullptr || node == nullptr)
      return;
    const TreeItemData data = node->GetTreeItemData();
    // The node's own identifier is the channel to add; its survey key and the chosen view name
    // pick the target.
    AddChannelToUserView(data.identifier.logPassIdentifier.surveyKey, action->text(), data.identifier);
  });
}

void DataBrowserTree::OnAddNewUserView()
{
  RunGuarded("void DataBrowserTree::OnAddNewUserView()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      frame.CreateUserDataView(node->GetTreeItemData().identifier.logPassIdentifier.surveyKey,
                               QStringLiteral("New UserView"));
  });
}

void DataBrowserTree::OnAddNewImageView()
{
  RunGuarded("void DataBrowserTree::OnAddNewImageView()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      CreateImageDataViewFromDialog(frame, node->GetTreeItemData().identifier.logPassIdentifier.surveyKey, this);
  });
}

void DataBrowserTree::OnMathOperation()
{
  RunGuarded("void DataBrowserTree::OnMathOperation()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      node->OnMath();
  });
}

void DataBrowserTree::OnFilterDataChannel()
{
  RunGuarded("void DataBrowserTree::OnFilterDataChannel()", [&] {
    BaseTreeWidgetItem* node = CurrentNode();
    if (node == nullptr)
      return;
    // The length is asked first; Cancel gives an empty optional and the node's filter never runs.
    if (const std::optional<Depth> length = ChannelCommands::AskFilterLength(this))
      node->OnFilter(*length);
  });
}

void DataBrowserTree::OnDifferentiateDataChannel()
{
  RunGuarded("void DataBrowserTree::OnDifferentiateDataChannel()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      node->OnDifferentiate();
  });
}

void DataBrowserTree::OnRename()
{
  BaseTreeWidgetItem* node = CurrentNode();
  // Only nodes flagged editable open the in-place editor; any other node is left as it is.
  if (node != nullptr && (node->flags() & Qt::ItemIsEditable))
    editItem(node, 0);
}

void DataBrowserTree::OnExport()
{
  RunGuarded("void DataBrowserTree::OnExport()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      node->OnExport();
  });
}

void DataBrowserTree::OnProperties()
{
  RunGuarded("void DataBrowserTree::OnProperties()", [&] {
    if (BaseTreeWidgetItem* node = CurrentNode())
      node->OnProperties();
  });
}

void DataBrowserTree::OnDeleteCurrentItem()
{
  BaseTreeWidgetItem* node = CurrentNode();
  // The Delete key is checked against the same Delete bit as the menu, so it does nothing on a
  // node without that entry.
  if (node == nullptr || (node->GetMenuFlags() & MENU_DELETE) == 0)
    return;
  bool removed = false;
  RunGuarded("void DataBrowserTree::OnDeleteCurrentItem()", [&] {
    node->DeleteItem();
    removed = true;
  });
  // A node whose data could not be removed stays. The main window's upkeep
  // during DeleteItem never drops the node itself, but make sure it is still
  // in the tree before deleting it.
  if (!removed)
    return;
  // A node no longer below "Project Data" is left alone rather than freed.
  for (QTreeWidgetItem* item = node; item != nullptr; item = item->parent())
    if (item == projectItem)
    {
      delete node;
      return;
    }
}

void DataBrowserTree::keyPressEvent(QKeyEvent* event)
{
  // Delete is consumed here and never reaches QTreeWidget's own handling; every other key does.
  if (event->key() == Qt::Key_Delete)
  {
    OnDeleteCurrentItem();
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

// --- drag and drop ---

Qt::DropActions DataBrowserTree::supportedDropActions() const
{
  return Qt::CopyAction;
}

void DataBrowserTree::startDrag(Qt::DropActions)
{
  // Whatever actions the view offers, the drag always starts as copy only.
  QTreeWidget::startDrag(Qt::CopyAction);
}

void DataBrowserTree::dragEnterEvent(QDragEnterEvent* event)
{
  // The drag is rejected on entry when the tree is disabled, the data is not an item drag, or the
  // source cannot copy. Qt then sends no move or drop events for that drag.
  if (!isEnabled() || !event->mimeData()->hasFormat(ItemModelMimeType) ||
      (event->possibleActions() & Qt::CopyAction) == 0)
  {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void DataBrowserTree::dragMoveEvent(QDragMoveEvent* event)
{
  if (!isEnabled() || !event->mimeData()->hasFormat(ItemModelMimeType))
  {
    event->ignore();
    return;
  }
  // The dragged data is decoded on every move, so each hovered node can decide by the dragged
  // node's type.
  const TreeItemData dragged = BaseTreeWidgetItem::InterpretTreeItemDropData(event->mimeData()->data(ItemModelMimeType));
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  if (item == nullptr)
  {
    event->ignore();
    return;
  }
  auto* node = dynamic_cast<BaseTreeWidgetItem*>(item);
  if (node == nullptr)
  {
    qDebug() << "Dynamic cast failed";
    return;
  }
  // The node's AcceptDrop and the item's drop flag must both allow it before the cursor shows a
  // copy.
  if (node->AcceptDrop(dragged.type) && (node->flags() & Qt::ItemIsDropEnabled))
  {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  }
  else
  {
    event->ignore();
  }
}

void DataBrowserTree::dropEvent(QDropEvent* event)
{
  if (!isEnabled() || !event->mimeData()->hasFormat(ItemModelMimeType))
  {
    event->ignore();
    return;
  }
  const TreeItemData dropped = BaseTreeWidgetItem::InterpretTreeItemDropData(event->mimeData()->data(ItemModelMimeType));
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  // Releasing over a node that refuses drops retargets the drop to its parent, so a drop on a
  // child counts as a drop on the enclosing node.
  if (item != nullptr && !(item->flags() & Qt::ItemIsDropEnabled))
    item = item->parent();
  if (item == nullptr)
  {
    event->ignore();
    return;
  }
  // Copy only: a move would have Qt's drag remove the source node.
  event->setDropAction(Qt::CopyAction);
  // The event is accepted before the node checks AcceptDrop, so a refused drop is still consumed
  // as a copy and changes nothing.
  event->accept();
  auto* node = dynamic_cast<BaseTreeWidgetItem*>(item);
  if (node != nullptr && node->AcceptDrop(dropped.type) && (node->flags() & Qt::ItemIsDropEnabled))
    RunGuarded("virtual void DataBrowserTree::dropEvent(QDropEvent*)", [&] { node->DropAction(dropped); });
  // What the standard handling does after a drop it has nothing to insert for.
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
}
