#pragma once

// The largest and smallest sample of a run of samples; a run without any
// ordered sample (all NaN) is (-infinity, +infinity).
struct CurveBin
{
  float max;
  float min;
};
