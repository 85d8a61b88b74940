/*
 * Carries out the data browser's commands on depth passes, time logs and channels through the data
 * facade. Each dialog is built inside a short block while the looked-up object is held, so the
 * shared pointer from Find is released before the modal dialog runs. After OK, only values that
 * differ from those read at opening are written back. Filtering and differentiating go through
 * StoreChangedCopy, which copies a depth channel into a storage channel, changes the copy and
 * stores it in the survey's data storage. It returns the new storage key, or -1 on failure.
 */
#include "browser/ChannelCommands.h"

#include "browser/DataFacade.h"
#include "browser/DepthDataChannelProperties.h"
#include "browser/DepthLogPropertiesDlg.h"
#include "browser/MathDialog.h"
#include "browser/StorageDataChannelProperties.h"
#include "browser/TimeDataChannelProperties.h"
#include "browser/TimeLogPropertiesDlg.h"
#include "model/DataChannelIdentifier.h"
#include "model/DepthLogPass.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/TimeLog.h"
#include "model/TimeLogDataChannel.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "project/SavedValues.h"

#include <QInputDialog>
#include <QMessageBox>

#include <cmath>
#include <exception>
#include <functional>
#include <memory>

namespace ChannelCommands {

namespace {

void ShowError(QWidget* parent, QString const& text)
{
  // The box is built on the stack and run with exec, so it is modal and has been destroyed by the
  // time this returns.
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Warning);
  box.setText(text);
  box.exec();
}

// The lookups throw for an identifier that names nothing; a command on a pass
// or channel that is gone does nothing.
template <typename Lookup>
auto Find(Lookup&& lookup) -> decltype(lookup().lock())
{
  try
  {
    // lock() gives null once the object has expired, so callers use one null check for both a
    // missing and an expired object.
    return lookup().lock();
  }
  catch (std::exception const&)
  {
    return nullptr;
  }
}

// Copies the channel with its survey and pass number in the name, lets `change`
// work on the copy and hands it to the survey's data storage.
int StoreChangedCopy(DataFacade& facade, DataChannelIdentifier const& identifier, QString const& suffix,
                     std::function<void(StorageDataChannel&)> const& change, QWidget* parent)
{
  auto const source = Find([&] { return facade.GetDepthDataChannel(identifier); });
  // Returns -1 without a message when the channel cannot be found.
  if (!source)
    return -1;
  try
  {
    int const passNumber = facade.GetLogPassNumber(identifier.logPassIdentifier);
    auto copy = std::make_shared<StorageDataChannel>(source.get(), passNumber);
    // The suffix follows the name the copy was built with, so a filtered copy's name ends in
    // "_filtered".
    copy->SetName(copy->GetName() + suffix);
    change(*copy);
    // Returns the key the storage gives the copy; a throw from any step in this block shows its
    // text in a warning box and returns -1.
    return facade.MoveStorageDataChannelToStorage(identifier.logPassIdentifier.surveyKey, copy);
  }
  catch (std::exception const& error)
  {
    ShowError(parent, QString::fromUtf8(error.what()));
    return -1;
  }
}

}  // namespace

bool ShowDepthLogPassProperties(DataFacade& facade, LogPassIdentifier const& pass, QWidget* parent)
{
  LogPassProperties properties;
  float openedStretch = 1.0f;
  Depth openedShift;
  std::unique_ptr<DepthLogPropertiesDlg> dialog;
  {
    auto const log = Find([&] { return facade.GetDepthLogPass(pass); });
    if (!log)
      return false;
    properties = log->GetProperties();
    // The stretch is narrowed to float because the dialog returns a float; otherwise an unchanged
    // value could compare unequal.
    openedStretch = static_cast<float>(log->GetStretch());
    openedShift = log->GetShift();
    dialog = std::make_unique<DepthLogPropertiesDlg>(
        parent, log->GetFilePathAndName(), properties.pen, log->GetVersionHeader(), log->GetWellInfoHeader(),
        log->GetCurveInfoHeader(), log->GetParameterInfoHeader(), log->GetOtherHeader(), openedStretch,
        openedShift);
  }
  if (dialog->exec() != QDialog::Accepted)
    return false;
  // Only what the user changed is written: an unchanged value is no change
  // to save, and the stretch keeps its full precision.
  QPen const pen = dialog->GetPen();
  // The pen is compared with SavedValues::Same, and the properties are written only when that
  // reports a difference.
  if (!SavedValues::Same(pen, properties.pen))
  {
    properties.pen = pen;
    facade.SetLogPassProperties(pass, properties);
  }
  float const stretch = dialog->GetDepthStretch();
  Depth const shift = dialog->GetDepthShift();
  if (stretch != openedStretch || !(shift == openedShift))
  {
    // The stretch and shift are written together, and then every depth interval is recomputed.
    facade.SetDepthStretchShift(pass, static_cast<double>(stretch), shift);
    facade.OnUpdateAllDepthIntervals();
  }
  return true;
}

bool ShowTimeLogProperties(DataFacade& facade, LogPassIdentifier const& timeLog, QWidget* parent)
{
  LogPassProperties properties;
  Depth openedDepth;
  std::unique_ptr<TimeLogPropertiesDlg> dialog;
  {
    // The const overload is used only for reading; a writable pointer is looked up again only when
    // the depth has changed.
    auto const log = Find([&] { return static_cast<DataFacade const&>(facade).GetTimeLog(timeLog); });
    if (!log)
      return false;
    properties = log->GetProperties();
    openedDepth = log->GetLogDepth();
    dialog = std::make_unique<TimeLogPropertiesDlg>(parent, log->GetFilePathAndName(), properties.pen,
                                                    log->GetVersionHeader(), log->GetWellInfoHeader(),
                                                    log->GetCurveInfoHeader(), log->GetParameterInfoHeader(),
                                                    log->GetOtherHeader(), openedDepth);
  }
  if (dialog->exec() != QDialog::Accepted)
    return false;
  QPen const pen = dialog->GetPen();
  if (!SavedValues::Same(pen, properties.pen))
  {
    properties.pen = pen;
    facade.SetLogPassProperties(timeLog, properties);
  }
  Depth const depth = dialog->GetLogDepth();
  double const before = openedDepth.GetValue_metric();
  double const after = depth.GetValue_metric();
  // A NaN depth before or after the dialog always counts as a change.
  if (std::isnan(before) || std::isnan(after) || before != after)
  {
    // The log is looked up again after the dialog; if it is gone by then, nothing is written.
    auto const writable = Find([&] { return facade.GetTimeLog(timeLog); });
    if (writable)
    {
      writable->SetLogDepth(depth);
      facade.OnUpdateAllDepthIntervals();
    }
  }
  return true;
}

std::optional<Depth> AskFilterLength(QWidget* parent)
{
  SettingsSingleton const& settings = *SettingsSingleton::Instance();
  QInputDialog dialog(parent);
  // The settings locale sets both the decimal separator that the label shows and the one that the
  // field accepts.
  dialog.setLocale(settings.GetLocale());
  dialog.setInputMode(QInputDialog::DoubleInput);
  dialog.setWindowTitle(QStringLiteral("Filter Length"));
  dialog.setLabelText(QStringLiteral("[") + settings.GetDepthUnit() + QStringLiteral("]")
                      + QStringLiteral("  -  Decimal Separator: ") + settings.GetLocale().decimalPoint());
  // Values run from 0 to 1000 in the settings depth unit, with one decimal place.
  dialog.setDoubleRange(0.0, 1000.0);
  dialog.setDoubleDecimals(1);
  dialog.setDoubleStep(1.0);
  dialog.setDoubleValue(settings.IsMetricDepth() ? 2.0 : 5.0);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  auto const value = static_cast<float>(dialog.doubleValue());
  // The entered number goes through float and is read as a length in the settings depth unit.
  return Depth(Length::FROM_SETTINGS_UNIT(static_cast<double>(value)));
}

int FilterDataChannel(DataFacade& facade, DataChannelIdentifier const& channel, Depth const& length,
                      QWidget* parent)
{
  // The moving average is applied to the copy only; the source channel stays unchanged.
  return StoreChangedCopy(
      facade, channel, QStringLiteral("_filtered"),
      [&length](StorageDataChannel& copy) { copy.MovingAverage(length); }, parent);
}

int DifferentiateDataChannel(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent)
{
  return StoreChangedCopy(
      facade, channel, QStringLiteral("_derivative"),
      [](StorageDataChannel& copy) {
        copy.Differentiate();
        // Differences per settings depth unit.
        HeaderRow row = copy.GetCurveInfo();
        // A curve without a unit gets "1" as its numerator; for example, "API" with the depth unit
        // "m" becomes "API/m".
        row.unit = (row.unit.isEmpty() ? QStringLiteral("1") : row.unit) + QStringLiteral("/")
                   + Length::GetSettingsDepthUnit();
        copy.SetCurveInfo(row);
      },
      parent);
}

int RunMathOperation(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent)
{
  // The dialog itself creates the result channel from the facade and the chosen channel.
  MathDialog dialog(parent, facade, channel);
  if (dialog.exec() != QDialog::Accepted)
    return -1;
  // The storage key of the channel the dialog created; a cancelled dialog returns -1 above.
  return dialog.GetResultStorageKey();
}

void ShowDepthDataChannelValues(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent)
{
  std::unique_ptr<DepthDataChannelProperties> dialog;
  {
    auto const source = Find([&] { return facade.GetDepthDataChannel(channel); });
    if (!source)
      return;
    // The dialog is built from the channel while it is held; that hold ends with the block, before
    // exec runs.
    dialog = std::make_unique<DepthDataChannelProperties>(parent, source.get());
  }
  dialog->exec();
}

void ShowTimeDataChannelValues(DataFacade& facade, DataChannelIdentifier const& channel, QWidget* parent)
{
  std::unique_ptr<TimeDataChannelProperties> dialog;
  {
    auto const source = Find([&] { return facade.GetTimeDataChannel(channel); });
    if (!source)
      return;
    dialog = std::make_unique<TimeDataChannelProperties>(parent, source.get());
  }
  dialog->exec();
}

bool ShowStorageDataChannelProperties(DataFacade& facade, int surveyKey, int storageKey, QWidget* parent)
{
  std::unique_ptr<StorageDataChannelProperties> dialog;
  float openedStretch = 1.0f;
  Depth openedShift;
  HeaderRow openedRow;
  {
    auto const source = Find([&] { return facade.GetStorageDataChannel(surveyKey, storageKey); });
    if (!source)
      return false;
    // The stretch is narrowed to float for the same comparison with the dialog's float as in
    // ShowDepthLogPassProperties.
    openedStretch = static_cast<float>(source->GetDepth().GetStretch());
    openedShift = source->GetDepth().GetShift();
    openedRow = source->GetCurveInfo();
    dialog = std::make_unique<StorageDataChannelProperties>(parent, source.get());
  }
  if (dialog->exec() != QDialog::Accepted)
    return false;
  // Only what the user changed is written (see ShowDepthLogPassProperties).
  auto const [stretch, shift] = dialog->GetShiftStretch();
  if (stretch != openedStretch || !(shift == openedShift))
    facade.SetDepthStretchShift(DataChannelIdentifier(surveyKey, Survey::DATA_STORAGE_NAME_IDENTIFIER, storageKey),
                                static_cast<double>(stretch), shift);
  HeaderRow const row = dialog->GetHeaderRow();
  // The curve info is written only when the edited header row differs from the one read at
  // opening.
  if (row != openedRow)
    facade.SetStorageDataChannelCurveInfo(surveyKey, storageKey, row);
  return true;
}

}  // namespace ChannelCommands
