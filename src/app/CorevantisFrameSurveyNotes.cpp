/*
 * Opens the current survey's notes in a modal text editor. The text is written back to the
 * container only if the dialog is accepted, the text has changed and the same survey is still
 * current.
 */
#include "app/CorevantisFrame.h"
#include "app/SlotExceptionGuard.h"
#include "model/widgets/TextEditorDialog.h"

void CorevantisFrame::OnEditSurveyText()
{
  RunGuarded(__PRETTY_FUNCTION__, [&] {
    std::optional<int> const key = GetCurrentSurveyKey();
    if (!key)
      return;
    QString const stored = dataContainerWrapper.GetReadAccess().GetSurveyText(*key);
    TextEditorDialog dialog(QStringLiteral("Survey Notes"), stored, false, nullptr);
    if (dialog.exec() != QDialog::Accepted)
      return;
    QString const edited = dialog.GetText();
    // The survey may have gone while the dialog was open.
    if (edited == stored || GetCurrentSurveyKey() != key)
      return;
    dataContainerWrapper.GetWriteAccess(false).SetSurveyText(*key, edited);
  });
}
