// The well volumes dialog's buttons that open the pressure-volume and the
// circulation calculators on the profiles the dialog built.
#include "volumes/WellVolumesDialog.h"

#include "volumes/CirculationCalculationsDialog.h"
#include "volumes/PressVolCalculationsDialog.h"

#include <QMessageBox>

#include <exception>

// The calculator has no parent and runs modally on the stack, so the connection to
// SeparatorChange_Signal lasts only while exec runs; the receiver's destruction on return ends it.
void WellVolumesDialog::OnPressureVolumeCalculationsButtonClicked()
{
  PressVolCalculationsDialog dialog(nullptr);
  connect(this, &WellVolumesDialog::SeparatorChange_Signal, &dialog, &PressVolCalculationsDialog::OnSeparatorChanged);
  // The calculator keeps its own copies.
  VolumeVector annulus = annulus_profile_;
  VolumeVector tubing = tubing_profile_;
  VolumeVector well = well_profile_;
  // Only non-empty profiles are offered to the calculator, so a well without tubing shows no
  // tubing entry.
  if (!annulus.IsEmpty())
    dialog.AssignVolumeVector(QStringLiteral("A-annulus"), annulus);
  if (!tubing.IsEmpty())
    dialog.AssignVolumeVector(QStringLiteral("Tubing"), tubing);
  if (!well.IsEmpty())
    dialog.AssignVolumeVector(QStringLiteral("Well Volume"), well);
  dialog.exec();
}

void WellVolumesDialog::OnCirculationCalculationsButtonClicked()
{
  // Building the calculator may throw; the exception text then appears in a plain message box, and
  // the click ends there.
  try
  {
    CirculationCalculationsDialog dialog(this, survey_, tubing_profile_, annulus_profile_);
    connect(this, &WellVolumesDialog::SeparatorChange_Signal, &dialog,
            &CirculationCalculationsDialog::OnSeparatorChanged);
    dialog.exec();
  }
  catch (std::exception const& e)
  {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    box.exec();
  }
}
