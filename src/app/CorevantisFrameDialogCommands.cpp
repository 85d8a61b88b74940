// The main window's commands that open a dialog of another subsystem and then
// refresh what the dialog may have changed: settings and PDF printing.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"
#include "display/column/PdfDialog.h"
#include "model/core/OutputFiles.h"
#include "model/widgets/SettingsDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

#include <stdexcept>

void CorevantisFrame::WireDialogCommands()
{
  // Pairs each action with the member slot it triggers, so every dialog command is wired by the
  // same steps in the loop below.
  struct Command
  {
    QAction* action;
    void (CorevantisFrame::*slot)();
  };
  Command const commands[] = {
      {generatePdfAct, &CorevantisFrame::OnGeneratePdf},
      {settingsAct, &CorevantisFrame::OnSettings},
  };
  for (Command const& command : commands)
  {
    // Taking the action out of unwiredActions marks it as handled here; removeAll does nothing if
    // the action is absent and removes every copy if it is listed twice.
    unwiredActions.removeAll(command.action);
    command.action->setEnabled(true);
    connect(command.action, &QAction::triggered, this, command.slot);
  }
}

void CorevantisFrame::OnSettings()
{
  RunGuarded("void CorevantisFrame::OnSettings()", [&] {
    SettingsDialog dialog(this);
    // The redraw link lasts only as long as the dialog, which is destroyed at the end of this
    // scope; with no column window, nothing is redrawn while the dialog is open.
    if (currentColumnWindow)
      connect(&dialog, &SettingsDialog::UpdateColumnWindow_Signal, currentColumnWindow.data(),
              &ColumnWindow::RedrawAllViewWidgets);
    // A cancelled dialog leaves the separator, number-format and depth-unit actions as they were.
    if (dialog.exec() != QDialog::Accepted)
      return;
    InitializeSeparatorAction();
    AnnounceNumberFormatChange();
    InitializeDepthUnitAction();
  });
}

void CorevantisFrame::OnGeneratePdf()
{
  RunGuarded("void CorevantisFrame::OnGeneratePdf()", [&] {
    PdfDialog dialog(this, projectFilePath);
    if (dialog.exec() != QDialog::Accepted)
      return;
    // Both caught exception types end in the same warning box, which shows the exception text.
    auto const warn = [](std::exception const& error) {
      QMessageBox::warning(nullptr, QStringLiteral("Unable to export PDF"), QString::fromUtf8(error.what()),
                           QMessageBox::Ok);
    };
    try
    {
      // Without a column window, an accepted dialog writes nothing and lists no files.
      if (!currentColumnWindow)
        return;
      QString const file = dialog.GetFullFilename();
      currentColumnWindow->GeneratePdf(file, dialog.GetScale(), dialog.GetExportInterval());
      currentColumnWindow->RedrawAllViewWidgets();
      // The folder shown is the absolute directory of the chosen file, and the list holds only
      // that one file.
      Corevantis::ShowFilesWritten(QStringLiteral("PDF"), QFileInfo(file).absolutePath(), {file});
    }
    catch (std::out_of_range const& error)
    {
      warn(error);
    }
    catch (std::runtime_error const& error)
    {
      warn(error);
    }
  });
}
