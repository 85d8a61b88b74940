#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;

// Legend entries of a chart: series name and line colour, in series order.
using ChartLegendEntries = std::vector<std::pair<QString, QColor>>;

// The panels that frame the plotting area of a multi-series chart.

// The chart title, centred, bold 20 pt in its colour.
class TopPanel : public QWidget
{
  Q_OBJECT

public:
  TopPanel(QString const& title, QColor const& colour);
  QLabel* GetLabel() const { return label_; }

private:
  QLabel* label_;
};

// An axis title with its unit in brackets, as one bold 16 pt line: "title [unit]",
// brackets also for an empty unit.
class XAxisTitle : public QWidget
{
  Q_OBJECT

public:
  XAxisTitle(QString const& title, QString const& unit, QColor const& colour);
  static QString Text(QString const& title, QString const& unit);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString title_;
  QString unit_;
  QColor colour_;
};

// A short horizontal line in a series colour.
class LegendLine : public QWidget
{
  Q_OBJECT

public:
  explicit LegendLine(QColor const& colour);
  QColor const& GetColour() const { return colour_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor colour_;
};

// One line and one name per series, side by side.
class ChartLegend : public QWidget
{
  Q_OBJECT

public:
  explicit ChartLegend(ChartLegendEntries const& legend);

private:
  ChartLegendEntries legend_;
};

// The x-axis title above the legend.
class BottomPanel : public QWidget
{
  Q_OBJECT

public:
  BottomPanel(QString const& xTitle, QString const& xUnit, QColor const& colour, ChartLegendEntries const& legend);
};

// The y-axis title, rotated to read upwards.
class LeftPanel : public QWidget
{
  Q_OBJECT

public:
  LeftPanel(QString const& title, QString const& unit, QColor const& colour);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString title_;
  QString unit_;
  QColor colour_;
};

// An empty spacer right of the plotting area.
class RightPanel : public QWidget
{
  Q_OBJECT

public:
  explicit RightPanel(QWidget* parent);
};
