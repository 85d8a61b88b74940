#pragma once

#include "model/core/SettingsSingleton.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(QString const& text, std::ostream* os)
{
  *os << '"' << text.toStdString() << '"';
}

namespace cxtest {

// Starts each test from the default settings and puts them back afterwards, so
// the process-wide settings object carries nothing from one test to the next.
class DefaultSettingsTest : public ::testing::Test
{
protected:
  void SetUp() override { SettingsSingleton::Instance()->ClearAllSettings(); }
  void TearDown() override { SettingsSingleton::Instance()->ClearAllSettings(); }

  static void UseUnitAndFormat(bool metric, Separator_Selection selection)
  {
    SettingsSingleton::Instance()->SetMetricDepth(metric);
    SettingsSingleton::Instance()->SetSeparatorSelection(selection);
  }
};

}  // namespace cxtest
