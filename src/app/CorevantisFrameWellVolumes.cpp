// "Calculate Well Volumes": the well volumes dialog over the stored completion,
// survey and the current survey's caliper passes.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "caliper/MfcFunctions.h"
#include "model/DataContainer.h"
#include "model/DepthLogPass.h"
#include "model/LogPassIdentifier.h"
#include "volumes/WellVolumesDialog.h"
#include "well/PipeStringData.h"

#include <QMessageBox>

#include <memory>
#include <vector>

// The read access is taken once and the dialog is built from this same container, so the passes,
// pipe strings, components and survey it receives all come from one read.
void CorevantisFrame::OnCalculateWellVolumes()
{
  RunGuarded("void CorevantisFrame::OnCalculateWellVolumes()", [&] {
    DataContainer const& container = dataContainerWrapper.GetReadAccess();
    // The current survey's passes that carry caliper fingers, in pass order.
    std::vector<std::weak_ptr<DepthLogPass const>> caliperPasses;
    // Without a current survey no passes are collected, and the dialog still opens as long as pipe
    // strings exist.
    if (std::optional<int> const survey = GetCurrentSurveyKey())
    {
      for (QString const& hash : container.GetDepthLogIdentifierHashes(*survey))
      {
        // A pass is locked only for the check; the list keeps weak pointers, so it does not keep
        // any pass alive.
        std::weak_ptr<DepthLogPass const> const weak = container.GetDepthLogPass(LogPassIdentifier(*survey, hash));
        std::shared_ptr<DepthLogPass const> const pass = weak.lock();
        // Expired passes and passes for which the MFC check returns an empty result are skipped.
        if (pass && !MfcFunctions::ContainsMFCData(*pass).isEmpty())
          caliperPasses.push_back(weak);
      }
    }
    // This check runs after the pass scan, so with no casing/tubing data the scan result is
    // dropped and the message box is the only effect.
    if (container.GetPipeStringData().GetPipeStringVector().empty())
    {
      QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("No Casing/Tubing data available"),
                      QMessageBox::Ok);
      box.exec();
      return;
    }
    WellVolumesDialog dialog(this, container.GetPipeStringData(), container.GetComponents(),
                             container.GetDirectionalSurveyData(), caliperPasses);
    // The dialog is the receiver, so Qt drops this connection when the dialog is destroyed at the
    // end of the lambda; separator changes reach it only while it runs.
    connect(this, &CorevantisFrame::SeparatorChange_Signal, &dialog, &WellVolumesDialog::OnSeparatorChanged);
    dialog.exec();
  });
}
