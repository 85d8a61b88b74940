#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class BaseScaleView;
class BaseViewWidget;
class ColumnWindow;
class QColor;
class QPaintDevice;
class QPainter;
class QVBoxLayout;

// A track of a column window: a header stacked above one view. The frame builds
// both, wires view, header and column window together, and offers the column
// window and the printer one interface to every kind of track. Frames are
// created hidden; the column window shows the ones it wants.
class BaseCombinedViewWidget : public QWidget
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  virtual BaseViewWidget* GetBaseViewWidget() = 0;
  virtual BaseViewWidget const* GetBaseViewWidget() const = 0;
  // The depth range the track's data covers; none for tracks without data.
  virtual std::optional<GenericInterval<Depth>> GetDepthInterval() const;
  // The header for the printed page: header height in pixels and the colour of
  // the separator lines between header rows. By default the header draws itself.
  virtual void RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour);
  // The body for the printed page: horizontal and vertical resolution, first
  // grid depth and grid step (settings unit).
  virtual void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                              double verticalDpi, double firstGridDepth, double gridStep) = 0;

  // The narrowest printed track on the device that shows the whole of its
  // header's texts and of the labels its body writes for the interval over
  // that many rows at that resolution.
  virtual int MinimumPrintWidth(QPaintDevice* device, GenericInterval<Depth> const& interval, int bodyHeight,
                                int dotsPerInch) const;

  BaseScaleView* GetBaseScaleView() const { return header_; }
  QString GetBaseViewWidgetName() const;
  QString GetBaseViewWidgetObjectName() const;
  void RemoveCursor();
  void MoveCursor(int row);
  void VerticalSelectionBegin(int row);
  void VerticalSelectionEnd();
  void ForceRedraw();

  QSize sizeHint() const override;

public slots:
  // Reports this frame and the global pointer position while its title is dragged.
  void OnMoveViewWidget(QPointF const& globalPosition);
  // Hides the frame when its title was released above or below it.
  void MoveButtonReleased(int globalY);

signals:
  // A deliberate change of what the project file keeps of this track (its
  // scales, colour map, markers or baseline, or the track hidden); relayed by
  // the column window.
  void SavedStateChanged_Signal();
  void MoveViewWidget_Signal(QWidget* frame, QPointF const& globalPosition);
  void HorizontalZoomEnd_Signal();
  void DataChannelDroppedOnUserDataView_Signal(QString const& trackName, DataChannelIdentifier const& channel);
  void ApplyShift_Signal(DataChannelIdentifier const* channel, Depth const& shift);
  void ShiftStarted_Signal();
  void ApplyStretch_Signal(DataChannelIdentifier const* channel, Depth const& from, Depth const& to,
                           Depth const& anchor);

protected:
  // Sets the object name and the margin-free vertical layout.
  explicit BaseCombinedViewWidget(QWidget* parent);

  // The connections every kind of track shares.
  void ConnectSignalsSlots(ColumnWindow const* columnWindow, BaseViewWidget* view);
  // Stacks the header above the view.
  void AddHeaderAndView(QWidget* view);
  // Size policies of a track that takes a share of the spare width: frame and
  // view grow both ways, the header keeps its height.
  void SetStretchingSizePolicies(QWidget* view);
  // Size policy of the header of a track that keeps its own width: it may grow
  // from its size hint but takes no share of the spare space.
  void SetNarrowHeaderSizePolicy();

  QVBoxLayout* layout_;
  BaseScaleView* header_ = nullptr;
};
