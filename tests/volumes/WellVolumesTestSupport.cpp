#include "WellVolumesTestSupport.h"

namespace voltest {

ScopedUnits::ScopedUnits(bool metric, Separator_Selection separator)
  : metric_(SettingsSingleton::Instance()->IsMetricDepth()),
    separator_(SettingsSingleton::Instance()->GetSeparatorSelection())
{
  SettingsSingleton::Instance()->SetMetricDepth(metric);
  SettingsSingleton::Instance()->SetSeparatorSelection(separator);
}

ScopedUnits::~ScopedUnits()
{
  SettingsSingleton::Instance()->SetMetricDepth(metric_);
  SettingsSingleton::Instance()->SetSeparatorSelection(separator_);
}

}  // namespace voltest
