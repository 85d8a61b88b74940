// The well-details JSON import: reads a file, asks which sections to take and
// whether they replace or extend the stored ones, stores them and refreshes.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "display/column/ColumnWindow.h"
#include "model/core/SettingsSingleton.h"
#include "well/JsonImporterDialog.h"
#include "well/WellDetailsImporter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <stdexcept>

namespace {

QString const kImportCaption = QStringLiteral("Import JSON Well Details File");

}  // namespace

void CorevantisFrame::OnImportWellDetails()
{
  RunGuarded("void CorevantisFrame::OnImportWellDetails()", [&] {
    QString const path =
      QFileDialog::getOpenFileName(this, kImportCaption, SettingsSingleton::Instance()->GetWellDetailsJsonImportDataPath(),
                                   QStringLiteral("JSON (*.json)"));
    if (path.isEmpty())
      return;

    WellDetailsImporter const importer(path);
    // A file that cannot be read or is no JSON object is reported and ends the
    // command: nothing is stored, not even the folder.
    if (!importer.IsWellDetailsDocument())
    {
      QMessageBox::warning(nullptr, kImportCaption, importer.GetReadError());
      return;
    }

    QString const wellName = importer.GetWellname();
    std::vector<DirectionalSurveyItem> stations;
    DirectionalSurveyTieInData tieIn;
    try
    {
      auto survey = importer.GetInclinationSurvey();
      stations = std::move(survey.first);
      tieIn = survey.second;
    }
    catch (std::invalid_argument const& error)
    {
      // A survey whose arrays do not match is left out; the other sections
      // can still be imported.
      QMessageBox::warning(nullptr, kImportCaption, QString::fromStdString(error.what()));
      stations.clear();
    }
    QList<Zone> const perforations = importer.GetPerforaitons();
    std::vector<PipeString> const pipeStrings = importer.GetPipeStringVector();
    QList<WellComponent> const components = importer.GetMiscComponents();

    JsonImporterDialog dialog(this, !stations.empty(), !perforations.isEmpty(), !pipeStrings.empty(),
                              !components.isEmpty());
    if (dialog.exec() != QDialog::Accepted)
      return;
    bool const replace = dialog.ReplaceDataMode();

    if (!wellName.isEmpty())
      SetWellName(wellName);
    SettingsSingleton::Instance()->SetWellDetailsJsonImportDataPath(QFileInfo(path).absolutePath());

    if (!stations.empty() && dialog.InclinationChecked())
    {
      std::vector<DirectionalSurveyItem> stored;
      if (!replace)
        stored = dataContainerWrapper.GetReadAccess().GetDirectionalSurveyVector();
      stored.insert(stored.end(), stations.begin(), stations.end());
      SetTrajectorySurvey(stored, tieIn);
      UpdateAllDeviationDataViews();
    }
    if (!perforations.isEmpty() && dialog.PerfChecked())
      SetPerforationZones(replace ? perforations : GetPerforationZones() + perforations);

    bool stringsOrComponentsImported = false;
    if (!pipeStrings.empty() && dialog.PipeStringChecked())
    {
      std::vector<PipeString> stored;
      if (!replace)
        stored = GetPipeStringData().GetPipeStringVector();
      stored.insert(stored.end(), pipeStrings.begin(), pipeStrings.end());
      SetPipeStringData(stored);
      stringsOrComponentsImported = true;
    }
    if (!components.isEmpty() && dialog.WellComponentsChecked())
    {
      SetComponents(replace ? components : GetComponents() + components);
      stringsOrComponentsImported = true;
    }
    // The check examines the pipe strings, so it runs after either import.
    if (stringsOrComponentsImported)
    {
      QString const overlaps = GetPipeStringData().CheckForDiameterOverlap();
      if (!overlaps.isEmpty())
        QMessageBox::warning(nullptr, QStringLiteral("Inconsistent casing/tubing data."), overlaps, QMessageBox::Ok);
    }

    OnUpdateAllDepthIntervals();
    if (currentColumnWindow)
      currentColumnWindow->RedrawAllViewWidgets();
  });
}
