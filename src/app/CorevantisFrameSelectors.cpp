// The survey selector, the log-pass selector and the stored-screen selector,
// and the shown column window that follows them.
#include "app/CorevantisFrame.h"

#include "app/LogPassComboBox.h"
#include "app/SlotExceptionGuard.h"
#include "app/SurveyComboBox.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolBar>

// Switches the frame to another survey, and the value -1 is ignored so that a selector with
// nothing chosen changes nothing. The old column window is hidden before the new one is shown, so
// the previous survey's window does not stay visible under the new one. The screen list, data
// browser, toolbars, pass list, menus and interpretation zones are then brought in step with the
// new survey.
void CorevantisFrame::OnSurveyComboBoxSelection(int selected_survey_key)
{
  if (selected_survey_key == -1)
    return;
  RunGuarded("void CorevantisFrame::OnSurveyComboBoxSelection(int)", [&] {
    ResetCheckablePushButtons(nullptr);
    if (currentColumnWindow)
      currentColumnWindow->hide();
    // GetColumnWindow may give null for a key without a window. The steps below still run, and the
    // null check only skips the show.
    currentColumnWindow = columnWindowMap.GetColumnWindow(selected_survey_key);
    if (currentColumnWindow)
      currentColumnWindow->show();
    // UpdateScreensCombobox reads currentColumnWindow, so it must come after the assignment above.
    UpdateScreensCombobox();
    // The data browser is told only when the survey selector itself reports a current survey and a
    // browser exists.
    if (surveyComboBox && surveyComboBox->GetCurrentSurveyKey() && dataBrowser)
      dataBrowser->NewSurveySelected(selected_survey_key);
    SetSurveyToolbarsEnabled(true);
    UpdatePassComboBox();
    UpdateMfcMenuBar();
    OnInterpretationZonesChanged();
  });
}

// Rebuilds the pass list for the current survey and keeps the previously chosen pass if its hash
// is still listed. Passes are added with the selector's signals blocked, so filling it does not
// reach the selection slot once per item. SelectLogPass runs after the blocker is released.
// currentDepthLogPass is reset first and set again only when a pass ends up selected, so with no
// survey or no passes it stays empty.
void CorevantisFrame::UpdatePassComboBox()
{
  // The hash is read before clearing, because clearing loses the selection.
  const QString remembered = logPassComboBox->GetCurrentLogIdentifierHash();
  logPassComboBox->ClearLogPassComboBox();
  currentDepthLogPass.reset();

  if (const std::optional<int> survey = GetCurrentSurveyKey())
  {
    DataContainer const& data = dataContainerWrapper.GetReadAccess();
    const QList<QString> hashes = data.GetDepthLogIdentifierHashes(*survey);
    const QList<QString> names = data.GetDepthLogNames(*survey);
    passesToolBar->setEnabled(!hashes.isEmpty());
    {
      const QSignalBlocker blocker(logPassComboBox);
      // Bounded by both lists, so a length mismatch drops the extra entries. For example, 3 hashes
      // and 2 names give 2 entries.
      for (qsizetype i = 0; i < hashes.size() && i < names.size(); ++i)
      {
        const LogPassProperties properties = data.GetLogPassProperties(LogPassIdentifier(*survey, hashes[i]));
        logPassComboBox->AddLogPass(hashes[i], names[i], properties.pen.color());
      }
    }
    logPassComboBox->SelectLogPass(remembered);
    if (const std::optional<LogPassIdentifier> current = GetCurrentLogPassIdentifier())
      currentDepthLogPass = data.GetDepthLogPass(*current);
  }
  // Runs even without a survey, in which case UpdatePassToolbar returns at once.
  UpdatePassToolbar();
}

// Enables the pass toolbar and the next/previous actions for the current selection. It then copies
// the selected pass's highlighted and hidden flags into the two checkable actions. Those check
// states change only when a pass is selected and its data still exists; otherwise they keep their
// last values.
void CorevantisFrame::UpdatePassToolbar()
{
  const std::optional<int> survey = GetCurrentSurveyKey();
  if (!survey)
    return;
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  passesToolBar->setEnabled(!data.GetDepthLogIdentifierHashes(*survey).isEmpty());
  nextPassAct->setEnabled(!logPassComboBox->IsLastLogPassSelected());
  previousPassAct->setEnabled(!logPassComboBox->IsFirstLogPassSelected());
  if (logPassComboBox->IsEmpty())
    return;
  const std::optional<LogPassIdentifier> current = GetCurrentLogPassIdentifier();
  // lock() on the weak pass reference fails for a pass whose data is gone, which leaves the check
  // states untouched.
  if (!current || !data.GetDepthLogPass(*current).lock())
    return;
  const LogPassProperties properties = data.GetLogPassProperties(*current);
  highlightPassAct->setChecked(properties.highlighted);
  hidePassAct->setChecked(properties.hidden);
}

void CorevantisFrame::OnPassComboboxSelection()
{
  RunGuarded("void CorevantisFrame::OnPassComboboxSelection()", [&] {
    UpdatePassToolbar();
    if (const std::optional<LogPassIdentifier> current = GetCurrentLogPassIdentifier())
      currentDepthLogPass = dataContainerWrapper.GetReadAccess().GetDepthLogPass(*current);
  });
}

// Refills the stored-screen list from the visible column window with its signals blocked, so that
// clearing and refilling do not call OnScreensComboboxSelection and restore a screen. Without a
// current window, the list keeps its old entries.
void CorevantisFrame::UpdateScreensCombobox()
{
  if (!currentColumnWindow)
    return;
  const QSignalBlocker blocker(screensComboBox);
  auto const [names, current] = currentColumnWindow->GetScreenNames();
  screensComboBox->clear();
  for (QString const& name : names)
    screensComboBox->addItem(name);
  screensComboBox->setCurrentText(current);
}

// Restores the chosen screen in the visible column window; when no window is shown, the choice is
// dropped.
void CorevantisFrame::OnScreensComboboxSelection(QString const& text)
{
  RunGuarded("void CorevantisFrame::OnScreensComboboxSelection(const QString&)", [&] {
    if (currentColumnWindow)
      currentColumnWindow->RestoreScreen(text);
  });
}
