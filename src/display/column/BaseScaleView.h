#pragma once

#include <QPointF>
#include <QWidget>

#include <memory>
#include <vector>

class QColor;
class QPaintDevice;
class QPainter;
class QVBoxLayout;
class ScaleItem;
class ScaleLabel;
struct ScaleItemParameters;

// The header above a track's view: a title (the track name) over one line per
// scale of the track. It lets the user select a curve, drag the track sideways
// or out of the row, and draws itself into the printed page header.
class BaseScaleView : public QWidget
{
  Q_OBJECT

public:
  explicit BaseScaleView(QWidget* parent);

  int GetScaleCount() const;
  QString GetName() const;
  // Title for print: the title without markup, bold and centred on light grey,
  // filling the painter's window.
  void RenderScaleNameToPainter(QPainter& painter) const;
  // The whole header for print. The painter's window and viewport are one
  // header row; the title goes there and the items are stacked upwards from the
  // bottom edge of a header of the given height.
  virtual void RenderScalesToPainter(QPainter& painter, int headerHeight, QColor const& lineColour);
  // The narrowest printed header on the device that shows its whole title and
  // every text of its rows.
  virtual int MinimumPrintWidth(QPaintDevice* device) const;

  // 50 wide, 20 per item plus 20 for the title.
  QSize sizeHint() const override;

public slots:
  void SetName(QString const& name);
  virtual void SetScale(std::vector<std::shared_ptr<ScaleItemParameters>> parameters) = 0;
  virtual void OnSelected(ScaleItem* item) = 0;

signals:
  void SetSelectedCurveInfo_Signal(std::shared_ptr<ScaleItemParameters> parameters);
  void AdjustHeight_Signal();
  void MoveViewWidget_Signal(QPointF const& globalPosition);
  void MoveButtonReleased_Signal(int globalY);

protected:
  QWidget* title_area_;
  QWidget* item_area_;
  ScaleLabel* title_label_;
  QVBoxLayout* item_layout_;
};
