#include "caliper/MfcCombinedViewWidget.h"

void MfcCombinedViewWidget::OnShowScaleMenu() {}
