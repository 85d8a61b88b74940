#pragma once

#include "model/core/Corevantis.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/SettingsSingleton.h"

#include <gtest/gtest.h>

// The depth interval from top to bottom (metres).
inline GenericInterval<Depth> Range(double top, double bottom)
{
  return GenericInterval<Depth>(Depth(top), Depth(bottom));
}

// Every display test starts from the same screen, unit and number format:
// 96 dpi, metres, English number text.
class DisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Corevantis::DPI_X = 96.0;
    Corevantis::DPI_Y = 96.0;
    SettingsSingleton::Instance()->SetMetricDepth(true);
    SettingsSingleton::Instance()->SetSeparatorSelection(US);
  }

  void TearDown() override
  {
    SettingsSingleton::Instance()->SetMetricDepth(true);
    SettingsSingleton::Instance()->SetSeparatorSelection(US);
  }
};
