/*
 * Header of a caliper track: the base scale view's title with one finger-number item added to an
 * item area at least 20 pixels high, to which finger counts pass straight through.
 */
#include "caliper/MFCaliperScale.h"

#include "caliper/MFCaliperItem.h"
#include "display/column/ScaleLabel.h"

#include <QVBoxLayout>

MFCaliperScale::MFCaliperScale(QWidget* parent) : BaseScaleView(parent), item_(new MFCaliperItem())
{
  item_layout_->addWidget(item_);
  item_area_->setMinimumHeight(20);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void MFCaliperScale::SetNumberOfFingers(int fingers)
{
  item_->SetNumberOfFingers(fingers);
}

void MFCaliperScale::DisableMouseTracking()
{
  title_label_->setMouseTracking(false);
}

void MFCaliperScale::SetScale(std::vector<std::shared_ptr<ScaleItemParameters>>) {}

void MFCaliperScale::OnSelected(ScaleItem*) {}
