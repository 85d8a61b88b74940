#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class BaseCombinedViewWidget;
class BaseViewWidgetParameters;
class DirectionalSurveyData;
struct ScaleItemParameters;

// The body of every track. It reads the column window's shared depth window,
// keeps a cached picture of the track, converts depths to rows and back, draws
// the cross-hair cursor and the selection band over the picture, and turns mouse
// gestures into signals by which the column window keeps all tracks in step.
class BaseViewWidget : public QWidget
{
  Q_OBJECT

public:
  BaseViewWidget(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                 DirectionalSurveyData const& surveyData);

  // A short text naming the kind of track.
  virtual QString GetDescription() const = 0;
  // The depth at row y and the status-bar text for the pointer at (x, y); by
  // default the depth alone, with no text.
  virtual std::pair<Depth, QString> GetStatusMessage(int x, int y) const;

  QString GetName() const { return name_; }
  Depth GetTopDepthVisible() const;
  Depth GetBottomDepthVisible() const;

  void MoveCursor(int row) { cursor_row_ = row; }
  void RemoveCursor() { cursor_row_ = -1; }
  void ResetCursorVariables();
  void VerticalSelectionBegin(int row) { vertical_selection_start_ = row; }
  void VerticalSelectionEnd() { vertical_selection_start_ = -1; }

  // Row of a depth: lround((height - 1) x (depth - top) / (bottom - top)); 0 for
  // an interval of zero or non-finite length, saturated to the int range.
  static int ConvertDepthToYValue(Depth const& depth, int height, GenericInterval<Depth> const& interval);
  // Depth of a row of this widget in the current view; the view top for a
  // widget one row high or less.
  Depth ConvertYValueToDepth(int y) const;
  // Index of a depth among count evenly spaced samples from first to last,
  // truncated; 0 for fewer than two samples or a zero span.
  static int ConvertDepthToIndex(Depth const& depth, std::uint64_t count, Depth const& first, Depth const& last);

  // Cursor lines (inverting what is under them) and the selection band.
  void RenderMouseCursor(QPainter& painter);

public slots:
  // Marks the cached picture stale and schedules a repaint.
  void ForceRedraw();

signals:
  void MouseEnter_Signal();
  void MouseLeave_Signal();
  void MouseMove_Signal(int new_yval, Depth const& depth, QString const& curve_message);
  void SetScaleName_Signal(QString const& name);
  void SetScale_Signal(std::vector<std::shared_ptr<ScaleItemParameters>> parameters_);
  void VerticalSelectionBegin_Signal(int y_pos);
  void VerticalSelectionEnd_Signal(int min_y, int max_y);
  void VisibleHeightChanged_Signal(int new_height);
  void VisibilityChanged_Signal();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  // Makes a new cached picture when there is none or the size changed; returns
  // whether the picture has to be drawn.
  bool PrepareCachedPicture();
  // Draws the cached picture and the cursor over it onto the widget; the
  // picture counts as up to date afterwards.
  void PaintCachedPicture();

  BaseViewWidgetParameters const* parameters_;
  DirectionalSurveyData const& survey_data_;
  int cursor_row_ = -1;
  int hover_column_ = -1;
  int horizontal_drag_start_ = -1;
  int vertical_selection_start_ = -1;
  int press_x_ = -1;
  int press_y_ = -1;
  bool picture_stale_ = true;
  QString name_;
  std::shared_ptr<QPixmap> cached_picture_;
};
