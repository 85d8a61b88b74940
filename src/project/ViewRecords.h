#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/Interval.h"
#include "project/FillAreaDefinition.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ScaleItemParameters;
class ColumnWindow;
class ViewRestorer;

// The saved state of one track, as the project file stores it and the tracks
// build and read it. Plain data.
struct VIEW_WIDGET_BASE_STRUCT
{
  virtual ~VIEW_WIDGET_BASE_STRUCT() = default;

  // Rebuilds the track in the column window through the restorer's operation
  // for this kind of record.
  virtual void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const = 0;

  // The track frame was shown when the project was saved.
  bool shown = false;
};

// A track without state of its own (depth axis, zone track, well sketch, or a
// kind this program does not know): its name, and the object name it was
// saved under, so that it is written back unchanged.
struct VIEW_WIDGET_STRUCT : VIEW_WIDGET_BASE_STRUCT
{
  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;

  std::string object_name;
  QString view_name;
};

// A curve track: its three display flags and its name.
struct BASE_DATAVIEW_STRUCT : VIEW_WIDGET_BASE_STRUCT
{
  bool show_markers_a = false;
  bool show_markers_b = false;
  bool show_baseline = false;
  // The track name as UTF-8 text.
  std::string view_name;

  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;
};

// A curve track with its scale list: for a user track one record per curve in
// curve order, for an automatic track one record with the track's common scale.
struct INTERMEDIATE_DATAVIEW_STRUCT : BASE_DATAVIEW_STRUCT
{
  std::vector<std::shared_ptr<ScaleItemParameters>> scales;

  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;
};

// A user track: the intermediate record plus the channel of each curve, in
// curve order, and its area fills in the user's order.
struct USER_DATAVIEW_STRUCT : INTERMEDIATE_DATAVIEW_STRUCT
{
  std::vector<DataChannelIdentifier> curves;
  std::vector<FillAreaDefinition> fills;

  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;
};

// An image track: the base record, the pass its elements come from, the array
// mnemonic (UTF-8), the colour interval and the colour-scale name (UTF-8).
struct IMAGE_DATAVIEW_STRUCT : BASE_DATAVIEW_STRUCT
{
  LogPassIdentifier log_pass_identifier;
  std::string array_mnemonic;
  Interval color_interval;
  std::string color_scale_name;

  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;
};

// A multi-finger caliper track: the cross-section diameters (inches), the 3D
// window's colour scale, and the pass key and mnemonic pattern of its pass.
// A centre or variation of NaN means the view's own initial colour scale.
struct MFC_DATAVIEW_STRUCT : BASE_DATAVIEW_STRUCT
{
  double nominal_id = static_cast<double>(3.958f);
  double nominal_od = 4.5;
  double color_scale_center = std::numeric_limits<double>::quiet_NaN();
  double color_scale_variation = std::numeric_limits<double>::quiet_NaN();
  std::string pass_key;
  std::string mnemonic_pattern;

  void CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const override;
};

// The restore operations a view record calls, one per kind; the main window
// implements them.
class ViewRestorer
{
public:
  virtual ~ViewRestorer() = default;
  virtual void CreateAndRestoreViewWidget(VIEW_WIDGET_STRUCT const& record, int surveyKey, ColumnWindow& window) = 0;
  virtual void CreateAndRestoreDeviationDataView(BASE_DATAVIEW_STRUCT const& record, ColumnWindow& window) = 0;
  virtual void CreateAndRestoreAutomaticDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record, ColumnWindow& window) = 0;
  virtual void CreateAndRestoreUserDataView(USER_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window) = 0;
  virtual void CreateAndRestoreImageDataView(IMAGE_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window) = 0;
  virtual void CreateAndRestoreMfcDataView(MFC_DATAVIEW_STRUCT const& record, int surveyKey, ColumnWindow& window) = 0;
};

inline void VIEW_WIDGET_STRUCT::CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const
{
  restorer.CreateAndRestoreViewWidget(*this, surveyKey, window);
}
inline void BASE_DATAVIEW_STRUCT::CreateViewWidget(ViewRestorer& restorer, int, ColumnWindow& window) const
{
  restorer.CreateAndRestoreDeviationDataView(*this, window);
}
inline void INTERMEDIATE_DATAVIEW_STRUCT::CreateViewWidget(ViewRestorer& restorer, int, ColumnWindow& window) const
{
  restorer.CreateAndRestoreAutomaticDataView(*this, window);
}
inline void USER_DATAVIEW_STRUCT::CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const
{
  restorer.CreateAndRestoreUserDataView(*this, surveyKey, window);
}
inline void IMAGE_DATAVIEW_STRUCT::CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const
{
  restorer.CreateAndRestoreImageDataView(*this, surveyKey, window);
}
inline void MFC_DATAVIEW_STRUCT::CreateViewWidget(ViewRestorer& restorer, int surveyKey, ColumnWindow& window) const
{
  restorer.CreateAndRestoreMfcDataView(*this, surveyKey, window);
}

// The named screens of a column window: per name, its tracks with their
// widths in pixels (0: hidden), in the screen's order.
using ScreenEntries = QList<std::pair<QString, int>>;
using ScreensRecord = std::map<QString, std::shared_ptr<ScreenEntries>>;

// The saved state of one column window: the visible depth window, the total
// displayed interval, the track widths, every track's record in splitter
// order, and the screens.
struct COLUMN_WINDOW_Struct
{
  Depth view_top = std::numeric_limits<double>::infinity();
  Depth view_bottom = -std::numeric_limits<double>::infinity();
  std::int32_t view_count = 0;
  bool override_flag = false;
  GenericInterval<Depth> total_displayed_interval{std::numeric_limits<double>::infinity(),
                                                  -std::numeric_limits<double>::infinity()};
  QList<int> splitter_sizes;
  std::vector<std::unique_ptr<VIEW_WIDGET_BASE_STRUCT>> view_records;
  ScreensRecord screens;
  std::string current_screen_name;
};
