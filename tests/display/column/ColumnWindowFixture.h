/*
 * Base fixture for column window tests: DisplayTest setup, a WellData, and a fresh column window
 * made from it before every test.
 */
#pragma once

#include "display/column/ColumnWindow.h"

#include "DisplayTestSupport.h"
#include "WellData.h"

#include <memory>

class ColumnWindowTest : public DisplayTest
{
protected:
  void SetUp() override
  {
    DisplayTest::SetUp();
    column_window_ = well_.MakeColumnWindow();
  }

  WellData well_;
  std::unique_ptr<ColumnWindow> column_window_;
};
