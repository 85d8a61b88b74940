/*
 * Runs the caliper colour-map dialog: a histogram of the track's values with the current colour
 * interval, a scale editor whose fit actions use the 2nd and 98th percentiles of all or of the
 * visible rows, and OK, Cancel and Apply. The track keeps its scale as centre and variation, shown
 * here as the interval centre ± variation. Valid edits are overlaid on the chart as they arrive
 * and written back to the view only on Apply or OK, and only when the interval differs.
 */
#include "caliper/MfcImageScaleDialog.h"

#include "caliper/MFCaliperDataView.h"
#include "caliper/MfcArithmetic.h"
#include "caliper/MfcCombinedViewWidget.h"
#include "display/views/ScaleItemParameters.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"
#include "viewconfig/StepChart.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// A percentile triple with a missing end counts as none.
std::optional<mfc::Percentiles> Usable(std::optional<mfc::Percentiles> const& percentiles)
{
  // Only the ends are checked because the fit uses p2 and p98; the median may be missing.
  if (!percentiles || !std::isfinite(std::get<0>(*percentiles)) || !std::isfinite(std::get<2>(*percentiles)))
    return std::nullopt;
  return percentiles;
}

// The track's colour scale as an interval; the default scale when the track's
// pair is not a number.
Interval ColorInterval(MFCaliperDataView const* view)
{
  mfc::ColorScale scale = mfc::DEFAULT_COLOR_SCALE;
  if (view != nullptr)
  {
    auto const [center, variation] = view->GetColorMapScales();
    if (std::isfinite(center) && std::isfinite(variation))
      scale = mfc::ColorScale(center, variation);
  }
  // Example: the default (2.0, 0.5) becomes (1.5, 2.5).
  return Interval(scale.first - scale.second, scale.first + scale.second);
}

MFCaliperDataView* CaliperView(CombinedDataViewWidget* frame)
{
  // Null when the frame holds another kind of view; every caller then returns early.
  return frame != nullptr ? qobject_cast<MFCaliperDataView*>(frame->GetBaseViewWidget()) : nullptr;
}

}  // namespace

MfcImageScaleWidget::MfcImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame,
                                         ScaleItemParameters const& parameters)
  : BaseImageScaleWidget(parent, frame, parameters)
{
}

void MfcImageScaleWidget::OnFitEntireInterval()
{
  MFCaliperDataView const* view = CaliperView(frame_);
  if (view == nullptr)
    return;
  std::optional<mfc::Percentiles> percentiles;
  try
  {
    percentiles = Usable(view->GetTotalMFCPercentiles(0.02f, 0.5f, 0.98f));
  }
  catch (std::exception const&)
  {
    // Nothing to work from: the interval stays.
  }
  if (percentiles)
    SetIntervalToMinMax({Interval(std::get<0>(*percentiles), std::get<2>(*percentiles))});
}

void MfcImageScaleWidget::OnFitVisibleInterval()
{
  MFCaliperDataView const* view = CaliperView(frame_);
  if (view == nullptr)
    return;
  std::optional<mfc::Percentiles> percentiles;
  try
  {
    percentiles = Usable(view->GetVisibleMFCPercentiles(0.02f, 0.5f, 0.98f));
  }
  catch (std::exception const&)
  {
    // No rows on screen yet: the interval stays.
  }
  if (percentiles)
    SetIntervalToMinMax({Interval(std::get<0>(*percentiles), std::get<2>(*percentiles))});
}

MfcImageScaleDialog::MfcImageScaleDialog(QWidget* parent, MfcCombinedViewWidget* frame,
                                         MFCaliperDataView const* view)
  : QDialog(parent), frame_(frame), number_locale_(SettingsSingleton::Instance()->GetLocale())
{
  Corevantis::SetWindowSize(this, 0.6f, 0.6f);
  setWindowTitle(QStringLiteral("Scales Dialog"));
  auto* layout = new QVBoxLayout(this);

  GenerateHistogram(layout, view);

  ScaleItemParameters parameters;
  // Caliper values are edited as inches.
  parameters.header_row.unit = QStringLiteral("in");
  parameters.scale = ColorInterval(view);
  scale_widget_ = new MfcImageScaleWidget(this, frame_, parameters);
  layout->addWidget(scale_widget_);
  connect(scale_widget_, &BaseImageScaleWidget::InputChange, this, &MfcImageScaleDialog::OnScaleChange);

  button_box_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  layout->addWidget(button_box_);
  connect(button_box_, &QDialogButtonBox::accepted, this, &MfcImageScaleDialog::OnAccept);
  // Cancel closes without applying; Apply applies and keeps the dialog open.
  connect(button_box_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(button_box_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &MfcImageScaleDialog::OnApply);
}

MfcImageScaleDialog::~MfcImageScaleDialog() = default;

void MfcImageScaleDialog::GenerateHistogram(QVBoxLayout* layout, MFCaliperDataView const* view)
{
  // A track never drawn has no rows: the chart then shows only its frame.
  if (view != nullptr)
  {
    auto const histogram = view->CalculateImageHistogram(50);
    centres_.assign(histogram.centres.begin(), histogram.centres.end());
    // The integer counts become floats for the chart.
    counts_.assign(histogram.counts.begin(), histogram.counts.end());
  }
  Interval const band = ColorInterval(view);
  // The chart gets its own copies of the bins, plus the ends of the current colour interval.
  chart_ = new StepChart(this, std::make_shared<std::vector<float> const>(centres_),
                         std::make_shared<std::vector<float> const>(counts_),
                         QStringLiteral("Histogram in Visible Interval"), QString(), QString(), QString(), QString(),
                         false, static_cast<float>(band.min), static_cast<float>(band.max), Qt::WindowFlags());
  chart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  chart_->show();
  layout->addWidget(chart_);
}

void MfcImageScaleDialog::OnScaleChange(bool is_valid)
{
  // An invalid intermediate entry leaves the last overlay in place.
  if (!is_valid)
    return;
  Interval const interval = scale_widget_->GetScaleItemParameters().scale;
  chart_->AddOverlay(static_cast<float>(interval.min), static_cast<float>(interval.max));
}

void MfcImageScaleDialog::OnSeparatorChanged()
{
  // The remembered locale is handed over before the current one replaces it, so fields are
  // converted from the old separators.
  Corevantis::ReformatNumberFields(this, number_locale_);
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
  chart_->update();
}

void MfcImageScaleDialog::OnApply()
{
  MFCaliperDataView* view = CaliperView(frame_);
  if (view == nullptr)
    return;
  // The track's own interval handed back (OK without an edit) is no change:
  // the centre and variation stay exactly as they are, and nothing is marked.
  if (scale_widget_->GetScaleItemParameters().scale == ColorInterval(view))
    return;
  // The editor's interval goes back to centre and variation; ForceRedraw repaints the track with
  // them.
  auto const [center, variation] = scale_widget_->GetCenterRadiusAndVariance();
  view->SetColormapScales(center, variation);
  frame_->ForceRedraw();
}

void MfcImageScaleDialog::OnAccept()
{
  // OK applies first, then closes.
  OnApply();
  accept();
}
