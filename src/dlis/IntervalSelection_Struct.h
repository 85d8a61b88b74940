#pragma once

// An index interval chosen by the user, in the file's preferred index unit.
struct IntervalSelection_Struct {
  double top = 0.0;
  double bottom = 0.0;
  bool use_top = false;
  bool use_bottom = false;
};
