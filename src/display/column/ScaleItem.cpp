/*
 * Draws one curve's header line on screen and into a PDF, and measures the width the PDF drawing
 * needs. Both drawing paths build the same three texts from the shared parameters: the scale's
 * minimum and maximum in the settings locale, and the mnemonic with its unit in brackets. The
 * screen path centres the texts vertically and draws the curve's pen as two lines beside the name.
 * The PDF path writes the texts near the top, with a separator above and a pen line near the
 * bottom. MinimumPrintWidth repeats the PDF path's width tests, so a track given that width shows
 * the name.
 */
#include "display/column/ScaleItem.h"

#include "display/views/ScaleItemParameters.h"
#include "model/core/SettingsSingleton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The texts of one item, rebuilt from the parameters on every paint or measurement, so locale or
// scale changes appear at once.
struct ItemTexts
{
  QString left;
  QString right;
  QString label;
};

// Six significant digits in the settings locale; exponents are written with a
// small e (1.23457e+06) in every locale.
QString ValueText(QLocale const& locale, double value)
{
  QString text = locale.toString(value, 'g', 6);
  text.replace(locale.exponential(), QStringLiteral("e"));
  return text;
}

ItemTexts MakeTexts(ScaleItemParameters const& parameters)
{
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  return {ValueText(locale, parameters.scale.min), ValueText(locale, parameters.scale.max),
          parameters.header_row.mnemonic + "[" + parameters.header_row.unit + "]"};
}

// The font is taken by value, so the caller's font stays unchanged.
QFont BoldCopy(QFont font)
{
  font.setWeight(QFont::Bold);
  return font;
}

}  // namespace

ScaleItem::ScaleItem(std::shared_ptr<ScaleItemParameters> parameters) : parameters_(std::move(parameters)) {}

void ScaleItem::SetSelected(bool selected)
{
  // The flag lives in the shared record, so every holder of that record sees the new selection;
  // update() only schedules a repaint.
  parameters_->selected = selected;
  update();
}

bool ScaleItem::GetSelected() const
{
  return parameters_->selected;
}

void ScaleItem::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DrawScaleItem(painter, palette().brush(backgroundRole()).color());
}

void ScaleItem::mousePressEvent(QMouseEvent*)
{
  emit Selected(this);
}

void ScaleItem::DrawScaleItem(QPainter& painter, QColor const& background)
{
  int const w = painter.window().width();
  int const h = painter.window().height();
  painter.fillRect(QRect(0, 0, w, h), background);

  QPen textPen = painter.pen();
  textPen.setColor(palette().color(QPalette::WindowText));
  painter.setPen(textPen);

  ItemTexts const texts = MakeTexts(*parameters_);
  QFontMetrics metrics = painter.fontMetrics();
  QRect const leftBox = metrics.tightBoundingRect(texts.left);
  QRect const rightBox = metrics.tightBoundingRect(texts.right);
  // m is the wider end value, and free is the width left after both ends and their 5-dot margins.
  // For example, w 200 and m 40 give free 110; at 0 or below, only the background is painted.
  int const m = std::max(leftBox.width(), rightBox.width());
  int const free = w - 2 * (m + 5);
  if (free <= 0)
    return;

  painter.drawText(QPoint(5, h - (h - leftBox.height()) / 2), texts.left);
  painter.drawText(QPoint(w - rightBox.width() - 5, h - (h - rightBox.height()) / 2), texts.right);

  // Bold is set after the ends are drawn, so only the name is bold; the painter keeps the bold
  // font afterwards.
  if (parameters_->selected)
    painter.setFont(BoldCopy(painter.font()));
  QRect const labelBox = painter.fontMetrics().tightBoundingRect(texts.label);
  int const w3 = labelBox.width();
  // The name needs strictly more room than its width: with free 110, a 110-dot name is skipped.
  if (free <= w3)
    return;
  painter.drawText(QPoint(w / 2 - w3 / 2, h - (h - labelBox.height()) / 2), texts.label);

  painter.setPen(parameters_->pen);
  // The pen lines need more than 25 dots between the left value and the name. With w 200, m 40 and
  // w3 60, the test gives 5, so lines run from 55 to 60 and from 140 to 145.
  if (w / 2 - w3 / 2 - m - 25 > 0) {
    int const y = (h - 1) / 2;
    painter.drawLine(m + 15, y, w / 2 - w3 / 2 - 10, y);
    painter.drawLine(w / 2 + w3 / 2 + 10, y, w - m - 15, y);
  }
}

void ScaleItem::DrawScaleItem_PDF(QPainter& painter, QColor const& lineColour)
{
  int const w = painter.window().width();
  int const h = painter.window().height();
  // The fill covers the full width but leaves the bottom row unfilled.
  painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 2)), Qt::white);
  painter.setPen(QPen(lineColour));
  painter.drawLine(0, 0, w, 0);

  painter.setPen(parameters_->pen);
  // The default font is the one MinimumPrintWidth measures with, so both agree on text widths.
  painter.setFont(QFont());
  ItemTexts const texts = MakeTexts(*parameters_);
  QFontMetrics metrics = painter.fontMetrics();
  QRect const leftBox = metrics.tightBoundingRect(texts.left);
  QRect const rightBox = metrics.tightBoundingRect(texts.right);
  int const m = std::max(leftBox.width(), rightBox.width());
  int const free = w - (2 * m + 10);
  if (free > 0) {
    int const y0 = leftBox.height() + 3;
    painter.drawText(QPoint(5, y0), texts.left);
    painter.drawText(QPoint(w - rightBox.width() - 5, y0), texts.right);
    if (parameters_->selected)
      painter.setFont(BoldCopy(painter.font()));
    int const w3 = painter.fontMetrics().tightBoundingRect(texts.label).width();
    if (free > w3)
      painter.drawText(QPoint(w / 2 - w3 / 2, y0), texts.label);
  }
  painter.setPen(parameters_->pen);
  painter.drawLine(0, h - 5, w, h - 5);
}

int ScaleItem::MinimumPrintWidth(QPaintDevice* device) const
{
  QFont const font;
  // The texts are measured on the target device, so the widths match the PDF's resolution rather
  // than the screen's.
  QFontMetrics const metrics(font, device);
  ItemTexts const texts = MakeTexts(*parameters_);
  int const m = std::max(metrics.tightBoundingRect(texts.left).width(), metrics.tightBoundingRect(texts.right).width());
  QFontMetrics const labelMetrics(parameters_->selected ? BoldCopy(font) : font, device);
  // For example, m 30 and a 50-dot name give 121; at w 121, free is 61, which exceeds 50.
  int const w3 = labelMetrics.tightBoundingRect(texts.label).width();
  // DrawScaleItem_PDF writes the name only when w - (2 m + 10) > w3.
  return 2 * m + 10 + w3 + 1;
}
