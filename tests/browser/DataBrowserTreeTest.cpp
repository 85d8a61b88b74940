// The project tree on a real main window: structure built from loaded files,
// drag and drop, context menus, data storage, user views, renames, deletes and
// the browser window.
#include "BrowserTestSupport.h"

#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/core/Corevantis.h"

#include <QDataStream>
#include <QFont>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using cxtest::BrowserTest;
using cxtest::CloseBox;
using cxtest::ModalScript;
using cxtest::ShownBox;
using cxtest::ShownEntry;


// The tree tests on a full main window. The helpers locate nodes by their text path from the
// survey node down, and act on them through the tree's own slots and key events.
class DataBrowserTree_ : public BrowserTest
{
protected:
  // "Survey 1" with 1001178549.las.
  void LoadWell()
  {
    // Keeps the survey key and current pass for direct model calls and identifier checks.
    survey_ = NewSurvey("Survey 1");
    Import({Stage("las/1001178549.las")});
    pass_ = *frame_->GetCurrentLogPassIdentifier();
  }

  QTreeWidgetItem* PassNode() const { return Node({"Survey 1", "Log Data", "1001178549.las"}); }
  QTreeWidgetItem* Channel(QString const& mnemonic) const
  {
    return Node({"Survey 1", "Log Data", "1001178549.las", mnemonic});
  }
  QTreeWidgetItem* StorageNode(QString const& survey = "Survey 1") const { return Node({survey, "Data Storage"}); }
  QTreeWidgetItem* UserViewsNode(QString const& survey = "Survey 1") const { return Node({survey, "Views", "User Views"}); }

  // Counts write-access requests on the data container, so a test can tell whether an action wrote
  // anything.
  std::unique_ptr<QSignalSpy> Writes()
  {
    return std::make_unique<QSignalSpy>(&frame_->GetDataContainerWrapper(),
                                        &DataContainerWrapper::DataContainerWriteAccessRequested_Signal);
  }

  // Renames the node in place: editor, typed text, Return.
  void RenameInPlace(QTreeWidgetItem* item, QString const& text)
  {
    // An editor closed before is deleted later; it must not be found again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // OnRename opens the in-place editor on the current item, which is why the item is made
    // current first.
    Tree()->setCurrentItem(item);
    Tree()->OnRename();
    // Only one line editor is expected in the viewport, so a stale one left from an earlier rename
    // would be picked up instead.
    auto* editor = Tree()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Clears the selected text so the typed name replaces the old one.
    editor->del();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the commit and any updates it posts finish before the caller reads the tree.
    QCoreApplication::processEvents();
  }

  // Sends Delete straight to the tree, so the tree's own key handling decides what is removed.
  void PressDelete(QTreeWidgetItem* item)
  {
    Tree()->setCurrentItem(item);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(Tree(), &press);
  }

  int survey_ = -1;
  LogPassIdentifier pass_;
};

TEST_F(DataBrowserTree_, StructureOfALoadedSurvey)
{
  LoadWell();
  QTreeWidgetItem* project = Tree()->GetProjectItem();
  // The project item is the only top-level node, with one child per survey.
  EXPECT_EQ(Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Children(project), QStringList{"Survey 1"});
  EXPECT_EQ(Children(Node({"Survey 1"})), (QStringList{"Log Data", "Data Storage", "Views"}));
  EXPECT_EQ(Children(Node({"Survey 1", "Views"})), (QStringList{"User Views", "Image Views"}));
  ASSERT_NE(PassNode(), nullptr);
  EXPECT_EQ(PassNode()->toolTip(0), Path("1001178549.las"));

  struct Expansion
  {
    QStringList path;
    bool expanded;
  };
  // An empty path means the project item itself. Only the survey, the Views section and User Views
  // start expanded.
  for (Expansion const& e : std::vector<Expansion>{{{}, true},
                                                   {{"Survey 1"}, true},
                                                   {{"Survey 1", "Log Data"}, false},
                                                   {{"Survey 1", "Data Storage"}, false},
                                                   {{"Survey 1", "Views"}, true},
                                                   {{"Survey 1", "Views", "User Views"}, true},
                                                   {{"Survey 1", "Views", "Image Views"}, false}})
    EXPECT_EQ(Node(e.path)->isExpanded(), e.expanded) << e.path.join('/').toStdString();

  // One node per data channel, sorted by text; the index has none.
  const QStringList channels = Children(PassNode());
  // 26 channel nodes, with the depth index excluded.
  ASSERT_EQ(channels.size(), 26);
  EXPECT_EQ(channels.mid(0, 5), (QStringList{"ACAPL", "ACCL1", "ACCL2", "ACTC", "DLCL"}));
  EXPECT_EQ(channels.mid(23), (QStringList{"ME", "MEL1", "NCNPL"}));
  EXPECT_FALSE(channels.contains("DEPT"));
  // The node's UserRole list carries the survey key and the pass hash among its four entries.
  EXPECT_EQ(Channel("ACAPL")->data(0, Qt::UserRole).toList(),
            (QList<QVariant>{1006, survey_, pass_.hash, 17}));
  // The channel index comes from the file, not from the node's sorted position: NCNPL is listed
  // last yet has index 6.
  EXPECT_EQ(Record(Channel("NCNPL")).identifier.channelIndex, 6);
  EXPECT_EQ(Channel("GSGR")->toolTip(0), "2 GAMMA RAY");

  // The generic record writer passes the survey node's setData and keeps its text.
  QTreeWidgetItem* surveyNode = Node({"Survey 1"});
  // An empty pass string and index -1 still leave the survey node's text as it was.
  BaseTreeWidgetItem::SetTreeItemData(surveyNode, SURVEY_ITEM, survey_, QString(), -1);
  EXPECT_EQ(surveyNode->text(0), "Survey 1");
  EXPECT_EQ(Record(surveyNode).identifier, DataChannelIdentifier(survey_, QString(), -1));
}

TEST_F(DataBrowserTree_, EveryNodeKindCarriesItsTypeAndFlags)
{
  LoadWell();
  Import({Stage("las/column/timelog.las")});
  ASSERT_NE(Node({"Survey 1", "Log Data", "timelog.las"}), nullptr);
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");
  frame_->AddDataChannelToUserDataView("U", DataChannelIdentifier(pass_, 0), survey_);
  ASSERT_NE(DropNode(Channel("IDGR"), StorageNode()), Qt::IgnoreAction);
  EXPECT_EQ(frame_->CreateImageDataView(pass_, "ACCL", "Brown", "I"), "I");

  // Every node has Selectable and Enabled; these aliases name the extra flags each kind may add.
  constexpr auto Edit = Qt::ItemIsEditable;
  constexpr auto Drag = Qt::ItemIsDragEnabled;
  constexpr auto DropOn = Qt::ItemIsDropEnabled;
  struct Kind
  {
    QStringList path;
    TreeItemType type;
    Qt::ItemFlags extra;
  };
  // Only surveys, storage channels and view nodes are renamable, only pass and storage channels
  // can be dragged, and only Data Storage and user views accept drops.
  const std::vector<Kind> kinds{
      {{"Survey 1"}, SURVEY_ITEM, Edit},
      {{"Survey 1", "Log Data"}, LOG_PASS_SECTION_ITEM, {}},
      {{"Survey 1", "Log Data", "timelog.las"}, TIME_LOG_ITEM, {}},
      {{"Survey 1", "Log Data", "1001178549.las"}, DEPTH_LOG_PASS_ITEM, {}},
      {{"Survey 1", "Log Data", "timelog.las", "PRES"}, TIME_LOG_DATA_CHANNEL_ITEM, {}},
      {{"Survey 1", "Log Data", "1001178549.las", "GSGR"}, LOG_PASS_DATA_CHANNEL_ITEM, Drag},
      {{"Survey 1", "Data Storage"}, STORAGE_SECTION_ITEM, DropOn},
      {{"Survey 1", "Views"}, VIEWS_SECTION_ITEM, {}},
      {{"Survey 1", "Views", "Image Views"}, IMAGE_VIEWS_SECTION_ITEM, {}},
      {{"Survey 1", "Views", "User Views"}, USER_VIEWS_SECTION_ITEM, {}},
      {{"Survey 1", "Views", "User Views", "U"}, USER_VIEW_ITEM, Edit | DropOn},
      {{"Survey 1", "Views", "Image Views", "I"}, IMAGE_VIEW_ITEM, Edit},
      {{"Survey 1", "Views", "Image Views", "I", "ACCL"}, IMAGE_VIEW_MNEM_ITEM, {}},
      {{"Survey 1", "Views", "User Views", "U", "GSGR"}, USER_VIEW_DATA_CHANNEL_ITEM, {}},
      {{"Survey 1", "Data Storage", "S0_L0_IDGR"}, STORAGE_DATA_CHANNEL_ITEM, Edit | Drag},
  };
  for (Kind const& kind : kinds)
  {
    SCOPED_TRACE(kind.path.join('/').toStdString());
    QTreeWidgetItem* item = Node(kind.path);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type(), static_cast<int>(kind.type));
    EXPECT_EQ(Record(item).type, kind.type);
    EXPECT_EQ(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | kind.extra);
  }
  // The user view child points at channel 0 of the pass it came from, and the image track points
  // at its pass.
  EXPECT_EQ(Record(Node({"Survey 1", "Views", "User Views", "U", "GSGR"})).identifier, DataChannelIdentifier(pass_, 0));
  EXPECT_EQ(Record(Node({"Survey 1", "Views", "Image Views", "I", "ACCL"})).identifier.logPassIdentifier, pass_);
}

TEST_F(DataBrowserTree_, DropAcceptanceByDraggedKindAndTarget)
{
  LoadWell();
  Import({Stage("las/column/timelog.las")});
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");
  ASSERT_NE(DropNode(Channel("IDGR"), StorageNode()), Qt::IgnoreAction);
  QTreeWidgetItem* view = Node({"Survey 1", "Views", "User Views", "U"});
  QTreeWidgetItem* stored = StorageNode()->child(0);
  QTreeWidgetItem* timeLog = Node({"Survey 1", "Log Data", "timelog.las"});

  // A dragged node, the node it is held over, and whether DragOver should report the drag as
  // accepted.
  struct Case
  {
    const char* name;
    QTreeWidgetItem* dragged;
    QTreeWidgetItem* target;
    bool accepted;
  };
  // A storage channel may go into a user view but not back into Data Storage. A pass channel may
  // not go onto another channel or onto a time log.
  const std::vector<Case> cases{
      {"pass channel on Data Storage", Channel("GSGR"), StorageNode(), true},
      {"pass channel on user view", Channel("GSGR"), view, true},
      {"pass channel on pass channel", Channel("GSGR"), Channel("IDGR"), false},
      {"pass channel on time log", Channel("GSGR"), timeLog, false},
      {"storage channel on Data Storage", stored, StorageNode(), false},
      {"storage channel on user view", stored, view, true},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    auto payload = Payload(c.dragged);
    EXPECT_EQ(DragOver(payload.get(), c.target), c.accepted);
  }
  // Over "Project Data": left as it came, with a debug message.
  auto payload = Payload(Channel("GSGR"));
  // Over the project item the tree logs this debug line and leaves the drag as it came; the drop
  // then does nothing.
  QTest::ignoreMessage(QtDebugMsg, "Dynamic cast failed");
  DragOver(payload.get(), Tree()->GetProjectItem());
  EXPECT_EQ(Drop(payload.get(), Tree()->GetProjectItem()), Qt::IgnoreAction);

  // Drops: only the accepted ones act; a node that takes no drops hands the
  // drop to its parent.
  ASSERT_EQ(StorageNode()->childCount(), 1);
  // Dropping a storage channel on its own section adds no copy.
  DropNode(stored, StorageNode());
  EXPECT_EQ(StorageNode()->childCount(), 1);
  DropNode(Channel("GSGR"), timeLog);
  DropNode(Channel("GSGR"), Channel("IDGR"));
  EXPECT_EQ(StorageNode()->childCount(), 1);
  // Dropped on a storage channel node, the pass channel lands in Data Storage through the node's
  // parent.
  DropNode(Channel("GSGR"), StorageNode()->child(0));
  EXPECT_EQ(Children(StorageNode()), (QStringList{"S0_L0_IDGR", "S0_L0_GSGR"}));
  DropNode(stored, view);
  EXPECT_EQ(Children(view), QStringList{"S0_L0_IDGR"});
  // In the same way, a drop on the view's child node adds the channel to the view itself.
  DropNode(Channel("GSGR"), view->child(0));
  EXPECT_EQ(Children(view), (QStringList{"S0_L0_IDGR", "GSGR"}));
}

// A payload of the item-model type that names nothing loaded, as a drag from a
// second running copy of the program would: the lookup's error is shown, no
// node is added, and the program goes on.
TEST_F(DataBrowserTree_, ForeignPayloadShowsTheErrorAndAddsNothing)
{
  LoadWell();
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");
  QTreeWidgetItem* view = Node({"Survey 1", "Views", "User Views", "U"});
  // A separate QTreeWidget builds the payload, so it has the tree's mime format but names a pass
  // hash that no loaded survey has.
  QTreeWidget other;
  auto* source = new QTreeWidgetItem(&other);
  source->setData(0, Qt::UserRole, QList<QVariant>{1006, 0, "0123456789abcdef", 1});
  auto payload = std::unique_ptr<QMimeData>(other.model()->mimeData({other.indexFromItem(source)}));

  for (QTreeWidgetItem* target : {StorageNode(), view})
  {
    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown));
    // The failed lookup is logged as critical as well as shown in a box.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("exception cought: "));
    // The drop still reports CopyAction although nothing is stored or added.
    EXPECT_EQ(Drop(payload.get(), target), Qt::CopyAction);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(shown.text.endsWith(": Logpass key does not exist")) << shown.text.toStdString();
    EXPECT_EQ(target->childCount(), 0);
  }
  EXPECT_TRUE(frame_->GetStorageKeys(survey_).isEmpty());
}

// A Shift-drag proposes a move; the tree drops a copy, so Qt's item-view drag
// never removes the source node.
TEST_F(DataBrowserTree_, DropsAndDragsCopyOnly)
{
  LoadWell();
  auto payload = Payload(Channel("IDGR"));
  // Enter runs the drag-enter step the viewport needs before it will take a drop.
  Enter(Tree()->viewport(), Where(StorageNode()), payload.get());
  // With Shift held and both actions offered, the proposed action is Move.
  QDropEvent event(Where(StorageNode()), Qt::CopyAction | Qt::MoveAction, payload.get(), Qt::LeftButton,
                   Qt::ShiftModifier);
  ASSERT_EQ(event.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(Tree()->viewport(), &event);
  EXPECT_TRUE(event.isAccepted());
  // The tree answers Copy whatever was proposed, so the source node and all 26 pass channels
  // remain.
  EXPECT_EQ(event.dropAction(), Qt::CopyAction);
  EXPECT_NE(Channel("IDGR"), nullptr);
  EXPECT_EQ(PassNode()->childCount(), 26);
  EXPECT_EQ(StorageNode()->childCount(), 1);
  EXPECT_EQ(Tree()->model()->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
  EXPECT_EQ(Tree()->defaultDropAction(), Qt::CopyAction);
}

TEST_F(DataBrowserTree_, ContextMenusPerNodeKind)
{
  LoadWell();
  ASSERT_NE(DropNode(Channel("IDGR"), StorageNode()), Qt::IgnoreAction);
  QTreeWidgetItem* stored = StorageNode()->child(0);
  // No user view yet: no "Add To...".
  EXPECT_EQ(Menu(Channel("GSGR")), (std::vector<ShownEntry>{{"Math Operation", true},
                                                             {"Filter Datachannel", true},
                                                             {"Differentiate", true},
                                                             {"Properties", true}}));
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");
  EXPECT_EQ(frame_->CreateImageDataView(pass_, "ACCL", "Brown", "I"), "I");
  frame_->AddDataChannelToUserDataView("U", DataChannelIdentifier(pass_, 0), survey_);

  struct Case
  {
    QTreeWidgetItem* item;
    std::vector<ShownEntry> entries;
  };
  // Storage channels add Rename and Delete to the pass channel's entries. An image view shows
  // Properties disabled. Section nodes, the image track node and the project item show no menu.
  const std::vector<Case> cases{
      {Node({"Survey 1"}), {{"Rename", true}, {"Delete", true}}},
      {PassNode(), {{"Export", true}, {"Delete", true}, {"Properties", true}}},
      {Channel("GSGR"),
       {{"Add To...", true}, {"Math Operation", true}, {"Filter Datachannel", true}, {"Differentiate", true},
        {"Properties", true}}},
      {stored,
       {{"Add To...", true},
        {"Math Operation", true},
        {"Filter Datachannel", true},
        {"Differentiate", true},
        {"Rename", true},
        {"Delete", true},
        {"Properties", true}}},
      {UserViewsNode(), {{"New UserView", true}}},
      {Node({"Survey 1", "Views", "Image Views"}), {{"New ImageView", true}}},
      {Node({"Survey 1", "Views", "User Views", "U"}),
       {{"New UserView", true}, {"Rename", true}, {"Delete", true}, {"Properties", true}}},
      {Node({"Survey 1", "Views", "User Views", "U", "GSGR"}), {{"Delete", true}}},
      {Node({"Survey 1", "Views", "Image Views", "I"}), {{"Rename", true}, {"Delete", true}, {"Properties", false}}},
      {Node({"Survey 1", "Log Data"}), {}},
      {StorageNode(), {}},
      {Node({"Survey 1", "Views"}), {}},
      {Node({"Survey 1", "Views", "Image Views", "I", "ACCL"}), {}},
      {Tree()->GetProjectItem(), {}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.item->text(0).toStdString());
    EXPECT_EQ(Menu(c.item), c.entries);
  }

  // The icons by colour scheme, read when the menu opens.
  auto iconsOf = [&](QTreeWidgetItem* item) {
    std::vector<QImage> pictures;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
      {
        for (QAction* action : menu->actions())
          pictures.push_back(action->icon().pixmap(24, 24).toImage());
        menu->close();
      }
    });
    timer.start(0);
    Tree()->ShowContextMenu(Where(item));
    return pictures;
  };
  // Renders the expected icon the same way. The existence check makes a missing resource fail the
  // test rather than compare two empty images.
  auto picture = [](const char* path) {
    EXPECT_TRUE(QFile::exists(path)) << path;
    return QIcon(path).pixmap(24, 24).toImage();
  };
  EXPECT_EQ(iconsOf(PassNode()), (std::vector<QImage>{picture(":/Icons/DataBrowser/Export.svg"),
                                                      picture(":/Icons/DataBrowser/DeleteTrash.svg"),
                                                      picture(":/Icons/Settings.svg")}));
  // A dark window colour behind light text switches Export and Rename to their dark-theme icons,
  // while Delete and Settings keep theirs.
  QPalette dark = Tree()->palette();
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  Tree()->setPalette(dark);
  EXPECT_EQ(iconsOf(PassNode()), (std::vector<QImage>{picture(":/Icons/DataBrowser/DarkTheme/Export.svg"),
                                                      picture(":/Icons/DataBrowser/DeleteTrash.svg"),
                                                      picture(":/Icons/Settings.svg")}));
  // Index 4 is Rename in the storage channel's menu: Add To..., Math Operation, Filter Datachannel
  // and Differentiate come before it.
  EXPECT_EQ(iconsOf(stored)[4], picture(":/Icons/DataBrowser/DarkTheme/Rename.svg"));
  // Guards the check above: if the two Rename icons rendered alike, it would prove nothing.
  EXPECT_NE(picture(":/Icons/DataBrowser/DarkTheme/Rename.svg"), picture(":/Icons/DataBrowser/Rename.svg"));
}

// A channel node that records the filter length the tree hands it.
class FilterProbe : public BaseTreeWidgetItem
{
public:
  // A pass-channel-typed node under the project item with no record. It overrides only the drop
  // and the filter hooks.
  explicit FilterProbe(QTreeWidgetItem* parent) : BaseTreeWidgetItem(parent, LOG_PASS_DATA_CHANNEL_ITEM, {}, nullptr)
  {
    setText(0, "probe");
  }
  // Takes no drops, so only OnFilter matters.
  void DropAction(TreeItemData const&) override {}
  // Records the length in metres as the tree hands it over.
  void OnFilter(Depth const& length) override { lengths.push_back(length.GetValue_metric()); }
  std::vector<double> lengths;
};

// The filter length is asked in the settings unit, narrowed to single
// precision and handed over in metres; Cancel hands nothing.
TEST_F(DataBrowserTree_, FilterLengthInTheSettingsUnit)
{
  // The project item owns the probe and deletes it with the tree.
  auto* probe = new FilterProbe(Tree()->GetProjectItem());
  Tree()->setCurrentItem(probe);
  struct Case
  {
    bool metric;
    double initial;
    double typed;
    double metres;
  };
  // Feet offer 5 and take 10, which becomes 3.048 m after single-precision narrowing. Metres offer
  // 2 and take 2.1, which becomes 2.0999999046325684.
  for (Case const& c : {Case{false, 5.0, 10.0, 3.0480000376701355}, Case{true, 2.0, 2.1, 2.0999999046325684}})
  {
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    QString label;
    double initial = 0;
    ModalScript script;
    script.Then([&](QWidget* widget) {
      auto* dialog = qobject_cast<QInputDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      label = dialog->labelText();
      initial = dialog->doubleValue();
      EXPECT_EQ(dialog->windowTitle(), "Filter Length");
      // Sets the value directly, so this checks the conversion and not the parsing of typed text.
      dialog->setDoubleValue(c.typed);
      dialog->accept();
    });
    probe->lengths.clear();
    Tree()->OnFilterDataChannel();
    EXPECT_EQ(initial, c.initial);
    EXPECT_EQ(label, "[" + SettingsSingleton::Instance()->GetDepthUnit() + "]  -  Decimal Separator: " +
                         SettingsSingleton::Instance()->GetLocale().decimalPoint());
    ASSERT_EQ(probe->lengths.size(), 1u);
    EXPECT_DOUBLE_EQ(probe->lengths[0], c.metres);
  }
  ModalScript cancel;
  cancel.Then([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
  probe->lengths.clear();
  Tree()->OnFilterDataChannel();
  // A rejected prompt never reaches OnFilter.
  EXPECT_TRUE(probe->lengths.empty());
}

TEST_F(DataBrowserTree_, DataStorageCopiesAndFollowsTheContainer)
{
  LoadWell();
  const int second = NewSurvey("Survey 2");
  DropNode(Channel("IDGR"), StorageNode());
  // A second copy of the same channel gets the suffix _1 and the next storage key.
  DropNode(Channel("IDGR"), StorageNode());
  EXPECT_EQ(Children(StorageNode()), (QStringList{"S0_L0_IDGR", "S0_L0_IDGR_1"}));
  EXPECT_EQ(Record(StorageNode()->child(0)).identifier, DataChannelIdentifier(survey_, Survey::DATA_STORAGE_NAME_IDENTIFIER, 0));
  EXPECT_EQ(Record(StorageNode()->child(1)).identifier, DataChannelIdentifier(survey_, Survey::DATA_STORAGE_NAME_IDENTIFIER, 1));
  // Copying to storage leaves the pass channel in place.
  EXPECT_NE(Channel("IDGR"), nullptr);

  // Into the other survey's storage.
  DropNode(Channel("IDGR"), StorageNode("Survey 2"));
  // Each survey numbers its storage from 0, so the copy in Survey 2 also has key 0.
  EXPECT_EQ(frame_->GetStorageKeys(second), QList<int>{0});
  EXPECT_EQ(Children(StorageNode("Survey 2")).size(), 1);
  EXPECT_EQ(KeyOf(StorageNode("Survey 2")->child(0)), second);

  // Behind the tree's back: one removed, one added; one call mends both.
  frame_->GetDataContainerWrapper().GetWriteAccess(false).DeleteStorageDataChannel(
      DataChannelIdentifier(survey_, Survey::DATA_STORAGE_NAME_IDENTIFIER, 0));
  const int added = frame_->GetDataContainerWrapper().GetWriteAccess(false).CopyDataChannelToStorage(
      DataChannelIdentifier(pass_, 0), survey_);
  Tree()->UpdateDataStorageTree(survey_);
  ASSERT_EQ(StorageNode()->childCount(), 2);
  // After the rebuild, the surviving key 1 comes first and the new key follows it.
  EXPECT_EQ(Record(StorageNode()->child(0)).identifier.channelIndex, 1);
  EXPECT_EQ(Record(StorageNode()->child(1)).identifier.channelIndex, added);
}

TEST_F(DataBrowserTree_, UserViewsFromTheTreeAndTheTrack)
{
  survey_ = NewSurvey("Survey 1");
  Import({Stage("las/column/gr_ccl_temp.las")});
  pass_ = *frame_->GetCurrentLogPassIdentifier();
  QTreeWidgetItem* gr = Node({"Survey 1", "Log Data", "gr_ccl_temp.las", "GR"});
  ASSERT_NE(gr, nullptr);

  // The slot and the menu entry both add a view; the second gets the suffix _#1.
  Tree()->setCurrentItem(UserViewsNode());
  Tree()->OnAddNewUserView();
  Menu(UserViewsNode(), "New UserView");
  EXPECT_EQ(Children(UserViewsNode()), (QStringList{"New UserView", "New UserView_#1"}));
  QTreeWidgetItem* first = UserViewsNode()->child(0);
  QTreeWidgetItem* second = UserViewsNode()->child(1);
  UserDataView* track = frame_->FindUserView(survey_, "New UserView");
  ASSERT_NE(track, nullptr);

  DropNode(gr, first);
  EXPECT_EQ(track->GetDataChannelIDs().size(), 1u);
  EXPECT_EQ(Children(first), QStringList{"GR"});
  // Dropping a channel the view already holds adds neither a track channel nor a node.
  DropNode(gr, first);
  EXPECT_EQ(track->GetDataChannelIDs().size(), 1u);
  EXPECT_EQ(Children(first), QStringList{"GR"});

  // The same payload dropped on the track itself.
  UserDataView* other = frame_->FindUserView(survey_, "New UserView_#1");
  ASSERT_NE(other, nullptr);
  auto payload = Payload(gr);
  // The same payload is dropped on the track widget, and the matching tree node follows.
  ASSERT_TRUE(Enter(other, other->rect().center(), payload.get()));
  QDropEvent drop(other->rect().center(), Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(other, &drop);
  EXPECT_EQ(Children(second), QStringList{"GR"});

  // "Add To..." lists the views in column-window order and adds the channel.
  QTreeWidgetItem* ccl = Node({"Survey 1", "Log Data", "gr_ccl_temp.las", "CCL"});
  QStringList offered;
  {
    // The single-shot timer reads the open context menu's submenu entries, then closes the menu so
    // ShowContextMenu returns.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr)
        return;
      for (QAction* action : menu->actions())
        if (action->menu() != nullptr)
          for (QAction* view : action->menu()->actions())
            offered << view->text();
      menu->close();
    });
    timer.start(0);
    Tree()->ShowContextMenu(Where(ccl));
  }
  QStringList order;
  for (UserDataView const* view : frame_->GetUserViews(survey_))
    order << view->GetName();
  // The submenu lists the survey's views in the order GetUserViews gives them.
  EXPECT_EQ(offered, order);
  // A slash in the entry path selects an item inside a submenu.
  Menu(ccl, "Add To.../New UserView_#1");
  EXPECT_EQ(Children(second), (QStringList{"GR", "CCL"}));
  EXPECT_EQ(other->GetDataChannelIDs().size(), 2u);
}

TEST_F(DataBrowserTree_, UserViewTreesFollowStorageChanges)
{
  LoadWell();
  const int second = NewSurvey("Survey 2");
  DropNode(Channel("IDGR"), StorageNode());
  DropNode(Channel("GSGR"), StorageNode());
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "V"), "V");
  EXPECT_EQ(frame_->CreateUserDataView(second, "V"), "V");
  QTreeWidgetItem* view = Node({"Survey 1", "Views", "User Views", "V"});
  DropNode(StorageNode()->child(0), view);
  DropNode(StorageNode()->child(1), view);
  // Survey 2 has its own view named V, which must not be touched by the changes below.
  DropNode(Channel("ACTC"), Node({"Survey 2", "Views", "User Views", "V"}));
  EXPECT_EQ(Children(view), (QStringList{"S0_L0_IDGR", "S0_L0_GSGR"}));

  // Deleting the first storage channel and renaming the second.
  PressDelete(StorageNode()->child(0));
  RenameInPlace(StorageNode()->child(0), "Gamma");
  EXPECT_EQ(Children(StorageNode()), QStringList{"Gamma"});
  // The view's remaining node takes the storage channel's new name.
  EXPECT_EQ(Children(view), QStringList{"Gamma"});
  EXPECT_EQ(Children(Node({"Survey 2", "Views", "User Views", "V"})), QStringList{"ACTC"});
  // FindUserViewItem tells the two views named V apart by survey key.
  EXPECT_EQ(static_cast<QTreeWidgetItem*>(Tree()->FindUserViewItem(second, "V")), Node({"Survey 2", "Views", "User Views", "V"}));
  EXPECT_EQ(static_cast<QTreeWidgetItem*>(Tree()->FindUserViewItem(survey_, "V")), view);
}

TEST_F(DataBrowserTree_, RenamesInPlace)
{
  LoadWell();
  NewSurvey("S2");
  NewSurvey("S3");
  RenameInPlace(Node({"S2"}), "Survey 1");
  RenameInPlace(Node({"S3"}), "Survey 1");
  // Renaming to a name another survey already has appends _#1, then _#2.
  EXPECT_EQ(Children(Tree()->GetProjectItem()), (QStringList{"Survey 1", "Survey 1_#1", "Survey 1_#2"}));
  // Items("Survey") lists the same three names.
  EXPECT_EQ(Items("Survey"), (QStringList{"Survey 1", "Survey 1_#1", "Survey 1_#2"}));

  // Own name: nothing written. Empty name: stored and shown.
  auto writes = Writes();
  // Committing a survey's own name sends no write request.
  RenameInPlace(Node({"Survey 1"}), "Survey 1");
  EXPECT_EQ(writes->count(), 0);
  RenameInPlace(Node({"Survey 1_#2"}), "");
  EXPECT_EQ(Tree()->GetProjectItem()->child(2)->text(0), "");

  // Storage channels: another's name is made unique; the own name is still a write.
  DropNode(Channel("IDGR"), StorageNode());
  DropNode(Channel("GSGR"), StorageNode());
  // Taking another storage channel's name gives the name with _#1 appended.
  RenameInPlace(StorageNode()->child(1), "S0_L0_IDGR");
  EXPECT_EQ(StorageNode()->child(1)->text(0), "S0_L0_IDGR_#1");
  writes = Writes();
  RenameInPlace(StorageNode()->child(0), "S0_L0_IDGR");
  EXPECT_EQ(StorageNode()->child(0)->text(0), "S0_L0_IDGR");
  // For a storage channel, committing its own name still sends a write request, unlike the survey
  // above.
  EXPECT_GE(writes->count(), 1);

  // A user view renamed to another track's name shows the name it was given.
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "A"), "A");
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "B"), "B");
  QTreeWidgetItem* b = Node({"Survey 1", "Views", "User Views", "B"});
  RenameInPlace(b, "A");
  // The view gets a third name. The tree node, the track found by that name and the record's hash
  // string all agree on it.
  ASSERT_NE(b->text(0), "B");
  ASSERT_NE(b->text(0), "A");
  UserDataView* track = frame_->FindUserView(survey_, b->text(0));
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(Record(b).identifier.logPassIdentifier.hash, b->text(0));
  EXPECT_EQ(Children(UserViewsNode()), (QStringList{"A", b->text(0)}));
}

TEST_F(DataBrowserTree_, DeletesByMenuAndByKey)
{
  LoadWell();
  // A second pass with array channels in the same survey.
  QFile original(cxtest::DataPath("las/1001178549.las"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  // The same file written under another name loads as a second pass with its own hash.
  Import({Write("second.las", original.readAll())});
  const LogPassIdentifier otherPass = Record(Node({"Survey 1", "Log Data", "second.las"})).identifier.logPassIdentifier;
  ASSERT_NE(otherPass, pass_);
  // An image view on the second pass, so that deleting the first pass can be seen to spare it.
  EXPECT_EQ(frame_->CreateImageDataView(otherPass, "ACCL", "Brown", "K"), "K");
  const int second = NewSurvey("Survey 2");
  Import({Stage("las/column/gr_ccl_temp.las")});
  EXPECT_EQ(frame_->CreateImageDataView(pass_, "ACCL", "Brown", "I"), "I");
  Import({Stage("las/column/timelog.las")});

  // Storage channel with its user-view nodes; user-view channel; user view.
  DropNode(Channel("IDGR"), StorageNode());
  DropNode(Channel("GSGR"), StorageNode());
  ASSERT_EQ(StorageNode()->childCount(), 2);
  const QString idgr = StorageNode()->child(0)->text(0);
  const QString gsgr = StorageNode()->child(1)->text(0);
  EXPECT_TRUE(idgr.endsWith("_IDGR"));
  EXPECT_EQ(frame_->CreateUserDataView(survey_, "U"), "U");
  QTreeWidgetItem* view = Node({"Survey 1", "Views", "User Views", "U"});
  DropNode(StorageNode()->child(0), view);
  DropNode(Channel("ACTC"), view);
  ASSERT_EQ(Children(view), (QStringList{idgr, "ACTC"}));
  // Deleting a storage channel also removes its node from every user view that showed it.
  Menu(StorageNode()->child(0), "Delete");
  EXPECT_EQ(Children(StorageNode()), QStringList{gsgr});
  EXPECT_EQ(Children(view), QStringList{"ACTC"});
  PressDelete(view->child(0));
  EXPECT_EQ(view->childCount(), 0);
  EXPECT_TRUE(frame_->FindUserView(survey_, "U")->GetDataChannelIDs().empty());
  // Deleting the view's node emptied the track, and storage key 1 alone remains.
  EXPECT_EQ(frame_->GetStorageKeys(survey_), QList<int>{1});
  DropNode(Channel("ACTC"), view);
  // Deleting the view node removes the track itself, so FindUserView returns null.
  PressDelete(view);
  EXPECT_EQ(UserViewsNode()->childCount(), 0);
  EXPECT_EQ(frame_->FindUserView(survey_, "U"), nullptr);

  // Delete on "Data Storage" and on a pass channel does nothing.
  PressDelete(StorageNode());
  PressDelete(Channel("GSGR"));
  // Neither the storage section nor a pass channel is removed by Delete.
  EXPECT_EQ(StorageNode()->childCount(), 1);
  EXPECT_NE(Channel("GSGR"), nullptr);

  // Depth pass: gone with its image views; an image view of another pass stays.
  EXPECT_EQ(frame_->CreateImageDataView(pass_, "ACCL", "Brown", "J"), "J");
  EXPECT_EQ(Children(Node({"Survey 1", "Views", "Image Views"})), (QStringList{"K", "I", "J"}));
  Menu(PassNode(), "Delete");
  EXPECT_EQ(PassNode(), nullptr);
  // Only K, built on the other pass, is left among the image views.
  EXPECT_EQ(Children(Node({"Survey 1", "Views", "Image Views"})), QStringList{"K"});
  EXPECT_FALSE(frame_->GetDepthLogIdentifierHashes(survey_).contains(pass_.hash));
  EXPECT_TRUE(frame_->GetDepthLogIdentifierHashes(survey_).contains(otherPass.hash));

  // Survey: window, data and node with its subtree.
  Menu(Node({"Survey 2"}), "Delete");
  EXPECT_EQ(Node({"Survey 2"}), nullptr);
  EXPECT_FALSE(frame_->GetAllSurveyKeys().contains(second));
  // The deleted survey's column window is gone; looking it up throws std::out_of_range.
  EXPECT_THROW(frame_->GetColumnWindow(second), std::out_of_range);
  EXPECT_EQ(Children(Tree()->GetProjectItem()), QStringList{"Survey 1"});
}

TEST_F(DataBrowserTree_, SelectedSurveyIsBold)
{
  const int a = NewSurvey("A");
  const int b = NewSurvey("B");
  // The selector drives the bold survey even while the browser window is hidden.
  frame_->GetDataBrowser()->hide();
  QComboBox* selector = Selector("Survey");
  ASSERT_NE(selector, nullptr);
  selector->setCurrentIndex(selector->findText("A"));
  selector->setCurrentIndex(selector->findText("B"));
  EXPECT_EQ(Node({"B"})->font(0).weight(), QFont::Bold);
  EXPECT_EQ(Node({"A"})->font(0).weight(), QFont::Normal);
  // A key that no survey has, greater than both, leaves every survey node at normal weight.
  frame_->GetDataBrowser()->NewSurveySelected(a + b + 100);
  EXPECT_EQ(Node({"A"})->font(0).weight(), QFont::Normal);
  EXPECT_EQ(Node({"B"})->font(0).weight(), QFont::Normal);
}

TEST_F(DataBrowserTree_, WindowSizeTitleAndLifetime)
{
  DataBrowser* browser = frame_->GetDataBrowser();
  EXPECT_EQ(browser->windowTitle(), "Data Browser");
  const QSize screen = Corevantis::available_screen_size_pixels;
  // The browser is sized to 30% of the available screen width and 70% of its height, each
  // truncated to an int.
  EXPECT_EQ(browser->size(), QSize(static_cast<int>(screen.width() * 0.3f), static_cast<int>(screen.height() * 0.7f)));
  NewSurvey("A");
  // Closing only hides the window: GetDataBrowser still returns the same object with its tree
  // intact.
  browser->close();
  EXPECT_FALSE(browser->isVisible());
  EXPECT_EQ(frame_->GetDataBrowser(), browser);
  EXPECT_EQ(Children(Tree()->GetProjectItem()), QStringList{"A"});

  // Cleared and set up again, as New Project does: same place and state.
  Action("&DataBrowser")->trigger();
  browser->move(browser->pos() + QPoint(17, 9));
  const QRect place = browser->geometry();
  frame_->ClearAll();
  // The rebuilt browser reopens visible at the geometry the old one had and shows an empty
  // project.
  frame_->SetupDataBrowser();
  DataBrowser* next = frame_->GetDataBrowser();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isVisible());
  EXPECT_EQ(next->geometry(), place);
  EXPECT_EQ(Children(Tree()->GetProjectItem()), QStringList{});
}

// Built before the screen size is known, the browser is sized when it is
// first shown rather than left at 0 x 0.
TEST_F(DataBrowserTree_, SizedOnFirstShowWhenBuiltEarly)
{
  frame_->GetDataBrowser()->hide();
  const QSize saved = Corevantis::available_screen_size_pixels;
  // A size of -1 x -1 leaves the screen size unknown when the browser is built.
  Corevantis::available_screen_size_pixels = QSize(-1, -1);
  frame_->ClearAll();
  frame_->SetupDataBrowser();
  Corevantis::available_screen_size_pixels = QSize(1000, 800);
  Action("&DataBrowser")->trigger();
  // On first show the browser is sized from 1000 x 800: 30% gives 300 and 70% gives 560.
  EXPECT_EQ(frame_->GetDataBrowser()->size(), QSize(300, 560));
  EXPECT_TRUE(frame_->GetDataBrowser()->isVisible());
  // Restores the shared static so later tests see the real screen size.
  Corevantis::available_screen_size_pixels = saved;
}

}  // namespace
