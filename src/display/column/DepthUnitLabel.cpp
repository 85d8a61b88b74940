/*
 * Keeps the label's text in step with the settings depth unit. It builds the text in the
 * constructor and again before every paint, so a changed setting shows at the next repaint without
 * any signal reaching the label.
 */
#include "display/column/DepthUnitLabel.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

DepthUnitLabel::DepthUnitLabel(QWidget* parent) : QLabel(parent)
{
  setText(UnitText());
}

QString DepthUnitLabel::UnitText()
{
  bool const metric = SettingsSingleton::Instance()->IsMetricDepth();
  return "[" + (metric ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME) + "]";
}

void DepthUnitLabel::paintEvent(QPaintEvent* event)
{
  setText(UnitText());
  QLabel::paintEvent(event);
}
