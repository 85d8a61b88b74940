#pragma once

#include "model/core/SettingsSingleton.h"

namespace voltest {

// Sets the depth unit and the number format for the scope and restores them.
class ScopedUnits
{
public:
  ScopedUnits(bool metric, Separator_Selection separator);
  ~ScopedUnits();

private:
  bool metric_;
  Separator_Selection separator_;
};

}  // namespace voltest
