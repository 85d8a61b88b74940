#pragma once

#include "app/FrameDataSupport.h"

#include "browser/BaseTreeWidgetItem.h"
#include "browser/DataBrowser.h"
#include "browser/DataBrowserTree.h"
#include "browser/ViewTreeWidgetItem.h"
#include "resources/Resources.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>
#include <vector>

namespace cxtest {

// One entry of a context menu as shown: text and enabled state.
struct ShownEntry
{
  QString text;
  bool enabled = false;
  bool operator==(ShownEntry const& other) const { return text == other.text && enabled == other.enabled; }
};

inline std::ostream& operator<<(std::ostream& out, ShownEntry const& entry)
{
  return out << '"' << entry.text.toStdString() << '"' << (entry.enabled ? "" : " (disabled)");
}

// A main window with the data browser shown; helpers to find nodes, to drag
// nodes onto others and to read or use context menus.
class BrowserTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    RegisterResources();
    FrameDataTest::SetUp();
    Action("&DataBrowser")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_->GetDataBrowser()));
  }

  DataBrowserTree* Tree() const { return frame_->GetDataBrowser()->GetTree(); }

  // The node reached from "Project Data" by the given texts.
  QTreeWidgetItem* Node(QStringList const& path) const
  {
    QTreeWidgetItem* item = Tree()->GetProjectItem();
    for (QString const& text : path)
    {
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; item != nullptr && i < item->childCount() && next == nullptr; ++i)
        if (item->child(i)->text(0) == text)
          next = item->child(i);
      item = next;
    }
    return item;
  }

  static QStringList Children(QTreeWidgetItem const* item)
  {
    QStringList texts;
    for (int i = 0; item != nullptr && i < item->childCount(); ++i)
      texts << item->child(i)->text(0);
    return texts;
  }

  static TreeItemData Record(QTreeWidgetItem const* item) { return BaseTreeWidgetItem::GetTreeItemData(item); }

  // The drag payload the tree makes for the node.
  std::unique_ptr<QMimeData> Payload(QTreeWidgetItem* item) const
  {
    return std::unique_ptr<QMimeData>(Tree()->model()->mimeData({Tree()->indexFromItem(item)}));
  }

  QPoint Where(QTreeWidgetItem* target) const
  {
    Tree()->scrollToItem(target);
    return Tree()->visualItemRect(target).center();
  }

  // Starts a drag over the widget: Qt delivers moves and drops only to the
  // widget that accepted the drag's entry.
  static bool Enter(QWidget* widget, QPoint const& position, QMimeData const* payload)
  {
    QDragEnterEvent enter(position, Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    return enter.isAccepted();
  }

  // Sends a drag move over the target; true when the tree accepted it.
  bool DragOver(QMimeData const* payload, QTreeWidgetItem* target) const
  {
    Enter(Tree()->viewport(), Where(target), payload);
    QDragMoveEvent event(Where(target), Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Tree()->viewport(), &event);
    return event.isAccepted();
  }

  // Drops the payload on the target; returns the event's drop action, or
  // IgnoreAction when the drop was refused.
  Qt::DropAction Drop(QMimeData const* payload, QTreeWidgetItem* target,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
  {
    Enter(Tree()->viewport(), Where(target), payload);
    QDropEvent event(Where(target), Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, modifiers);
    QApplication::sendEvent(Tree()->viewport(), &event);
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
  }

  Qt::DropAction DropNode(QTreeWidgetItem* dragged, QTreeWidgetItem* target) const
  {
    return Drop(Payload(dragged).get(), target);
  }

  // Opens the node's context menu and returns its entries ("Add To..." is the
  // submenu's title); when `trigger` names an entry (or "Add To.../<view>"),
  // that entry is triggered before the menu closes.
  std::vector<ShownEntry> Menu(QTreeWidgetItem* item, QString const& trigger = QString()) const
  {
    std::vector<ShownEntry> entries;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr)
        return;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions())
      {
        entries.push_back({action->text(), action->isEnabled()});
        if (action->menu() != nullptr)
        {
          for (QAction* sub : action->menu()->actions())
            if (action->text() + "/" + sub->text() == trigger)
              chosen = sub;
        }
        else if (action->text() == trigger)
        {
          chosen = action;
        }
      }
      menu->close();
      if (chosen != nullptr)
        chosen->trigger();
    });
    timer.start(0);
    Tree()->ShowContextMenu(Where(item));
    return entries;
  }

  // The survey's key in the tree, read from its node.
  static int KeyOf(QTreeWidgetItem const* item) { return Record(item).identifier.logPassIdentifier.surveyKey; }
};

}  // namespace cxtest
