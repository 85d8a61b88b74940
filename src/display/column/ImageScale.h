#pragma once

#include "display/column/BaseScaleView.h"
#include "model/core/Interval.h"

class ImageScaleItem;

// The header of an image track: its title over one colour bar.
class ImageScale : public BaseScaleView
{
  Q_OBJECT

public:
  ImageScale(QWidget* parent, Interval const& scaleInterval, QString const& unit, QString const& colorScaleName);

  QSize sizeHint() const override;
  ImageScaleItem* GetImageScaleItem() const { return item_; }
  void SetColorScaleName(QString const& name);

public slots:
  // Takes the scale interval of the first record; an empty list changes nothing.
  void SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters) override;
  void OnSelected(ScaleItem* item) override;

private:
  ImageScaleItem* item_;
};
