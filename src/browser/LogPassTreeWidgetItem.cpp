/*
 * Builds the data browser's tree nodes for depth log passes, time logs, their channels and storage
 * channels, and routes each node's menu actions. Every constructor goes through SetUp, which
 * stores a DataChannelIdentifier as the item's record. Later actions read that record back with
 * GetTreeItemData and hand it to the DataFacade or to ChannelCommands. GetMenuFlags decides which
 * entries each node offers, and every DropAction here does nothing.
 */
#include "browser/LogPassTreeWidgetItem.h"

#include "browser/ChannelCommands.h"

#include "browser/DataFacade.h"
#include "las/ExportDialog.h"
#include "las/LogfileExporterThread.h"
#include "model/BaseDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/core/HeaderRow.h"
#include "model/core/OutputFiles.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/SlotExceptionGuard.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

// Text, tool tip, icon, flags and record of a pass or channel node.
void SetUp(BaseTreeWidgetItem* item, QString const& text, QString const& toolTip, QString const& icon,
           DataChannelIdentifier const& identifier)
{
  // All data sits in column 0.
  item->setData(0, Qt::DisplayRole, text);
  // A null tool tip leaves the role unset, so a channel whose description could not be read has no
  // tool tip rather than an empty one.
  if (!toolTip.isNull())
    item->setData(0, Qt::ToolTipRole, toolTip);
  item->setIcon(0, QIcon(icon));
  // Flags follow from the item type alone, so every node of one type behaves alike for selection,
  // editing and dragging.
  item->setFlags(TreeItemFlags(item->GetType()));
  // This record is what every later action reads back; the item type is stored alongside the
  // identifier.
  item->SetTreeItemData(item->GetType(), identifier);
}

// The description of the channel's curve row; a null string when the facade
// no longer finds the channel.
QString Description(DataFacade& frame, DataChannelIdentifier const& channel)
{
  // Either failure, an exception from the lookup or an expired weak pointer, ends in a null
  // string, so building the tree never stops on one channel.
  try
  {
    // The lock succeeds only while the facade still owns the channel.
    if (const auto locked = frame.GetDataChannel(channel).lock())
      return locked->GetCurveInfo().description;
  }
  catch (std::exception const&)
  {
  }
  return {};
}

}  // namespace

// --- depth log pass ---

LogPassTreeWidgetItem::LogPassTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                             QString const& filePath, LogPassIdentifier const& pass)
    : BaseTreeWidgetItem(parent, DEPTH_LOG_PASS_ITEM, {}, tree), frame(frame)
{
  // The node shows only the file name and keeps the full path as its tool tip. Its channel index
  // is -1, while channel nodes carry their own index.
  SetUp(this, QFileInfo(filePath).fileName(), filePath, QStringLiteral(":/Icons/DataBrowser/LASFile_DepthLog.svg"),
        DataChannelIdentifier(pass, -1));
}

void LogPassTreeWidgetItem::DropAction(TreeItemData const&) {}

void LogPassTreeWidgetItem::DeleteItem()
{
  // Only the pass part of the record is used; the channel index is ignored.
  frame.DeleteLogPass(GetTreeItemData().identifier.logPassIdentifier);
}

int LogPassTreeWidgetItem::GetMenuFlags()
{
  // Only depth passes offer export; the time log flags below lack MENU_EXPORT.
  return MENU_EXPORT | MENU_DELETE | MENU_PROPERTIES;
}

void LogPassTreeWidgetItem::OnExport()
{
  // The weak pointer, not a locked one, is what the worker thread receives below.
  const std::weak_ptr<DepthLogPass const> weak = frame.GetDepthLogPass(GetTreeItemData().identifier.logPassIdentifier);
  QString suggestion;
  {
    // The pass is locked only inside this block, to read its path. If it is already gone, the
    // method returns before any dialog opens.
    const std::shared_ptr<DepthLogPass const> pass = weak.lock();
    if (!pass)
      return;
    // The dialog places the name in the project's folder.
    suggestion = QFileInfo(pass->GetFilePathAndName()).baseName();
  }
  // The suggestion is the base name, so "/logs/run1.las" suggests "run1"; baseName also drops
  // every further suffix.
  ExportDialog dialog(nullptr, suggestion, frame.GetProjectFilePath());
  if (dialog.exec() != QDialog::Accepted)
    return;

  QWidget* mainWindow = frame.GetMainWindow();
  QString const fileName = dialog.GetFileName();
  bool const las = dialog.IsExportToLasSelected();
  // Heap-allocated; the finished connection below deletes it with deleteLater.
  auto* thread = new LogfileExporterThread(weak, fileName, las);
  auto* overlay = new ProgressIndicatorOverlay(mainWindow, 500, 40, thread->GetProgressCounter());
  overlay->show();
  // The busy count keeps the data, the browser included, out of the user's
  // reach while the worker reads the pass; it also keeps a second export from
  // starting meanwhile.
  frame.RaiseBusy();
  // The lambdas capture a facade pointer and copies of the file name and format, never this item,
  // so they do not depend on the tree node still existing when the thread reports.
  DataFacade* facade = &frame;
  // With mainWindow as context, the lambda runs in the main window's thread, not in the worker.
  QObject::connect(thread, &LogfileExporterThread::resultReady, mainWindow,
                   [facade, fileName, las](bool success, QString message) {
                     if (!success)
                     {
                       // A failed export is reported through the facade. Only success goes on to
                       // show the written file, labelled "LAS" or "Excel" by the format chosen in
                       // the dialog.
                       facade->OnConversionFinished(success, message);
                       return;
                     }
                     RunGuarded("void LogPassTreeWidgetItem::OnExport()", [&] {
                       Corevantis::ShowFilesWritten(las ? QStringLiteral("LAS") : QStringLiteral("Excel"),
                                                    QFileInfo(fileName).absolutePath(), {fileName});
                     });
                   });
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, overlay, &QObject::deleteLater);
  // Finished fires whatever the outcome, so LowerBusy always balances the RaiseBusy above.
  QObject::connect(thread, &QThread::finished, mainWindow, [facade] { facade->LowerBusy(); });
  // Started only after every connection exists, so no signal can be emitted before it has a
  // receiver.
  thread->start();
}

// --- time log ---

TimeLogTreeWidgetItem::TimeLogTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree, DataFacade& frame,
                                             QString const& filePath, LogPassIdentifier const& log)
    : BaseTreeWidgetItem(parent, TIME_LOG_ITEM, {}, tree), frame(frame)
{
  // Same layout as the depth pass node, with the time log icon and channel index -1.
  SetUp(this, QFileInfo(filePath).fileName(), filePath, QStringLiteral(":/Icons/DataBrowser/LASFile_TimeLog.svg"),
        DataChannelIdentifier(log, -1));
}

void TimeLogTreeWidgetItem::DropAction(TreeItemData const&) {}

void TimeLogTreeWidgetItem::DeleteItem()
{
  frame.DeleteLogPass(GetTreeItemData().identifier.logPassIdentifier);
}

int TimeLogTreeWidgetItem::GetMenuFlags()
{
  // Time logs can be deleted and inspected but not exported.
  return MENU_DELETE | MENU_PROPERTIES;
}

// --- channels of a depth pass and of a time log ---

LogPassDataChannelTreeWidgetItem::LogPassDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                                   DataFacade& frame, LogPassIdentifier const& pass,
                                                                   int channelIndex, HeaderRow const& curveRow)
    : BaseTreeWidgetItem(parent, LOG_PASS_DATA_CHANNEL_ITEM, {}, tree), frame(frame)
{
  const DataChannelIdentifier identifier(pass, channelIndex);
  // The text is the curve row's mnemonic; the tool tip comes from a fresh facade lookup and may be
  // null.
  SetUp(this, curveRow.mnemonic, Description(frame, identifier),
        QStringLiteral(":/Icons/DataBrowser/LogpassDataChannel.svg"), identifier);
}

void LogPassDataChannelTreeWidgetItem::DropAction(TreeItemData const&) {}

int LogPassDataChannelTreeWidgetItem::GetMenuFlags()
{
  // Depth channels take part in math, filtering and differentiation, which time log channels do
  // not.
  return MENU_ADD_TO | MENU_MATH | MENU_FILTER | MENU_DIFFERENTIATE | MENU_PROPERTIES;
}

TimeLogDataChannelTreeWidgetItem::TimeLogDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                                   DataFacade& frame, LogPassIdentifier const& log,
                                                                   int channelIndex, HeaderRow const& curveRow)
    : BaseTreeWidgetItem(parent, TIME_LOG_DATA_CHANNEL_ITEM, {}, tree), frame(frame)
{
  const DataChannelIdentifier identifier(log, channelIndex);
  SetUp(this, curveRow.mnemonic, Description(frame, identifier),
        QStringLiteral(":/Icons/DataBrowser/TimeLogDataChannel.svg"), identifier);
}

void TimeLogDataChannelTreeWidgetItem::DropAction(TreeItemData const&) {}

int TimeLogDataChannelTreeWidgetItem::GetMenuFlags()
{
  // Time log channels offer only their values view.
  return MENU_PROPERTIES;
}

// --- storage channel ---

StorageDataChannelTreeWidgetItem::StorageDataChannelTreeWidgetItem(QTreeWidgetItem* parent, DataBrowserTree* tree,
                                                                   DataFacade& frame, int surveyKey, int storageKey)
    : BaseTreeWidgetItem(parent, STORAGE_DATA_CHANNEL_ITEM, {}, tree), frame(frame)
{
  // The storage name identifier stands in the pass's place and the storage key lands in the
  // channel index; OnProperties reads both back from there.
  const DataChannelIdentifier identifier(surveyKey, Survey::DATA_STORAGE_NAME_IDENTIFIER, storageKey);
  QString name;
  QString toolTip;
  // If the lookup fails, name and tool tip stay null and the node is still added, with empty text.
  try
  {
    if (const auto channel = frame.GetStorageDataChannel(surveyKey, storageKey).lock())
    {
      name = channel->GetName();
      toolTip = channel->GetCurveInfo().description;
    }
  }
  catch (std::exception const&)
  {
  }
  SetUp(this, name, toolTip, QStringLiteral(":/Icons/DataBrowser/StorageDataChannel.svg"), identifier);
}

void StorageDataChannelTreeWidgetItem::DropAction(TreeItemData const&) {}

void StorageDataChannelTreeWidgetItem::DeleteItem()
{
  frame.DeleteStorageDataChannel(GetTreeItemData().identifier);
}

int StorageDataChannelTreeWidgetItem::GetMenuFlags()
{
  // Only storage channels can be renamed; they can also be deleted and used in the tools.
  return MENU_ADD_TO | MENU_MATH | MENU_FILTER | MENU_DIFFERENTIATE | MENU_RENAME | MENU_DELETE | MENU_PROPERTIES;
}

void StorageDataChannelTreeWidgetItem::setData(int column, int role, QVariant const& value)
{
  // Only the edit role is intercepted. Display, tool tip and the roles SetUp writes pass straight
  // to the base.
  if (role != Qt::EditRole)
  {
    QTreeWidgetItem::setData(column, role, value);
    return;
  }
  RunGuarded("void StorageDataChannelTreeWidgetItem::setData(int, int, const QVariant&)", [&] {
    // The node shows the name the facade returns, which need not be the typed text.
    const QString stored = frame.RenameStorageDataChannel(GetTreeItemData().identifier, value.toString());
    QTreeWidgetItem::setData(column, Qt::EditRole, stored);
  });
}

// --- the channel tools ---

void LogPassTreeWidgetItem::OnProperties()
{
  // Properties need only the pass part of the record.
  ChannelCommands::ShowDepthLogPassProperties(frame, GetTreeItemData().identifier.logPassIdentifier, treeWidget());
}

void TimeLogTreeWidgetItem::OnProperties()
{
  ChannelCommands::ShowTimeLogProperties(frame, GetTreeItemData().identifier.logPassIdentifier, treeWidget());
}

void LogPassDataChannelTreeWidgetItem::OnProperties()
{
  ChannelCommands::ShowDepthDataChannelValues(frame, GetTreeItemData().identifier, treeWidget());
}

int LogPassDataChannelTreeWidgetItem::OnMath()
{
  // The value from RunMathOperation is passed back to the caller unchanged.
  return ChannelCommands::RunMathOperation(frame, GetTreeItemData().identifier, treeWidget());
}

void LogPassDataChannelTreeWidgetItem::OnFilter(Depth const& filterLength)
{
  ChannelCommands::FilterDataChannel(frame, GetTreeItemData().identifier, filterLength, treeWidget());
}

void LogPassDataChannelTreeWidgetItem::OnDifferentiate()
{
  ChannelCommands::DifferentiateDataChannel(frame, GetTreeItemData().identifier, treeWidget());
}

void TimeLogDataChannelTreeWidgetItem::OnProperties()
{
  ChannelCommands::ShowTimeDataChannelValues(frame, GetTreeItemData().identifier, treeWidget());
}

void StorageDataChannelTreeWidgetItem::OnProperties()
{
  // The record is copied once; its channel index holds the storage key set in the constructor.
  TreeItemData const data = GetTreeItemData();
  ChannelCommands::ShowStorageDataChannelProperties(frame, data.identifier.logPassIdentifier.surveyKey,
                                                    data.identifier.channelIndex, treeWidget());
}

int StorageDataChannelTreeWidgetItem::OnMath()
{
  return ChannelCommands::RunMathOperation(frame, GetTreeItemData().identifier, treeWidget());
}

void StorageDataChannelTreeWidgetItem::OnFilter(Depth const& filterLength)
{
  ChannelCommands::FilterDataChannel(frame, GetTreeItemData().identifier, filterLength, treeWidget());
}

void StorageDataChannelTreeWidgetItem::OnDifferentiate()
{
  ChannelCommands::DifferentiateDataChannel(frame, GetTreeItemData().identifier, treeWidget());
}
