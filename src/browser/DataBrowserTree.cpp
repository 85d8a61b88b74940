// The project tree's structure: set-up, the upkeep operations the main window
// calls through the browser window, and the searches.
#include "browser/DataBrowserTree.h"

#include "browser/BaseTreeWidgetItem.h"
#include "browser/DataFacade.h"
#include "browser/LogPassTreeWidgetItem.h"
#include "browser/SurveyTreeWidgetItem.h"
#include "browser/ViewTreeWidgetItem.h"
#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DepthLogPass.h"
#include "model/TimeLog.h"

#include <QFont>
#include <QHeaderView>

#include <algorithm>
#include <deque>

namespace {

// Takes a plain QTreeWidgetItem pointer, so callers get the node kind without a dynamic_cast.
TreeItemType TypeOf(QTreeWidgetItem const* item)
{
  return BaseTreeWidgetItem::GetTreeItemData(item).type;
}

// Sorts the node's children by their column-0 text, comparing UTF-16 code
// units (case-sensitive), whatever the view's sort settings.
void SortChildrenByText(QTreeWidgetItem* parent)
{
  // The children are detached, ordered and re-added in one go. stable_sort keeps channels with
  // equal text in their insertion (channel-index) order. Example: "GR", "DEPT", "cal" become
  // "DEPT", "GR", "cal", because upper-case code units sort before lower-case ones.
  QList<QTreeWidgetItem*> children = parent->takeChildren();
  std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem const* a, QTreeWidgetItem const* b) {
    return QString::compare(a->text(0), b->text(0), Qt::CaseSensitive) < 0;
  });
  parent->addChildren(children);
}

// A pass or time log node under the survey's "Log Data", with one child per
// channel: child i stands for channel i (the curve section lists the data
// channels only; the index channel has no node), sorted by mnemonic.
template <class LogNode, class ChannelNode, class Log>
void AddLogWithChannels(QTreeWidgetItem* section, DataBrowserTree* tree, DataFacade& frame, Log const& log)
{
  // Each channel child gets the log's identifier plus its position i in the curve section. That
  // index, not the displayed order, ties a node to its channel once sorting has reordered the
  // children.
  auto* node = new LogNode(section, tree, frame, log.GetFilePathAndName(), log.GetLogPassIdentifier());
  LASHeaderSection const& curves = log.GetCurveInfoHeader();
  for (std::uint64_t i = 0; i < curves.size(); ++i)
    new ChannelNode(node, tree, frame, log.GetLogPassIdentifier(), static_cast<int>(i), curves.at(i));
  SortChildrenByText(node);
}

}  // namespace

DataBrowserTree::DataBrowserTree(QWidget* parent, DataFacade& facade) : QTreeWidget(parent), frame(facade)
{
  setColumnCount(1);
  header()->hide();
  // Drag and drop work inside the tree, with copy as the default action. The invisible root
  // refuses drops, so nothing can land beside the top-level node; a drop only lands on nodes that
  // allow it themselves.
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDefaultDropAction(Qt::CopyAction);
  invisibleRootItem()->setFlags(invisibleRootItem()->flags() & ~Qt::ItemIsDropEnabled);
  // Sorting stays off so Qt never reorders nodes on its own. Channel order comes only from
  // SortChildrenByText.
  setSortingEnabled(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &DataBrowserTree::ShowContextMenu);

  // The single top-level "Project Data" node is the default start of every search and the ancestor
  // checked before a node is deleted. Its flags make it neither editable nor a drop target.
  projectItem = new QTreeWidgetItem(this);
  projectItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  projectItem->setText(0, QStringLiteral("Project Data"));
  projectItem->setExpanded(true);
}

DataBrowserTree::~DataBrowserTree() = default;

// --- upkeep ---

void DataBrowserTree::AddSurvey(QString const& name, int surveyKey)
{
  // Builds the fixed skeleton of a survey: "Log Data", "Data Storage" and "Views", with "User
  // Views" and "Image Views" beneath it. The searches find these sections by type and survey key,
  // so every later Add for the survey needs this call first. An Add for a survey that was never
  // added is dropped silently.
  auto* survey = new SurveyTreeWidgetItem(projectItem, this, frame, name, surveyKey);
  survey->setExpanded(true);
  new LogPassSectionTreeWidgetItem(survey, this, QStringLiteral("Log Data"), surveyKey);
  new StorageSectionTreeWidgetItem(survey, this, frame, QStringLiteral("Data Storage"), surveyKey);
  auto* views = new ViewsSectionTreeWidgetItem(survey, this, QStringLiteral("Views"), surveyKey);
  views->setExpanded(true);
  auto* userViews = new UserViewsSectionTreeWidgetItem(views, this, QStringLiteral("User Views"), surveyKey);
  userViews->setExpanded(true);
  new ImageViewsSectionTreeWidgetItem(views, this, QStringLiteral("Image Views"), surveyKey);
}

void DataBrowserTree::AddDepthLogPass(DepthLogPass const* pass, int surveyKey)
{
  // A null pass, or a survey without a "Log Data" section, leaves the tree unchanged.
  if (pass == nullptr)
    return;
  if (QTreeWidgetItem* section = FindLogPassSectionItem(surveyKey))
    AddLogWithChannels<LogPassTreeWidgetItem, LogPassDataChannelTreeWidgetItem>(section, this, frame, *pass);
}

void DataBrowserTree::AddTimeLog(TimeLog const* log, int surveyKey)
{
  if (log == nullptr)
    return;
  if (QTreeWidgetItem* section = FindLogPassSectionItem(surveyKey))
    AddLogWithChannels<TimeLogTreeWidgetItem, TimeLogDataChannelTreeWidgetItem>(section, this, frame, *log);
}

void DataBrowserTree::AddStorageDataChannel(int storageKey, int surveyKey)
{
  QTreeWidgetItem* section = FindDataStorageSectionItem(surveyKey);
  if (section == nullptr)
    return;
  // The node is appended at the end, unsorted; a survey without a storage section ignores the
  // call.
  new StorageDataChannelTreeWidgetItem(section, this, frame, surveyKey, storageKey);
}

void DataBrowserTree::UpdateDataStorageTree(int surveyKey)
{
  UpdateDataStorageTree(surveyKey, FindDataStorageSectionItem(surveyKey));
}

void DataBrowserTree::UpdateDataStorageTree(int surveyKey, QTreeWidgetItem* storageSection)
{
  if (storageSection == nullptr)
    return;
  QList<int> keys;
  // If the facade cannot list the keys, the section is left as it is rather than emptied.
  try
  {
    keys = frame.GetStorageKeys(surveyKey);
  }
  catch (std::exception const&)
  {
    return;
  }
  // Walks the children backwards so deleting one does not shift indices still to be visited. Each
  // child's key is struck from the list, and a child whose key is missing is deleted; what remains
  // in keys afterwards are the new channels. Example: children 3, 5, 7 against keys [5, 7, 9]
  // delete node 3 and append node 9.
  for (int i = storageSection->childCount() - 1; i >= 0; --i)
  {
    QTreeWidgetItem* child = storageSection->child(i);
    if (!keys.removeOne(BaseTreeWidgetItem::GetTreeItemData(child).identifier.channelIndex))
      delete child;
  }
  for (int key : keys)
    new StorageDataChannelTreeWidgetItem(storageSection, this, frame, surveyKey, key);
}

// A facade exception and an expired weak pointer both end in the null QString below. Callers test
// it with isNull to skip the channel.
QString DataBrowserTree::ChannelName(DataChannelIdentifier const& channel) const
{
  try
  {
    if (const auto locked = frame.GetDepthDataChannel(channel).lock())
      return locked->GetName();
  }
  catch (std::exception const&)
  {
    // A channel the facade cannot find is treated as gone.
  }
  return {};
}

void DataBrowserTree::AddUserDataViews(UserDataView const* view, int surveyKey)
{
  if (view == nullptr)
    return;
  // A null start searches from "Project Data"; the first "User Views" section carrying the
  // survey's key wins.
  QTreeWidgetItem* section = FindUserViewSection(surveyKey, nullptr);
  if (section == nullptr)
    return;
  auto* node = new UserViewTreeWidgetItem(section, this, frame, view->GetName(), surveyKey);
  // Channels are added in the view's order. A channel the facade no longer finds gets no node, so
  // the node can have fewer children than the view has channels.
  for (DataChannelIdentifier const& channel : view->GetDataChannelIDs())
  {
    const QString name = ChannelName(channel);
    if (!name.isNull())
      new UserViewDataChannelTreeWidgetItem(node, this, frame, channel, name);
  }
}

void DataBrowserTree::AddChannelToUserDataViews(int surveyKey, QString const& viewName,
                                                DataChannelIdentifier const& channel)
{
  // The view name must match the node's column-0 text exactly; if no view matches, no node is
  // added.
  UserViewTreeWidgetItem* view = FindUserViewItem(surveyKey, viewName);
  if (view == nullptr)
    return;
  const QString name = ChannelName(channel);
  if (!name.isNull())
    new UserViewDataChannelTreeWidgetItem(view, this, frame, channel, name);
}

void DataBrowserTree::UpdateAllUserViewTrees()
{
  // Refreshes the node of every user view of every survey against that view's current channel
  // list.
  for (int surveyKey : frame.GetAllSurveyKeys())
  {
    QList<UserDataView*> views;
    try
    {
      views = frame.GetUserViews(surveyKey);
    }
    catch (std::exception const&)
    {
      continue;  // a survey without a column window has no views
    }
    for (UserDataView const* view : views)
      if (view != nullptr)
        UpdateUserViewItem(surveyKey, view->GetName(), view->GetDataChannelIDs());
  }
}

void DataBrowserTree::UpdateUserViewItem(int surveyKey, QString const& viewName,
                                         std::vector<DataChannelIdentifier> const& channels)
{
  // Looks the node up by name first. An unknown view reaches the other overload as null and
  // changes nothing.
  UpdateUserViewItem(FindUserViewItem(surveyKey, viewName), channels);
}

void DataBrowserTree::UpdateUserViewItem(QTreeWidgetItem* viewItem, std::vector<DataChannelIdentifier> channels)
{
  if (viewItem == nullptr)
    return;
  // channels is taken by value and used as a to-do list. A child whose identifier is still listed
  // is kept, given the channel's current name, and its entry erased; a child that is not listed is
  // deleted. Whatever is left afterwards gets a new node at the end. Walking backwards keeps
  // indices valid across deletions.
  for (int i = viewItem->childCount() - 1; i >= 0; --i)
  {
    QTreeWidgetItem* child = viewItem->child(i);
    const DataChannelIdentifier identifier = BaseTreeWidgetItem::GetTreeItemData(child).identifier;
    const auto found = std::find(channels.begin(), channels.end(), identifier);
    if (found == channels.end())
    {
      delete child;
      continue;
    }
    const QString name = ChannelName(identifier);
    // A kept child whose channel the facade no longer finds keeps its old text rather than being
    // removed.
    if (!name.isNull())
      child->setData(0, Qt::DisplayRole, name);
    // Only the one matched entry is erased, so a channel listed twice gets a second node after the
    // loop.
    channels.erase(found);
  }
  for (DataChannelIdentifier const& channel : channels)
  {
    const QString name = ChannelName(channel);
    if (!name.isNull())
      new UserViewDataChannelTreeWidgetItem(viewItem, this, frame, channel, name);
  }
}

void DataBrowserTree::AddImageDataView(ImageDataView const* view, LogPassIdentifier const& pass,
                                       QString const& arrayMnemonic)
{
  if (view == nullptr)
    return;
  // The section is looked up by the pass's survey. The node stores the pass and the array
  // mnemonic, which lets CheckImageDataViewDependency find it later.
  QTreeWidgetItem* section = FindImageViewSection(pass.surveyKey, nullptr);
  if (section == nullptr)
    return;
  new ImageViewTreeWidgetItem(section, this, frame, view->GetName(), pass, arrayMnemonic);
}

void DataBrowserTree::CheckImageDataViewDependency(LogPassIdentifier const& pass)
{
  QTreeWidgetItem* section = FindImageViewSection(pass.surveyKey, nullptr);
  if (section == nullptr)
    return;
  // Walks backwards so deletions keep indices valid; children that are not ImageViewTreeWidgetItem
  // are skipped by the cast. Every image view built on the pass is removed, not just the first.
  for (int i = section->childCount() - 1; i >= 0; --i)
  {
    auto* view = dynamic_cast<ImageViewTreeWidgetItem*>(section->child(i));
    if (view != nullptr && view->GetLogPassIdentifier() == pass)
      delete view;
  }
}

void DataBrowserTree::RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  // The rename happens only when a node with the old name exists; otherwise the call is ignored.
  if (UserViewTreeWidgetItem* view = FindUserViewItem(surveyKey, oldName))
    view->Rename(newName);
}

void DataBrowserTree::RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  if (ImageViewTreeWidgetItem* view = FindImageViewItem(surveyKey, oldName))
    view->Rename(newName);
}

void DataBrowserTree::SetBusyCount(int busyCount)
{
  // A count of zero or below enables the tree.
  setEnabled(busyCount <= 0);
}

void DataBrowserTree::OnNewSurveySelected(int surveyKey)
{
  // Every survey node is reset to normal weight before the chosen one is made bold, so at most one
  // survey is bold. An unknown key leaves them all normal.
  for (QTreeWidgetItem* survey : FindAllItemsOfType(SURVEY_ITEM))
  {
    QFont font = survey->font(0);
    font.setWeight(QFont::Normal);
    survey->setData(0, Qt::FontRole, font);
  }
  if (SurveyTreeWidgetItem* survey = FindSurvey(surveyKey))
  {
    QFont font = survey->font(0);
    font.setWeight(QFont::Bold);
    survey->setData(0, Qt::FontRole, font);
  }
}

// --- searches ---

QTreeWidgetItem* DataBrowserTree::BreadthFirstSearch(Predicate const& predicate, QTreeWidgetItem* start) const
{
  // The start node itself is never tested, only its descendants, level by level. A match nearer
  // the start therefore beats a deeper one, and among nodes at the same depth the earlier child
  // wins.
  if (start == nullptr)
    start = projectItem;
  std::deque<QTreeWidgetItem*> queue;
  for (int i = 0; i < start->childCount(); ++i)
    queue.push_back(start->child(i));
  while (!queue.empty())
  {
    QTreeWidgetItem* item = queue.front();
    queue.pop_front();
    // The predicate sees only the stored type and identifier, never the item, so searches can
    // match on nothing else.
    const TreeItemData data = BaseTreeWidgetItem::GetTreeItemData(item);
    if (predicate(data.type, data.identifier))
      return item;
    for (int i = 0; i < item->childCount(); ++i)
      queue.push_back(item->child(i));
  }
  return nullptr;
}

std::vector<QTreeWidgetItem*> DataBrowserTree::BreadthFirstSearch_FindAll(Predicate const& predicate,
                                                                          QTreeWidgetItem* start) const
{
  // Uses the same traversal as BreadthFirstSearch but never stops early. Results come in
  // breadth-first order, which decides which of two same-named views FindViewItem returns.
  std::vector<QTreeWidgetItem*> found;
  if (start == nullptr)
    start = projectItem;
  std::deque<QTreeWidgetItem*> queue;
  for (int i = 0; i < start->childCount(); ++i)
    queue.push_back(start->child(i));
  while (!queue.empty())
  {
    QTreeWidgetItem* item = queue.front();
    queue.pop_front();
    const TreeItemData data = BaseTreeWidgetItem::GetTreeItemData(item);
    if (predicate(data.type, data.identifier))
      found.push_back(item);
    for (int i = 0; i < item->childCount(); ++i)
      queue.push_back(item->child(i));
  }
  return found;
}

std::vector<QTreeWidgetItem*> DataBrowserTree::FindAllItemsOfType(TreeItemType const& type) const
{
  std::vector<QTreeWidgetItem*> found;
  // A recursive pre-order walk: a child is recorded before its own children are visited, so
  // results follow the tree's top-to-bottom order. The lambda is held in a std::function so it can
  // call itself.
  std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
    {
      QTreeWidgetItem* child = item->child(i);
      if (TypeOf(child) == type)
        found.push_back(child);
      visit(child);
    }
  };
  visit(projectItem);
  return found;
}

SurveyTreeWidgetItem* DataBrowserTree::FindSurvey(int surveyKey) const
{
  // Starts at "Project Data", so it finds the first survey with that key in breadth order. The
  // dynamic_cast gives null if the matching node is not a SurveyTreeWidgetItem.
  return dynamic_cast<SurveyTreeWidgetItem*>(BreadthFirstSearch(
      [surveyKey](TreeItemType type, DataChannelIdentifier const& id) {
        return type == SURVEY_ITEM && id.logPassIdentifier.surveyKey == surveyKey;
      },
      projectItem));
}

QTreeWidgetItem* DataBrowserTree::FindLogPassSectionItem(int surveyKey) const
{
  return BreadthFirstSearch(
      [surveyKey](TreeItemType type, DataChannelIdentifier const& id) {
        return type == LOG_PASS_SECTION_ITEM && id.logPassIdentifier.surveyKey == surveyKey;
      },
      projectItem);
}

QTreeWidgetItem* DataBrowserTree::FindDataStorageSectionItem(int surveyKey) const
{
  // When the survey node is found, the search is narrowed to its subtree. Otherwise the whole tree
  // is searched, and the key check still picks the right section.
  QTreeWidgetItem* survey = FindSurvey(surveyKey);
  return BreadthFirstSearch(
      [surveyKey](TreeItemType type, DataChannelIdentifier const& id) {
        return type == STORAGE_SECTION_ITEM && id.logPassIdentifier.surveyKey == surveyKey;
      },
      survey != nullptr ? survey : projectItem);
}

QTreeWidgetItem* DataBrowserTree::FindUserViewSection(int surveyKey, QTreeWidgetItem* start) const
{
  return BreadthFirstSearch(
      [surveyKey](TreeItemType type, DataChannelIdentifier const& id) {
        return type == USER_VIEWS_SECTION_ITEM && id.logPassIdentifier.surveyKey == surveyKey;
      },
      start);
}

QTreeWidgetItem* DataBrowserTree::FindImageViewSection(int surveyKey, QTreeWidgetItem* start) const
{
  return BreadthFirstSearch(
      [surveyKey](TreeItemType type, DataChannelIdentifier const& id) {
        return type == IMAGE_VIEWS_SECTION_ITEM && id.logPassIdentifier.surveyKey == surveyKey;
      },
      start);
}

QTreeWidgetItem* DataBrowserTree::FindViewItem(TreeItemType type, int surveyKey, QString const& viewName,
                                               QTreeWidgetItem* section) const
{
  // All view nodes of the kind and survey are gathered first and then compared by visible text.
  // The name is not part of the identifier the predicate sees.
  const auto views = BreadthFirstSearch_FindAll(
      [type, surveyKey](TreeItemType nodeType, DataChannelIdentifier const& id) {
        return nodeType == type && id.logPassIdentifier.surveyKey == surveyKey;
      },
      section);
  for (QTreeWidgetItem* view : views)
    if (view->text(0) == viewName)
      return view;
  return nullptr;
}

UserViewTreeWidgetItem* DataBrowserTree::FindUserViewItem(int surveyKey, QString const& viewName) const
{
  QTreeWidgetItem* survey = FindSurvey(surveyKey);
  // If the survey is missing, section stays null and FindViewItem searches the whole tree, still
  // filtering by survey key.
  QTreeWidgetItem* section = survey != nullptr ? FindUserViewSection(surveyKey, survey) : nullptr;
  return dynamic_cast<UserViewTreeWidgetItem*>(FindViewItem(USER_VIEW_ITEM, surveyKey, viewName, section));
}

ImageViewTreeWidgetItem* DataBrowserTree::FindImageViewItem(int surveyKey, QString const& viewName) const
{
  QTreeWidgetItem* survey = FindSurvey(surveyKey);
  // Narrows the search to the survey in the same way as FindUserViewItem, but for image views.
  QTreeWidgetItem* section = survey != nullptr ? FindImageViewSection(surveyKey, survey) : nullptr;
  return dynamic_cast<ImageViewTreeWidgetItem*>(FindViewItem(IMAGE_VIEW_ITEM, surveyKey, viewName, section));
}
