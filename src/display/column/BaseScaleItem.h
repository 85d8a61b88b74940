#pragma once

#include <QWidget>

class QColor;
class QPaintDevice;
class QPainter;

// One line of a track header: drawn on screen and, in another layout, into a
// header row of the printed page.
class BaseScaleItem : public QWidget
{
  Q_OBJECT

public:
  explicit BaseScaleItem(QWidget* parent = nullptr);

  virtual void DrawScaleItem(QPainter& painter, QColor const& background) = 0;
  virtual void DrawScaleItem_PDF(QPainter& painter, QColor const& lineColour) = 0;
  // The narrowest printed row on the device that still shows all its texts.
  virtual int MinimumPrintWidth(QPaintDevice* device) const;
};
