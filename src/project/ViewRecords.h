#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Interval.h"
#include "project/FillAreaDefinition.h"

#include <memory>
#include <string>
#include <vector>

struct ScaleItemParameters;

// The saved state of one track, as the project file stores it and the tracks
// build and read it. Plain data.
struct VIEW_WIDGET_BASE_STRUCT
{
  virtual ~VIEW_WIDGET_BASE_STRUCT() = default;

  // The track frame was shown when the project was saved.
  bool shown = false;
};

// A curve track: its three display flags and its name.
struct BASE_DATAVIEW_STRUCT : VIEW_WIDGET_BASE_STRUCT
{
  bool show_markers_a = false;
  bool show_markers_b = false;
  bool show_baseline = false;
  // The track name as UTF-8 text.
  std::string view_name;
};

// A curve track with its scale list: for a user track one record per curve in
// curve order, for an automatic track one record with the track's common scale.
struct INTERMEDIATE_DATAVIEW_STRUCT : BASE_DATAVIEW_STRUCT
{
  std::vector<std::shared_ptr<ScaleItemParameters>> scales;
};

// A user track: the intermediate record plus the channel of each curve, in
// curve order, and its area fills in the user's order.
struct USER_DATAVIEW_STRUCT : INTERMEDIATE_DATAVIEW_STRUCT
{
  std::vector<DataChannelIdentifier> curves;
  std::vector<FillAreaDefinition> fills;
};

// An image track: the base record, the pass its elements come from, the array
// mnemonic (UTF-8), the colour interval and the colour-scale name (UTF-8).
struct IMAGE_DATAVIEW_STRUCT : BASE_DATAVIEW_STRUCT
{
  LogPassIdentifier log_pass_identifier;
  std::string array_mnemonic;
  Interval color_interval;
  std::string color_scale_name;
};
