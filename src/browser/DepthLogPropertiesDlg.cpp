/*
 * Extends the general log properties dialog with a Shift/Stretch tab for depth passes. The
 * dialog's OK button stays disabled while that tab's input is invalid. After acceptance, callers
 * read the new factor and shift through the two getters, which read the tab's current fields.
 */
#include "browser/DepthLogPropertiesDlg.h"

#include "browser/DepthShiftStretch.h"
#include "model/core/CorevantisWidgets.h"

#include <QDialogButtonBox>
#include <QPushButton>

DepthLogPropertiesDlg::DepthLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen,
                                             LASHeaderSection const& version,
                                             LASHeaderSection const& wellInformation,
                                             LASHeaderSection const& curveInformation,
                                             LASHeaderSection const& parameters, LASHeaderSection const& other,
                                             float stretch, Depth const& shift)
  : BaseLogPropertiesDlg(parent, filePath, pen, version, wellInformation, curveInformation, parameters, other)
{
  Corevantis::SetWindowSize(this, 0.25f, 0.4f);
  // Created unparented; AddWidget places it in a tab page, and the Qt parent chain then owns it.
  shiftStretch = new DepthShiftStretch(stretch, shift);
  AddWidget(shiftStretch, QStringLiteral("Shift/Stretch"));
  QPushButton* ok = buttonBox->button(QDialogButtonBox::Ok);
  // The initial state is set here explicitly because the tab only signals changes of validity. Any
  // signal it emitted during its own construction had no listener yet.
  ok->setEnabled(shiftStretch->IsInputValid());
  connect(shiftStretch, &DepthShiftStretch::InputValidityChanged, ok, &QPushButton::setEnabled);
}

float DepthLogPropertiesDlg::GetDepthStretch() const
{
  return shiftStretch->GetDepthStretchFactor();
}

Depth DepthLogPropertiesDlg::GetDepthShift() const
{
  return shiftStretch->GetDepthShift();
}
