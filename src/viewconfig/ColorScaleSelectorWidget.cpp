/*
 * A colour-scale chooser. A combo box of the known scale names drives a preview strip, which
 * repaints itself in the chosen scale with one vertical line per pixel column.
 */
#include "viewconfig/ColorScaleSelectorWidget.h"

#include "display/views/BlackWhiteGradientScale.h"
#include "display/views/BlueGreenRedGradientScale.h"
#include "display/views/BrownGradientScale.h"
#include "display/views/ColorScaleFromName.h"

#include <QComboBox>
#include <QPainter>
#include <QVBoxLayout>

ScaleDrawingArea::ScaleDrawingArea(QString const& name) : name_(name)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ScaleDrawingArea::SetScaleName(QString const& name)
{
  name_ = name;
  update();
}

QSize ScaleDrawingArea::sizeHint() const
{
  return QSize(50, 50);
}

void ScaleDrawingArea::paintEvent(QPaintEvent*)
{
  int const w = width();
  int const h = height();
  // The scale spans 0 to the width, while x runs from 0 to width - 1. A 200-pixel strip therefore
  // samples 0..199 and never the top value 200.
  Interval const interval(0.0, static_cast<double>(w));
  // Any name but the two below previews the grey scale.
  BaseColorScale scale = BlackWhiteGradientScale(interval);
  if (name_ == BlueGreenRedGradientScale::NAME)
    scale = BlueGreenRedGradientScale(interval);
  else if (name_ == BrownGradientScale::NAME)
    scale = BrownGradientScale(interval);
  QPainter painter(this);
  for (int x = 0; x < w; ++x) {
    painter.setPen(scale(static_cast<float>(x)));
    painter.drawLine(x, 0, x, h);
  }
}

ColorScaleSelectorWidget::ColorScaleSelectorWidget(QString const& name)
  : combo_(new QComboBox), preview_(nullptr)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  combo_->addItems(GetColorScaleNames());
  int const index = combo_->findText(name);
  if (index >= 0)
    combo_->setCurrentIndex(index);
  // The preview is made after the initial selection, so it starts on the same name as the combo.
  preview_ = new ScaleDrawingArea(combo_->currentText());
  layout->addWidget(combo_);
  layout->addWidget(preview_);
  // Connected last, so the selection above does not call UpdateScaleImage while preview_ is still
  // null.
  connect(combo_, &QComboBox::currentTextChanged, this, &ColorScaleSelectorWidget::UpdateScaleImage);
}

QString ColorScaleSelectorWidget::GetColorScaleName() const
{
  return combo_->currentText();
}

void ColorScaleSelectorWidget::UpdateScaleImage(QString const& name)
{
  preview_->SetScaleName(name);
}
