/*
 * Defines the survey node of the data browser tree and the section nodes grouped under it. Each
 * node goes through SetUp, which stores the survey key in its record with an empty hash and index
 * -1; the nodes differ in icon, menu flags and drop handling. The survey node renames through
 * DataFacade and passes deletion on as a signal. The storage section copies dropped channels into
 * storage and adds a child node for each copy.
 */
#include "browser/SurveyTreeWidgetItem.h"

#include "browser/DataBrowserTree.h"
#include "browser/DataFacade.h"
#include "browser/LogPassTreeWidgetItem.h"
#include "model/core/SlotExceptionGuard.h"

#include <QIcon>

namespace {

// Text, record (empty hash, index -1), flags and icon of a survey or section node.
void SetUp(BaseTreeWidgetItem* item, QString const& text, int surveyKey, QString const& icon)
{
  item->setData(0, Qt::DisplayRole, text);
  // The type is read back from the item, so the record and flags follow the type the constructor
  // gave BaseTreeWidgetItem.
  item->SetTreeItemData(item->GetType(), surveyKey, QString(), -1);
  item->setFlags(TreeItemFlags(item->GetType()));
  // An empty path leaves the node without an icon, which the log-data section relies on.
  if (!icon.isEmpty())
    item->setIcon(0, QIcon(icon));
}

}  // namespace

SurveyTreeWidgetItem::SurveyTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                           QString const& surveyName, int surveyKey)
    : QObject(nullptr), BaseTreeWidgetItem(parent, SURVEY_ITEM, {}, tree), frame(frame)
{
  SetUp(this, surveyName, surveyKey, QStringLiteral(":/Icons/DataBrowser/Survey.svg"));
  // With a null tree the signal has no receiver, and DeleteItem emits to nothing.
  if (tree != nullptr)
    connect(this, &SurveyTreeWidgetItem::DeleteSurvey_Signal, tree, &DataBrowserTree::DeleteSurvey_Signal);
}

void SurveyTreeWidgetItem::DropAction(TreeItemData const&) {}

void SurveyTreeWidgetItem::DeleteItem()
{
  // The key comes from the record written by SetUp, not from the shown name, so a rename does not
  // change which survey is deleted.
  emit DeleteSurvey_Signal(GetTreeItemData().identifier.logPassIdentifier.surveyKey);
}

int SurveyTreeWidgetItem::GetMenuFlags()
{
  return MENU_RENAME | MENU_DELETE;
}

void SurveyTreeWidgetItem::setData(int column, int role, QVariant const& value)
{
  // Only the edit role goes through the rename. SetUp's own DisplayRole write reaches this
  // override too, and it has to be stored directly rather than renaming the survey.
  if (role != Qt::EditRole)
  {
    QTreeWidgetItem::setData(column, role, value);
    return;
  }
  // If RenameSurvey throws, the setData inside the lambda is skipped and the old name stays on
  // screen.
  RunGuarded("void SurveyTreeWidgetItem::setData(int, int, const QVariant&)", [&] {
    const int surveyKey = GetTreeItemData().identifier.logPassIdentifier.surveyKey;
    const QString stored = frame.RenameSurvey(surveyKey, value.toString());
    // Shows the name RenameSurvey returned, which may differ from the text typed.
    QTreeWidgetItem::setData(column, Qt::EditRole, stored);
  });
}

LogPassSectionTreeWidgetItem::LogPassSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                           QString const& text, int surveyKey)
    : BaseTreeWidgetItem(parent, LOG_PASS_SECTION_ITEM, {}, tree)
{
  // No icon of its own.
  SetUp(this, text, surveyKey, QString());
}

void LogPassSectionTreeWidgetItem::DropAction(TreeItemData const&) {}

StorageSectionTreeWidgetItem::StorageSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                           DataFacade& frame, QString const& text, int surveyKey)
    : BaseTreeWidgetItem(parent, STORAGE_SECTION_ITEM, TreeItemAcceptedDropTypes(STORAGE_SECTION_ITEM), tree),
      frame(frame)
{
  SetUp(this, text, surveyKey, QStringLiteral(":/Icons/DataBrowser/Data Storage.svg"));
}

void StorageSectionTreeWidgetItem::DropAction(TreeItemData const& dropped)
{
  // The target is always this section's survey, so a channel dragged from another survey is copied
  // into this one.
  const int surveyKey = GetTreeItemData().identifier.logPassIdentifier.surveyKey;
  const int storageKey = frame.CopyDataChannelToStorage(dropped.identifier, surveyKey);
  // The new node is parented to this section on construction, and Qt's parent item owns it, so no
  // variable is kept.
  new StorageDataChannelTreeWidgetItem(this, tree, frame, surveyKey, storageKey);
}

ViewsSectionTreeWidgetItem::ViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                       QString const& text, int surveyKey)
    : BaseTreeWidgetItem(parent, VIEWS_SECTION_ITEM, {}, tree)
{
  SetUp(this, text, surveyKey, QStringLiteral(":/Icons/DataBrowser/Views.svg"));
}

void ViewsSectionTreeWidgetItem::DropAction(TreeItemData const&) {}

UserViewsSectionTreeWidgetItem::UserViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                               QString const& text, int surveyKey)
    : BaseTreeWidgetItem(parent, USER_VIEWS_SECTION_ITEM, {}, tree)
{
  SetUp(this, text, surveyKey, QStringLiteral(":/Icons/DataBrowser/User View.svg"));
}

void UserViewsSectionTreeWidgetItem::DropAction(TreeItemData const&) {}

int UserViewsSectionTreeWidgetItem::GetMenuFlags()
{
  return MENU_NEW_USER_VIEW;
}

ImageViewsSectionTreeWidgetItem::ImageViewsSectionTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                                 QString const& text, int surveyKey)
    : BaseTreeWidgetItem(parent, IMAGE_VIEWS_SECTION_ITEM, {}, tree)
{
  SetUp(this, text, surveyKey, QStringLiteral(":/Icons/DataBrowser/Image View.svg"));
}

void ImageViewsSectionTreeWidgetItem::DropAction(TreeItemData const&) {}

int ImageViewsSectionTreeWidgetItem::GetMenuFlags()
{
  return MENU_NEW_IMAGE_VIEW;
}
