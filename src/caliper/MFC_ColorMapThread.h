#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QImage>
#include <QSize>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// Builds the colour map of a caliper track on its own thread: one column per
// finger and one row per pixel row of the view's last picture, coloured on the
// blue-green-red scale of (centre - variation, centre + variation) at 68.6 %
// brightness, then stretched smoothly to the track. Everything it needs is
// copied in the constructor, so run() touches nothing of the view.
class MFC_ColorMapThread : public QThread
{
  Q_OBJECT

public:
  // Runs on the GUI thread. Rows above topY and from bottomY down are filled
  // with the settings' background colour; throws std::out_of_range when the
  // row values hold fewer than `fingers` vectors.
  MFC_ColorMapThread(QSize const& size, std::shared_ptr<std::vector<std::vector<float>>> const& rowValues,
                     std::uint32_t fingers, int topY, int bottomY, GenericInterval<Depth> const& interval,
                     float center, float variation);

  // Deleting a thread that still runs stops it first and waits for it.
  ~MFC_ColorMapThread() override;

  // Asks the work to stop at the next finger column and waits until run() has
  // returned. A stopped thread emits nothing.
  void RequestTerminate();

signals:
  void ColorMapReady_Signal(QImage const& image, Depth const& top, Depth const& bottom);

protected:
  void run() override;

private:
  QImage image_;
  std::vector<std::vector<float>> rows_;
  // Written by the GUI thread, read by the worker.
  std::atomic<bool> stop_{false};
  std::uint32_t fingers_;
  int topY_;
  int bottomY_;
  GenericInterval<Depth> interval_;
  float center_;
  float variation_;
  QColor background_;
};
