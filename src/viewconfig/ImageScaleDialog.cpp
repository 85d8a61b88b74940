/*
 * Lays out a colour-scale chooser, a histogram of the track's visible values and an image scale
 * editor. On Apply or OK it writes the edited scale back to the frame. The histogram overlay
 * starts at the frame's first scale and follows every valid edit. The colour-scale choice is only
 * read back through GetColorScaleName; OnApply sets just the scale.
 */
#include "viewconfig/ImageScaleDialog.h"

#include "display/column/ImageCombinedViewWidget.h"
#include "display/views/ImageDataView.h"
#include "display/views/ScaleItemParameters.h"
#include "model/core/CorevantisWidgets.h"
#include "viewconfig/ColorScaleSelectorWidget.h"
#include "viewconfig/ImageScaleWidget.h"
#include "viewconfig/StepChart.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The first scale record of the frame, or one over the track's colour interval.
ScaleItemParameters FirstScale(CombinedDataViewWidget const* frame, ImageDataView const* view)
{
  std::vector<std::shared_ptr<ScaleItemParameters>> const scales = frame->GetScales();
  if (!scales.empty() && scales.front())
    return *scales.front();
  ScaleItemParameters parameters;
  parameters.scale = view->GetScaleInterval();
  return parameters;
}

}  // namespace

ImageScaleDialog::ImageScaleDialog(QWidget* parent, ImageCombinedViewWidget* frame, ImageDataView const* view)
  : QDialog(parent), frame_(frame)
{
  Corevantis::SetWindowSize(this, 0.6f, 0.6f);
  setWindowTitle(QStringLiteral("Scales Dialog"));
  auto* layout = new QVBoxLayout(this);

  selector_ = new ColorScaleSelectorWidget(view->GetColorScaleName());
  layout->addWidget(selector_);

  // Built before the scale widget, so chart_ exists before any InputChange can reach
  // OnScaleChange.
  GenerateHistogram(layout, view);

  scale_widget_ = new ImageScaleWidget(this, frame_, FirstScale(frame_, view));
  layout->addWidget(scale_widget_);
  connect(scale_widget_, &BaseImageScaleWidget::InputChange, this, &ImageScaleDialog::OnScaleChange);

  button_box_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  layout->addWidget(button_box_);
  connect(button_box_, &QDialogButtonBox::accepted, this, &ImageScaleDialog::OnAccept);
  connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(button_box_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &ImageScaleDialog::OnApply);
}

ImageScaleDialog::~ImageScaleDialog() = default;

QString ImageScaleDialog::GetColorScaleName() const
{
  return selector_->GetColorScaleName();
}

void ImageScaleDialog::GenerateHistogram(QVBoxLayout* layout, ImageDataView const* view)
{
  // 50 bins. The centres and counts are copied into members and handed to the chart as shared
  // vectors.
  ImageHistogram const histogram = view->CalculateImageHistogram(50);
  centres_ = histogram.centres;
  counts_.assign(histogram.counts.begin(), histogram.counts.end());
  // The overlay marks the same interval the scale widget starts with.
  Interval const overlay = FirstScale(frame_, view).scale;
  chart_ = new StepChart(this, std::make_shared<std::vector<float> const>(centres_),
                         std::make_shared<std::vector<float> const>(counts_),
                         QStringLiteral("Histogram in Visible Interval"), QString(), QString(), QString(), QString(),
                         false, static_cast<float>(overlay.min), static_cast<float>(overlay.max), Qt::WindowFlags());
  chart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  chart_->show();
  layout->addWidget(chart_);
}

void ImageScaleDialog::OnScaleChange(bool is_valid)
{
  // Invalid input leaves the last good overlay on the chart.
  if (!is_valid)
    return;
  Interval const interval = scale_widget_->GetScaleItemParameters().scale;
  chart_->AddOverlay(static_cast<float>(interval.min), static_cast<float>(interval.max));
}

void ImageScaleDialog::OnApply()
{
  // Replaces the frame's whole scale list with one record from the widget, then redraws, so Apply
  // shows the change while the dialog stays open.
  frame_->SetScales({std::make_shared<ScaleItemParameters>(scale_widget_->GetScaleItemParameters())});
  frame_->ForceRedraw();
}

void ImageScaleDialog::OnAccept()
{
  // OK applies first, so it writes the scale even if Apply was never pressed.
  OnApply();
  accept();
}
