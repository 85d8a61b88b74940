// The tree's entries that open the channel tools and the view dialogs: each
// reaches its dialog from the context menu, and what the dialog stores shows
// up in the tree.
#include "BrowserTestSupport.h"

#include <QDialog>
#include <QInputDialog>

#include <gtest/gtest.h>

namespace {

using cxtest::BrowserTest;
using cxtest::ModalScript;

// Drives the tree's context-menu entries on a main window holding one loaded well. RunEntry shows
// which dialog each entry opens, and the storage and view nodes show what was stored.
class DataBrowserTools : public BrowserTest
{
protected:
  // Keeps the survey key and the current pass so tests can reach the model directly.
  void LoadWell()
  {
    survey_ = NewSurvey("Survey 1");
    Import({Stage("las/1001178549.las")});
    pass_ = *frame_->GetCurrentLogPassIdentifier();
  }

  // Finds the channel node by its text path under the loaded pass.
  QTreeWidgetItem* Channel(QString const& mnemonic) const
  {
    return Node({"Survey 1", "Log Data", "1001178549.las", mnemonic});
  }
  QTreeWidgetItem* StorageNode() const { return Node({"Survey 1", "Data Storage"}); }

  // Triggers `entry` on `item` and answers the modal dialog it opens with
  // `answer`; gives the dialog's class name (empty when none opened).
  QString RunEntry(QTreeWidgetItem* item, QString const& entry, std::function<void(QDialog*)> answer)
  {
    // Stays empty when the entry opened no modal widget.
    QString shown;
    ModalScript script;
    script.Then([&](QWidget* widget) {
      shown = QString::fromLatin1(widget->metaObject()->className());
      // A modal widget that is not a QDialog, such as a message box, is closed rather than
      // answered.
      if (auto* dialog = qobject_cast<QDialog*>(widget))
        answer(dialog);
      else
        widget->close();
    });
    Menu(item, entry);
    // Gives events posted by the entry's handler a short time to run before the tree is read.
    QTest::qWait(20);
    return shown;
  }

  static void Accept(QDialog* dialog) { dialog->accept(); }
  static void Reject(QDialog* dialog) { dialog->reject(); }

  int survey_ = -1;
  LogPassIdentifier pass_;
};

TEST_F(DataBrowserTools, PropertiesOpenTheDialogOfEachNodeKind)
{
  LoadWell();
  // Puts one copied channel under Data Storage so a storage node exists to open.
  ASSERT_NE(DropNode(Channel("IDGR"), StorageNode()), Qt::IgnoreAction);
  // CreateUserDataView answers with the name it gave the new view.
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");

  struct Case
  {
    QTreeWidgetItem* item;
    const char* dialog;
  };
  // One node per kind, each with the dialog class its Properties entry must open.
  const std::vector<Case> cases{
      {Node({"Survey 1", "Log Data", "1001178549.las"}), "DepthLogPropertiesDlg"},
      {Channel("GSGR"), "DepthDataChannelProperties"},
      {StorageNode()->child(0), "StorageDataChannelProperties"},
      {Node({"Survey 1", "Views", "User Views", "U"}), "UserDataViewProperties"},
  };
  for (Case const& c : cases)
  {
    ASSERT_NE(c.item, nullptr);
    SCOPED_TRACE(c.item->text(0).toStdString());
    EXPECT_EQ(RunEntry(c.item, "Properties", Reject), c.dialog);
  }
  // Cancelled dialogs store nothing.
  EXPECT_EQ(StorageNode()->childCount(), 1);
}

TEST_F(DataBrowserTools, FilterAndDerivativeAddStorageNodes)
{
  LoadWell();
  // Accepting the length prompt without typing filters with the offered initial length.
  EXPECT_EQ(RunEntry(Channel("GSGR"), "Filter Datachannel", Accept), "QInputDialog");
  ASSERT_EQ(StorageNode()->childCount(), 1);
  EXPECT_TRUE(StorageNode()->child(0)->text(0).endsWith("_filtered")) << StorageNode()->child(0)->text(0).toStdString();

  // Differentiate opens no dialog, so no script step is queued.
  Menu(Channel("GSGR"), "Differentiate");
  ASSERT_EQ(StorageNode()->childCount(), 2);

  // Cancelling the length question stores nothing.
  EXPECT_EQ(RunEntry(Channel("GSGR"), "Filter Datachannel", Reject), "QInputDialog");
  EXPECT_EQ(StorageNode()->childCount(), 2);
}

TEST_F(DataBrowserTools, MathOperationOpensTheFormulaDialog)
{
  LoadWell();
  EXPECT_EQ(RunEntry(Channel("GSGR"), "Math Operation", Reject), "MathDialog");
  EXPECT_EQ(StorageNode()->childCount(), 0);
}

TEST_F(DataBrowserTools, NewImageViewAddsTheTrackAndItsNode)
{
  LoadWell();
  // Accepting the creation dialog with its defaults makes a view named New ImageView holding one
  // ACCL track node.
  EXPECT_EQ(RunEntry(Node({"Survey 1", "Views", "Image Views"}), "New ImageView", Accept), "ImageCreationDialog");
  QTreeWidgetItem* view = Node({"Survey 1", "Views", "Image Views", "New ImageView"});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Children(view), QStringList{"ACCL"});

  // Cancel creates nothing.
  EXPECT_EQ(RunEntry(Node({"Survey 1", "Views", "Image Views"}), "New ImageView", Reject), "ImageCreationDialog");
  EXPECT_EQ(Node({"Survey 1", "Views", "Image Views"})->childCount(), 1);
}

}  // namespace
