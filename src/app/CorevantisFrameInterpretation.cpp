// The interpretation commands: the interpretation-zone table and the
// interpretation parameters.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"
#include "interpretation/InterpretationParametersDialog.h"
#include "interpretation/InterpretationTableDialog.h"

#include <QAction>

void CorevantisFrame::WireInterpretationCommands()
{
  unwiredActions.removeAll(interpretationTableAct);
  interpretationTableAct->setEnabled(true);
  connect(interpretationTableAct, &QAction::triggered, this, &CorevantisFrame::OnInterpretationTable);

  unwiredActions.removeAll(interpretationParametersAct);
  interpretationParametersAct->setEnabled(true);
  connect(interpretationParametersAct, &QAction::triggered, this, &CorevantisFrame::OnInterpretationParameters);
}

void CorevantisFrame::OnInterpretationTable()
{
  std::optional<int> const survey = GetCurrentSurveyKey();
  if (!survey)
    return;
  {
    InterpretationTableDialog dialog(*this, *survey);
    if (currentColumnWindow)
      connect(&dialog, &InterpretationTableDialog::UpdateColumnWindow_Signal, currentColumnWindow.data(),
              &ColumnWindow::RedrawAllViewWidgets);
    dialog.exec();
  }
  OnInterpretationZonesChanged();
}

void CorevantisFrame::OnInterpretationParameters()
{
  RunGuarded("void CorevantisFrame::OnInterpretationParameters()", [&] {
    std::optional<int> const survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    InterpretationParametersDialog dialog(*this, *survey);
    dialog.exec();
  });
}
