#pragma once

#include <QLabel>

// Shows the settings depth unit in brackets, "[m]" or "[ft]", read afresh at
// every paint.
class DepthUnitLabel : public QLabel
{
  Q_OBJECT

public:
  explicit DepthUnitLabel(QWidget* parent = nullptr);

  static QString UnitText();

protected:
  void paintEvent(QPaintEvent* event) override;
};
