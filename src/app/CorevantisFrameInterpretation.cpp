// The interpretation commands: the interpretation-zone table and the
// interpretation parameters.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"
#include "interpretation/InterpretationParametersDialog.h"
#include "interpretation/InterpretationTableDialog.h"
#include "interpretation/SpinnerCalibrationDialog.h"

#include <QAction>
#include <QMessageBox>

void CorevantisFrame::WireInterpretationCommands()
{
  // Each action is taken out of unwiredActions, enabled and connected to its slot.
  unwiredActions.removeAll(interpretationTableAct);
  interpretationTableAct->setEnabled(true);
  connect(interpretationTableAct, &QAction::triggered, this, &CorevantisFrame::OnInterpretationTable);

  unwiredActions.removeAll(interpretationParametersAct);
  interpretationParametersAct->setEnabled(true);
  connect(interpretationParametersAct, &QAction::triggered, this, &CorevantisFrame::OnInterpretationParameters);

  // Spinner calibration starts disabled and follows the survey's zones.
  unwiredActions.removeAll(spinnerCalibrationAct);
  spinnerCalibrationAct->setEnabled(false);
  connect(spinnerCalibrationAct, &QAction::triggered, this, &CorevantisFrame::OnSpinnerCalibration);
}

void CorevantisFrame::OnInterpretationTable()
{
  // Unlike the other commands in this file, this one runs outside RunGuarded, so an exception from
  // the dialog is not caught here.
  std::optional<int> const survey = GetCurrentSurveyKey();
  if (!survey)
    return;
  {
    // The inner scope destroys the dialog, and with it the redraw connection, before the
    // zones-changed update runs.
    InterpretationTableDialog dialog(*this, *survey);
    if (currentColumnWindow)
      connect(&dialog, &InterpretationTableDialog::UpdateColumnWindow_Signal, currentColumnWindow.data(),
              &ColumnWindow::RedrawAllViewWidgets);
    dialog.exec();
  }
  // Runs after every close of the dialog, whether accepted or cancelled, because the result of
  // exec is ignored.
  OnInterpretationZonesChanged();
}

void CorevantisFrame::OnInterpretationParameters()
{
  RunGuarded("void CorevantisFrame::OnInterpretationParameters()", [&] {
    std::optional<int> const survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    InterpretationParametersDialog dialog(*this, *survey);
    // The dialog receives separator changes while it is open; the connection ends when the dialog
    // is destroyed.
    connect(this, &CorevantisFrame::SeparatorChange_Signal, &dialog,
            &InterpretationParametersDialog::OnSeparatorChanged);
    dialog.exec();
  });
}

void CorevantisFrame::OnSpinnerCalibration()
{
  RunGuarded("void CorevantisFrame::OnSpinnerCalibration()", [&] {
    std::optional<int> const survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    QList<Zone> const zones = GetInterpretationZones(*survey);
    // Calibration needs at least one zone; with none, a message is shown and no dialog opens.
    if (zones.isEmpty())
    {
      QMessageBox box(QMessageBox::NoIcon, QString(),
                      "No interpretation zones defined. Define at least one zone before performing spinner "
                      "calibration",
                      QMessageBox::Ok);
      box.exec();
      return;
    }
    // The dialog receives the zone list read above, together with this window and the survey key.
    SpinnerCalibrationDialog dialog(*this, *survey, zones);
    connect(this, &CorevantisFrame::SeparatorChange_Signal, &dialog, &SpinnerCalibrationDialog::OnSeparatorChanged);
    dialog.exec();
  });
}
