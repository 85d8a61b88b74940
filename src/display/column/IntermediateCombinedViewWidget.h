#pragma once

#include "display/column/CombinedDataViewWidget.h"

class ColumnWindow;
class IntermediateDataView;

// The shared set-up of the automatic and user track frames.
class IntermediateCombinedViewWidget : public CombinedDataViewWidget
{
  Q_OBJECT

public:
  // The printed body: the depth grid, then the curves in print colours.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

protected:
  explicit IntermediateCombinedViewWidget(QWidget* parent);

  // Builds the header, lays out header and view, sets the size policies and
  // makes the connections of a curve track; the frame ends up hidden.
  void InitializeIntermediateCVW(ColumnWindow const* columnWindow, IntermediateDataView* view);
};
