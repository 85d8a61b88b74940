#pragma once

#include "display/column/BaseScaleItem.h"
#include "model/core/Interval.h"

#include <QString>

// The colour bar of an image track's header: the colour scale between the
// values at its two ends, with the channel's unit below.
class ImageScaleItem : public BaseScaleItem
{
  Q_OBJECT

public:
  ImageScaleItem(Interval const& scaleInterval, QString const& unit, QString const& colorScaleName);

  void SetScaleInterval(Interval const& scaleInterval);
  Interval const& GetScaleInterval() const { return scale_interval_; }
  // Takes effect at the next paint.
  void SetColorScaleName(QString const& name) { color_scale_name_ = name; }
  QString const& GetColorScaleName() const { return color_scale_name_; }
  QString const& GetUnit() const { return unit_; }

  // The value with up to precision + 1 significant digits in the settings
  // locale, trailing zeros removed; empty for a value that is not finite.
  static QString GenerateScaleNumber(float const& value, int precision);

  void DrawScaleItem(QPainter& painter, QColor const& background) override;
  // The printed header row of an image track stays white.
  void DrawScaleItem_PDF(QPainter& painter, QColor const& lineColour) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Interval scale_interval_;
  QString unit_;
  QString color_scale_name_;
};
