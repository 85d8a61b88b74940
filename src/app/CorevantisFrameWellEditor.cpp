// The "Well Details Window" command: runs the well-details editor on the
// stored data and refreshes the deviation views when the survey was stored.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"
#include "well/editor/WellDetailsDialog.h"

#include <QAction>

void CorevantisFrame::WireWellDetailsCommand()
{
  unwiredActions.removeAll(wellDetailsAct);
  wellDetailsAct->setEnabled(true);
  connect(wellDetailsAct, &QAction::triggered, this, &CorevantisFrame::OnWellDetails);
}

void CorevantisFrame::OnWellDetails()
{
  RunGuarded("void CorevantisFrame::OnWellDetails()", [&] {
    WellDetailsDialog dialog(this, *this);
    if (currentColumnWindow)
      connect(&dialog, &WellDetailsDialog::UpdateColumnWindow_Signal, currentColumnWindow.data(),
              &ColumnWindow::RedrawAllViewWidgets);
    dialog.exec();
    // An Apply that stored the survey counts even when the dialog is then
    // cancelled.
    if (dialog.InclinationDataChanged())
    {
      UpdateAllDeviationDataViews();
      OnUpdateAllDepthIntervals();
    }
  });
}

std::vector<DirectionalSurveyItem> CorevantisFrame::GetDirectionalSurveyVector() const
{
  return dataContainerWrapper.GetReadAccess().GetDirectionalSurveyVector();
}
