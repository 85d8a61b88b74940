#pragma once

#include "display/column/BaseCombinedViewWidget.h"
#include "model/core/Interval.h"

#include <memory>
#include <vector>

class BaseDataView;
class ColumnWindow;
struct ScaleItemParameters;

// A track whose view is a curve track: it forwards the scale operations that
// the column window and the scale dialog use, and offers the data-track menu
// (scale dialog, depth markers, baseline).
class CombinedDataViewWidget : public BaseCombinedViewWidget
{
  Q_OBJECT

public:
  virtual BaseDataView const* GetBaseDataView() const = 0;
  virtual BaseDataView* GetBaseDataView() = 0;

  // The union of the depth ranges of the track's curves; none without curves.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const override;

  std::vector<std::shared_ptr<ScaleItemParameters>> GetScales() const;
  void SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> const& scales);
  std::vector<Interval> GetMinMaxInVisibleInterval() const;
  std::vector<Interval> GetMinMaxInInterval(Depth const& from, Depth const& to) const;
  void ResetScalesToVisibleDepth_Clicked();

public slots:
  // Runs the curve scale dialog modally on this track.
  void OnShowScaleMenu();
  // The data-track menu at a point of the view or the header that asked for it.
  void ShowContextMenu(QPoint const& position);

protected:
  explicit CombinedDataViewWidget(QWidget* parent);

  // Lays out header and view with the stretching size policies and makes the
  // connections of a curve track: scale selection, zoom, shift and stretch
  // forwarded to the frame, undo and edit notices to the column window.
  void SetUpDataViewFrame(ColumnWindow const* columnWindow, BaseDataView* view);

  // Fills a menu with "Horizontal Scales", "Markers" (A, B) and "Show Baseline".
  void AddDataViewMenuEntries(QMenu& menu);
};
