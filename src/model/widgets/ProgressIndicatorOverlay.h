#pragma once

#include "model/ProgressCounter.h"
#include "model/widgets/OverlayWidget.h"

#include <QString>

#include <memory>

class QPainter;
class QTimer;

// A layer over its parent that shows a job's description and percentage in
// large bold text. It reads the shared counter on a timer; once the counter is
// gone it keeps showing the last values it read.
class ProgressIndicatorOverlay : public OverlayWidget
{
public:
  // `period` is the polling interval in milliseconds, `fontSize` the text
  // size in points.
  ProgressIndicatorOverlay(QWidget* parent, int period, int fontSize,
                           std::weak_ptr<ProgressCounter const> counter);
  ~ProgressIndicatorOverlay() override;

  void OnTimeOut();

  // The text drawn: the description on the first line, the percentage on the
  // second.
  QString GetText() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawSpinIndicator(QPainter& painter);

  std::unique_ptr<QTimer> timer_;
  int period_;
  int font_size_;
  int percent_ = 0;
  QString description_;
  std::weak_ptr<ProgressCounter const> counter_;
};
