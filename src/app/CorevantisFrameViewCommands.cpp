// User views, storage channels, depth corrections and interpretation-zone
// selection requested by the data browser, the tools and the column windows.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"
#include "display/column/BaseCombinedViewWidget.h"
#include "display/views/ImageDataView.h"
#include "display/views/UserDataView.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"

#include <QAction>

#include <cmath>
#include <limits>

// Makes the requested name unique within the survey's window, creates a user (non-automatic) view
// under it and registers it with the browser. Returns the unique name, or an empty string when the
// survey has no window.
QString CorevantisFrame::CreateUserDataView(int surveyKey, QString const& name)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return {};
  const QString unique = columnWindow->GenerateUniqueViewWidgetName(name);
  BaseViewWidget* view = CreateDataView(surveyKey, unique, false);
  if (dataBrowser)
    dataBrowser->AddUserDataViews(qobject_cast<UserDataView const*>(view), surveyKey);
  return unique;
}

// The view receives the pass selected at this moment and both marker sets. The automatic flag
// separates generated tracks from user tracks.
BaseViewWidget* CorevantisFrame::CreateDataView(int surveyKey, QString const& name, bool automatic)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return nullptr;
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  return columnWindow->CreateDataView_Public(name, currentDepthLogPass, data.GetMarkersA(), data.GetMarkersB(),
                                             automatic);
}

// Returns the name the window actually gave, and the browser is told that same name. Equal names
// or a missing window return newName without changing anything.
QString CorevantisFrame::RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  if (oldName == newName)
    return newName;
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return newName;
  const QString given = columnWindow->RenameUserDataView(oldName, newName);
  if (dataBrowser)
    dataBrowser->RenameUserDataView(surveyKey, oldName, given);
  return given;
}

// Creates an image track only when the pass still exists and the mnemonic followed by "*" selects
// at least one of its channels. The name is made unique in the window, and the browser is told
// about the new view, the pass and the mnemonic. Returns the unique name, or an empty string when
// nothing was made.
QString CorevantisFrame::CreateImageDataView(LogPassIdentifier const& pass, QString const& arrayMnemonic,
                                             QString const& colorScaleName, QString const& name)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(pass.surveyKey);
  if (!columnWindow)
    return {};
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  const std::shared_ptr<DepthLogPass const> logPass = data.GetDepthLogPass(pass).lock();
  // A missing pass or a mnemonic that names no channel makes no track.
  if (!logPass || logPass->GetDataChannelIndeces(arrayMnemonic + QStringLiteral("*")).empty())
    return {};
  const QString unique = columnWindow->GenerateUniqueViewWidgetName(name);
  BaseCombinedViewWidget* frame = columnWindow->CreateImageView(unique, colorScaleName, logPass.get(), arrayMnemonic,
                                                                data.GetMarkersA(), data.GetMarkersB());
  if (dataBrowser)
    dataBrowser->AddImageDataView(qobject_cast<ImageDataView const*>(frame->GetBaseViewWidget()), pass,
                                  arrayMnemonic);
  return unique;
}

// Same rules as RenameUserDataView, applied to image tracks.
QString CorevantisFrame::RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName)
{
  if (oldName == newName)
    return newName;
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return newName;
  const QString given = columnWindow->RenameImageDataView(oldName, newName);
  if (dataBrowser)
    dataBrowser->RenameImageDataView(surveyKey, oldName, given);
  return given;
}

void CorevantisFrame::DeleteCustomDataView(int surveyKey, QString const& name)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (columnWindow)
    columnWindow->DeleteCustomDataView(name);
}

// Returns false when the survey has no window or no user track with that name. isDepthChannel
// chooses whether the container is asked for a depth channel or a time channel, and the window's
// add call gives the final result.
bool CorevantisFrame::AddDataChannelToUserDataView(int surveyKey, QString const& viewName,
                                                   DataChannelIdentifier const& channel, bool isDepthChannel)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow)
    return false;
  // The channel goes to the user track of that name, never to an automatic
  // track that happens to share it.
  UserDataView* view = columnWindow->FindUserDataView(viewName);
  if (view == nullptr)
    return false;
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  if (isDepthChannel)
    return columnWindow->AddDepthDataChannelToDataView(view, data.GetDepthDataChannel(channel));
  return columnWindow->AddTimeDataChannelToDataView(view, data.GetTimeDataChannel(channel));
}

// A slot overload for channels dropped on a user track. It always adds a depth channel, and the
// browser is updated only when the add succeeded.
void CorevantisFrame::AddDataChannelToUserDataView(QString const& udv_name, DataChannelIdentifier const& dci,
                                                   KeyType survey_key)
{
  RunGuarded("void CorevantisFrame::AddDataChannelToUserDataView(const QString&, const DataChannelIdentifier&, KeyType)",
             [&] {
               if (AddDataChannelToUserDataView(survey_key, udv_name, dci, true) && dataBrowser)
                 dataBrowser->AddChannelToUserDataViews(survey_key, udv_name, dci);
             });
}

void CorevantisFrame::RemoveDataFromUserDataView(int surveyKey, QString const& viewName,
                                                 DataChannelIdentifier const& channel)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (columnWindow)
    columnWindow->RemoveDataFromUserDataView(viewName, channel);
}

// The container takes ownership of the channel and returns its storage key, under which the
// browser lists it.
int CorevantisFrame::MoveStorageDataChannelToStorage(int surveyKey, std::shared_ptr<StorageDataChannel> channel)
{
  const int storageKey =
      dataContainerWrapper.GetWriteAccess(false).MoveStorageDataChannelToStorage(surveyKey, std::move(channel));
  if (dataBrowser)
    dataBrowser->AddStorageDataChannel(storageKey, surveyKey);
  return storageKey;
}

// Windows drop their references to the channel before the container deletes it.
void CorevantisFrame::DeleteStorageDataChannel(DataChannelIdentifier const& channel)
{
  columnWindowMap.DeleteDependencies(channel);
  dataContainerWrapper.GetWriteAccess(false).DeleteStorageDataChannel(channel);
  if (dataBrowser)
    dataBrowser->UpdateAllUserViewTrees();
}

// Looks up the stored channel and returns early when it already has the name. Otherwise the name
// the container gives is returned, and it may differ from the one asked for.
QString CorevantisFrame::RenameStorageDataChannel(DataChannelIdentifier const& channel, QString const& name)
{
  const std::shared_ptr<StorageDataChannel const> stored =
      dataContainerWrapper.GetWriteAccess(false)
          .GetStorageDataChannel(channel.logPassIdentifier.surveyKey, channel.channelIndex)
          .lock();
  if (stored && stored->GetName() == name)
    return name;
  const QString given = dataContainerWrapper.GetWriteAccess(false).RenameStorageDataChannel(channel, name);
  if (dataBrowser)
    dataBrowser->UpdateAllUserViewTrees();
  return given;
}

// Sets the curve info only if the channel still exists. Scales are refreshed in every survey's
// window whether or not the channel was found.
void CorevantisFrame::SetStorageDataChannelCurveInfo(int surveyKey, int storageKey, HeaderRow const& row)
{
  if (const std::shared_ptr<StorageDataChannel> channel =
          dataContainerWrapper.GetWriteAccess(false).GetStorageDataChannel(surveyKey, storageKey).lock())
    channel->SetCurveInfo(row);
  for (int key : dataContainerWrapper.GetReadAccess().GetAllSurveyKeys())
  {
    QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(key);
    if (columnWindow)
      columnWindow->UpdateScalesForAllUserDataViews();
  }
}

// Validates that the target still exists before applying the correction, because undo and redo can
// replay it. For a shift, first is the shift amount; for a stretch, first, second and third are
// the drag start, drag and anchor depths. Channel index -1 means the whole pass. Storage channels
// must be among the survey's storage keys, and pass channels must lie in range: for a pass with 4
// channel names, indices 0 to 3 pass and 4 or -2 return.
void CorevantisFrame::ShiftOrStretchPass(DataChannelIdentifier const& dci, bool shift, Depth const& first,
                                         Depth const& second, Depth const& third)
{
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  // An undo or redo may name a pass or channel that has been deleted since:
  // then there is nothing left to move.
  if (dci.channelIndex == -1)
  {
    if (!data.GetDepthLogPass(dci.logPassIdentifier).lock())
      return;
    if (shift)
      dataContainerWrapper.GetWriteAccess(false).ApplyShift(dci.logPassIdentifier, first);
    else
      dataContainerWrapper.GetWriteAccess(false).ApplyStretch(dci.logPassIdentifier, first, second, third);
    return;
  }
  const int surveyKey = dci.logPassIdentifier.surveyKey;
  if (dci.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER)
  {
    if (!data.GetStorageKeys(surveyKey).contains(dci.channelIndex))
      return;
  }
  else if (!data.GetDepthLogPass(dci.logPassIdentifier).lock() || dci.channelIndex < 0 ||
           dci.channelIndex >= data.GetDataChannelNames(dci.logPassIdentifier).size())
  {
    return;
  }
  if (shift)
    dataContainerWrapper.GetWriteAccess(false).ApplyShift(dci, first);
  else
    dataContainerWrapper.GetWriteAccess(false).ApplyStretch(dci, first, second, third);
}

void CorevantisFrame::OnApplyShift(DataChannelIdentifier const& dci, Depth const& shift)
{
  // The two stretch-only depths are passed as default Depth values.
  RunGuarded("void CorevantisFrame::OnApplyShift(const DataChannelIdentifier&, const Depth&)",
             [&] { ShiftOrStretchPass(dci, true, shift, Depth(), Depth()); });
}

void CorevantisFrame::OnApplyStretch(DataChannelIdentifier const& dci, Depth const& start_drag_depth,
                                     Depth const& drag_depth, Depth const& anchor_depth)
{
  RunGuarded(
      "void CorevantisFrame::OnApplyStretch(const DataChannelIdentifier&, const Depth&, const Depth&, const Depth&)",
      [&] { ShiftOrStretchPass(dci, false, start_drag_depth, drag_depth, anchor_depth); });
}

// Adds the selected zone only when the interpretation-zones action is checked and both depths have
// a finite size. fabs(x) <= max is false for NaN and infinity. The checkable buttons are reset
// whether or not a zone was added.
void CorevantisFrame::OnSelectionEnd(Zone const& interpretation_zone)
{
  RunGuarded("void CorevantisFrame::OnSelectionEnd(const Zone&)", [&] {
    const std::optional<int> survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    const double top = interpretation_zone.depth.top.GetValue_metric();
    const double bottom = interpretation_zone.depth.bottom.GetValue_metric();
    const double largest = std::numeric_limits<double>::max();
    if (interpretationZonesAct->isChecked() && std::fabs(top) <= largest && std::fabs(bottom) <= largest)
    {
      dataContainerWrapper.GetWriteAccess(false).AddInterpretationZone(*survey, interpretation_zone);
      OnInterpretationZonesChanged();
      if (currentColumnWindow)
        currentColumnWindow->RedrawAllViewWidgets();
    }
    ResetCheckablePushButtons(nullptr);
  });
}

// Returns a default QPen when the survey has no window.
QPen CorevantisFrame::GetUserDataViewPen(int surveyKey, QString const& viewName,
                                         DataChannelIdentifier const& channel) const
{
  QPointer<ColumnWindow> columnWindow = GetColumnWindow(surveyKey);
  if (!columnWindow)
    return QPen();
  return columnWindow->GetUserDataViewPen(viewName, channel);
}

// The setters below first require a user track of that name, so an automatic track with the same
// name is never changed.
void CorevantisFrame::SetUserDataViewPen(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel,
                                         QPen const& pen)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow || columnWindow->FindUserDataView(viewName) == nullptr)
    return;
  columnWindow->SetUserDataViewPen(viewName, channel, pen);
}

void CorevantisFrame::SetUserDataViewScaleInterval(int surveyKey, QString const& viewName,
                                                   DataChannelIdentifier const& channel, Interval const& scale)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow || columnWindow->FindUserDataView(viewName) == nullptr)
    return;
  columnWindow->SetUserDataViewScaleInterval(viewName, channel, scale);
}

// Returns a reference, so a missing window yields a function-static empty vector that stays valid
// after the call.
std::vector<FillAreaDefinition> const& CorevantisFrame::GetAreaFillDefinitions(int surveyKey,
                                                                               QString const& viewName) const
{
  static std::vector<FillAreaDefinition> const none;
  QPointer<ColumnWindow> columnWindow = GetColumnWindow(surveyKey);
  if (!columnWindow)
    return none;
  return columnWindow->GetAreaFillDefinitions(viewName);
}

void CorevantisFrame::SetAreaFillDefinitions(int surveyKey, QString const& viewName,
                                             std::vector<FillAreaDefinition> const& fills)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  if (!columnWindow || columnWindow->FindUserDataView(viewName) == nullptr)
    return;
  columnWindow->SetAreaFillDefinitions(viewName, fills);
}
