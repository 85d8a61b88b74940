/*
 * Turns per-finger row values into a colour-map image away from the GUI thread. The constructor
 * runs on the GUI thread: it copies each finger's row vector and paints the background bands above
 * topY and below bottomY. run() then colours a small image with one cell per finger and row,
 * stretches it into the band between those bands, and emits the finished image with the depth
 * interval. Stopping is cooperative: RequestTerminate sets the atomic flag, which run() checks at
 * each finger column and again before emitting, and then blocks until run() returns.
 */
#include "caliper/MFC_ColorMapThread.h"

#include "display/views/BlueGreenRedGradientScale.h"
#include "model/core/SettingsSingleton.h"

#include <QDeadlineTimer>
#include <QPainter>

#include <algorithm>
#include <cmath>

MFC_ColorMapThread::MFC_ColorMapThread(QSize const& size,
                                       std::shared_ptr<std::vector<std::vector<float>>> const& rowValues,
                                       std::uint32_t fingers, int topY, int bottomY,
                                       GenericInterval<Depth> const& interval, float center, float variation)
    : image_(size, QImage::Format_RGB32),
      fingers_(fingers),
      topY_(topY),
      bottomY_(bottomY),
      interval_(interval),
      center_(center),
      variation_(variation),
      background_(SettingsSingleton::Instance()->GetBackgroundColor())
{
  // The rows are copied, so the caller may clear its own row vectors for the next picture while
  // this thread reads. A null pointer, or fewer than `fingers` vectors, throws before any painting
  // is done.
  rows_.reserve(fingers);
  for (std::uint32_t f = 0; f < fingers; ++f)
    rows_.push_back(rowValues ? rowValues->at(f) : throw std::out_of_range("No row values for the colour map"));

  QPainter painter(&image_);
  // With topY at 0 nothing is painted above the band; with bottomY at or past the image height
  // nothing is painted below it.
  if (topY_ > 0)
    painter.fillRect(0, 0, image_.width(), topY_, background_);
  if (bottomY_ < image_.height())
    painter.fillRect(0, bottomY_, image_.width(), image_.height() - bottomY_, background_);
}

MFC_ColorMapThread::~MFC_ColorMapThread()
{
  RequestTerminate();
}

void MFC_ColorMapThread::RequestTerminate()
{
  stop_.store(true);
  wait(QDeadlineTimer(QDeadlineTimer::Forever));
}

void MFC_ColorMapThread::run()
{
  // For example, centre 4.0 and variation 0.5 spread the colour scale over values 3.5 to 4.5.
  BlueGreenRedGradientScale const scale(Interval(static_cast<float>(center_ - variation_),
                                                 static_cast<float>(center_ + variation_)));
  // Rows of unequal length count up to the shortest.
  std::size_t rowCount = rows_.empty() ? 0 : rows_.front().size();
  for (auto const& row : rows_)
    rowCount = std::min(rowCount, row.size());
  int const height = bottomY_ - topY_;

  // With no rows or no fingers, the image keeps only the background bands and is still emitted
  // unless stopped.
  if (rowCount > 0 && fingers_ > 0)
  {
    // One cell per pixel: x is the finger index and y is the row index.
    QImage cells(static_cast<int>(fingers_), static_cast<int>(rowCount), QImage::Format_RGB32);
    for (std::uint32_t f = 0; f < fingers_; ++f)
    {
      // The check runs once per column, so a stop request waits at most for one finger's rows.
      if (stop_.load())
        return;
      std::vector<float> const& row = rows_[f];
      for (std::size_t r = 0; r < rowCount; ++r)
      {
        float const value = row[r];
        QRgb rgb;
        if (std::isnan(value))
        {
          // A missing reading is no small radius: it shows the background.
          rgb = background_.rgb();
        }
        else
        {
          QColor const colour = scale(value);
          // Each channel is scaled down to 68.6 %, which darkens every colour of the scale.
          rgb = qRgb(static_cast<int>(colour.red() * 0.686), static_cast<int>(colour.green() * 0.686),
                     static_cast<int>(colour.blue() * 0.686));
        }
        cells.setPixel(static_cast<int>(f), static_cast<int>(r), rgb);
      }
    }
    // A band of zero or negative height, with bottomY at or above topY, draws nothing.
    if (height > 0 && image_.width() > 0)
    {
      // Smooth scaling blends neighbouring cells. For example, 36 fingers stretched to 720 pixels
      // give each finger about 20 pixels.
      QImage const scaled =
          cells.scaled(image_.width(), height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      QPainter painter(&image_);
      painter.drawImage(QRect(0, topY_, image_.width(), height), scaled);
    }
  }
  // A stop requested after the last column still suppresses the signal.
  if (!stop_.load())
    emit ColorMapReady_Signal(image_, interval_.top, interval_.bottom);
}
