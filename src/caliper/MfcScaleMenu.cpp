// The caliper track's "ColorMap Scales" command.
#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "caliper/MfcImageScaleDialog.h"

#include <QLoggingCategory>

#include <exception>

void MfcCombinedViewWidget::OnShowScaleMenu()
{
  // A slot: nothing may leave it.
  try
  {
    MfcImageScaleDialog dialog(this, this, view_);
    connect(view_, &MFCaliperDataView::SeparatorChange_Signal, &dialog, &MfcImageScaleDialog::OnSeparatorChanged);
    dialog.exec();
  }
  catch (std::exception const& e)
  {
    qCritical() << "void MfcCombinedViewWidget::OnShowScaleMenu()" << "exception cought:" << e.what();
  }
}
