/*
 * Wraps a single ImageScaleItem in the base scale view's item area and keeps that area at least 40
 * pixels high. Scale updates go to the item, which uses only the interval of the first parameter
 * record. Selection does nothing.
 */
#include "display/column/ImageScale.h"

#include "display/column/ImageScaleItem.h"
#include "display/views/ScaleItemParameters.h"

#include <QVBoxLayout>

ImageScale::ImageScale(QWidget* parent, Interval const& scaleInterval, QString const& unit,
                       QString const& colorScaleName)
  : BaseScaleView(parent), item_(new ImageScaleItem(scaleInterval, unit, colorScaleName))
{
  item_layout_->addWidget(item_);
  item_area_->setMinimumHeight(40);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

QSize ImageScale::sizeHint() const
{
  return QSize(50, 60);
}

void ImageScale::SetColorScaleName(QString const& name)
{
  item_->SetColorScaleName(name);
}

void ImageScale::SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters)
{
  // A null first record is ignored, just like an empty list.
  if (parameters.empty() || !parameters.front())
    return;
  item_->SetScaleInterval(parameters.front()->scale);
}

void ImageScale::OnSelected(ScaleItem*) {}
