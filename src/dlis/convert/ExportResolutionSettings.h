#pragma once

#include <QString>

// How a DLIS-to-LAS conversion samples its output, as chosen in the channel
// selector.
struct ExportResolutionSettings {
  // 0: every frame at its own index, one file per frame;
  // 1: every frame resampled onto the index of the frame named in `text`;
  // 2: every frame resampled onto a regular index whose step is `text`.
  int mode = 0;
  // Mode 1: the reference frame's name; mode 2: the step as typed (the
  // user's number format, preferred index unit); mode 0: unused.
  QString text;
};
