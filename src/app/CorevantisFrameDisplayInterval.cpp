// The command "Set Display Interval".
#include "app/CorevantisFrame.h"

#include "app/DisplayedIntervalDialog.h"
#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"

void CorevantisFrame::OnSetDisplayInterval()
{
  RunGuarded("void CorevantisFrame::OnSetDisplayInterval()", [&] {
    if (!currentColumnWindow)
      return;
    const bool overridden = currentColumnWindow->GetOverrideAutomaticDisplayedInterval();
    // With the override on, the dialog starts from the interval set by hand; otherwise it starts
    // from the view depth the window shows now.
    const GenericInterval<Depth> start =
        overridden ? currentColumnWindow->GetTotalDisplayedInterval() : currentColumnWindow->GetViewDepth();
    DisplayedIntervalDialog dialog(overridden, start);
    connect(this, &CorevantisFrame::SeparatorChange_Signal, &dialog, &DisplayedIntervalDialog::OnSeparatorChanged);
    // The column window is checked again because it may have gone while the modal dialog ran.
    if (dialog.exec() != QDialog::Accepted || !currentColumnWindow)
      return;
    if (dialog.GetOverrideAutomaticInterval())
    {
      currentColumnWindow->SetOverrideAutomaticDisplayedInterval(true);
      currentColumnWindow->SetTotalDisplayedInterval(dialog.GetTotalDisplayedInterval());
    }
    else
    {
      // No total interval is passed when the override is turned off.
      currentColumnWindow->SetOverrideAutomaticDisplayedInterval(false);
    }
  });
}
