/*
 * Builds the Qt widgets that frame a chart's plotting area: a centred title label on top, the
 * x-axis title over a legend at the bottom, an upward-reading y-axis title on the left and an
 * empty spacer on the right. The top, bottom and legend panels are laid out from child widgets,
 * while the axis titles and legend lines paint themselves. Both axis titles restore the painter's
 * pen and font after drawing.
 */
#include "display/views/ChartPanels.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Shared by both axis titles, so the x and y titles always match: the application's default font
// at 16 pt, bold.
QFont AxisTitleFont()
{
  QFont font;
  font.setPointSize(16);
  font.setWeight(QFont::Bold);
  return font;
}

}  // namespace

TopPanel::TopPanel(QString const& title, QColor const& colour) : label_(new QLabel(title))
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // QColor::name() gives the colour as #rrggbb, so any transparency of the colour is dropped in
  // the style sheet.
  label_->setStyleSheet(QStringLiteral("QLabel {color: %1;font-weight: bold;font-size: 20pt;}").arg(colour.name()));
  layout->addWidget(label_, 0, Qt::AlignCenter);
}

XAxisTitle::XAxisTitle(QString const& title, QString const& unit, QColor const& colour)
  : title_(title), unit_(unit), colour_(colour)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  setMinimumHeight(40);
}

QString XAxisTitle::Text(QString const& title, QString const& unit)
{
  // For example ("Depth", "m") gives "Depth [m]", and an empty unit gives "Depth []".
  return title + QStringLiteral(" [") + unit + QStringLiteral("]");
}

void XAxisTitle::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  QPen const keptPen = painter.pen();
  QFont const keptFont = painter.font();
  QPen pen = keptPen;
  pen.setColor(colour_);
  painter.setPen(pen);
  painter.setFont(AxisTitleFont());
  painter.drawText(rect(), Qt::AlignCenter, Text(title_, unit_));
  painter.setFont(keptFont);
  painter.setPen(keptPen);
}

LegendLine::LegendLine(QColor const& colour) : colour_(colour) {}

void LegendLine::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(QPen(colour_));
  // A one-pixel line across the full width at mid-height, for example row 15 in a 30 px tall
  // widget.
  painter.drawLine(0, height() / 2, width(), height() / 2);
}

ChartLegend::ChartLegend(ChartLegendEntries const& legend) : legend_(legend)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  setMinimumHeight(60);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // For each entry, from left to right: its line, then its name in bold 14 pt in the same colour,
  // then 30 px of space, which also follows the last entry.
  for (auto const& [name, colour] : legend_) {
    layout->addWidget(new LegendLine(colour));
    auto* label = new QLabel(name);
    label->setStyleSheet(QStringLiteral("QLabel {color: %1;font-weight: bold;font-size: 14pt;}").arg(colour.name()));
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addSpacing(30);
  }
}

BottomPanel::BottomPanel(QString const& xTitle, QString const& xUnit, QColor const& colour,
                         ChartLegendEntries const& legend)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new XAxisTitle(xTitle, xUnit, colour));
  layout->addWidget(new ChartLegend(legend));
}

LeftPanel::LeftPanel(QString const& title, QString const& unit, QColor const& colour)
  : title_(title), unit_(unit), colour_(colour)
{
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
  setMinimumWidth(40);
}

void LeftPanel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  QPen const keptPen = painter.pen();
  QFont const keptFont = painter.font();
  painter.setPen(QPen(colour_));
  painter.setFont(AxisTitleFont());
  // Turns the text to read upwards; the rectangle below uses the panel's height as its width, so
  // AlignCenter centres the title along the panel.
  painter.rotate(-90);
  // In the rotated system the panel covers x from -height to -1 and y from 0 to width - 1.
  painter.drawText(QRect(-height(), 0, height(), width()), Qt::AlignCenter, XAxisTitle::Text(title_, unit_));
  painter.rotate(90);
  painter.setFont(keptFont);
  painter.setPen(keptPen);
}

RightPanel::RightPanel(QWidget* parent) : QWidget(parent)
{
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
}
