/*
 * Edits a scale record's value interval through two number fields and offers buttons that refit it
 * to the data. Each keystroke rechecks both fields. The interval in parameters_ changes only while
 * both fields hold distinct numbers, and every acceptance or rejection is reported through
 * InputChange(bool). The fit buttons call pure virtual slots. ImageScaleWidget implements them by
 * asking its image view for percentiles, merging the outer two into an interval, passing that
 * through the default-scale rule and rewriting the fields.
 */
#include "viewconfig/ImageScaleWidget.h"

#include "display/column/CombinedDataViewWidget.h"
#include "display/views/BaseDataView.h"
#include "display/views/ImageDataView.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/NumberValidator.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The backgrounds of accepted and rejected input; built on use, since the
// colours are globals of another library.
QString StyleSheet(QColor const& colour)
{
  // QColor::name() gives the #RRGGBB form, so any alpha in the colour is left out of the
  // background.
  return QStringLiteral("QLineEdit { background: %1;}").arg(colour.name());
}
QString const NEUTRAL_INPUT_STYLE_SHEET = QStringLiteral("QLineEdit { background: ;}");

}  // namespace

BaseImageScaleWidget::BaseImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame,
                                           ScaleItemParameters const& parameters)
  : QWidget(parent), frame_(frame), parameters_(parameters)
{
  // The widgets must exist before UpdateLineEdits runs, because it writes into both edits and the
  // unit label.
  InitializeWidgets();
  UpdateLineEdits();
}

void BaseImageScaleWidget::InitializeWidgets()
{
  auto* layout = new QVBoxLayout(this);

  auto* intervalBox = new QGroupBox(QStringLiteral("Scale Interval"), this);
  auto* intervalRow = new QHBoxLayout(intervalBox);
  left_ = new QLineEdit(intervalBox);
  right_ = new QLineEdit(intervalBox);
  unit_label_ = new QLabel(intervalBox);
  intervalRow->addWidget(new QLabel(QStringLiteral("Left"), intervalBox));
  intervalRow->addWidget(left_);
  intervalRow->addWidget(new QLabel(QStringLiteral("Right"), intervalBox));
  intervalRow->addWidget(right_);
  intervalRow->addWidget(unit_label_);
  layout->addWidget(intervalBox);

  // This panel owns one validator that serves both edits; the hasAcceptableInput checks in
  // OnLineEditEdited depend on it.
  auto* validator = new NumberValidator(this);
  left_->setValidator(validator);
  right_->setValidator(validator);
  // textEdited fires only for user typing, not for setText, so refilling the fields in
  // UpdateLineEdits never reaches the validation slot.
  connect(left_, &QLineEdit::textEdited, this, &BaseImageScaleWidget::OnLineEditEdited);
  connect(right_, &QLineEdit::textEdited, this, &BaseImageScaleWidget::OnLineEditEdited);

  auto* fitBox = new QGroupBox(QStringLiteral("Fit scale to:"), this);
  auto* fitRow = new QHBoxLayout(fitBox);
  auto* entire = new QPushButton(QStringLiteral("Entire Interval"), fitBox);
  auto* visible = new QPushButton(QStringLiteral("Visible Interval"), fitBox);
  fitRow->addWidget(entire);
  fitRow->addWidget(visible);
  layout->addWidget(fitBox);
  connect(entire, &QPushButton::clicked, this, &BaseImageScaleWidget::OnFitEntireInterval);
  connect(visible, &QPushButton::clicked, this, &BaseImageScaleWidget::OnFitVisibleInterval);
}

ScaleItemParameters BaseImageScaleWidget::GetScaleItemParameters() const
{
  return parameters_;
}

std::pair<double, double> BaseImageScaleWidget::GetCenterRadiusAndVariance() const
{
  // The second value is the distance from the centre down to min, which is the half-width when the
  // centre is the midpoint.
  double const center = parameters_.scale.Center();
  return {center, center - parameters_.scale.min};
}

void BaseImageScaleWidget::UpdateLineEdits()
{
  Corevantis::ShowSinglePrecisionNumber(left_, parameters_.scale.min);
  Corevantis::ShowSinglePrecisionNumber(right_, parameters_.scale.max);
  unit_label_->setText(parameters_.header_row.unit);
  // A programmatic refill clears any accepted or rejected colour left by an earlier edit.
  left_->setStyleSheet(NEUTRAL_INPUT_STYLE_SHEET);
  right_->setStyleSheet(NEUTRAL_INPUT_STYLE_SHEET);
}

void BaseImageScaleWidget::UpdateScaleIntervalFromLineEdits()
{
  // A typed bound has float precision; the other, shown and not edited, stays
  // as it was.
  parameters_.scale = Interval(Corevantis::NumberFieldValue(left_, nullptr, true),
                               Corevantis::NumberFieldValue(right_, nullptr, true));
}

void BaseImageScaleWidget::OnLineEditEdited(QString const&)
{
  // Only the edit that sent the signal is recoloured; called directly, with no sender, the slot
  // does nothing.
  auto* edit = qobject_cast<QLineEdit*>(sender());
  if (edit == nullptr)
    return;
  // Both edits must hold numbers: an empty edit would otherwise count as 0.
  bool const acceptable = left_->hasAcceptableInput() && right_->hasAcceptableInput();
  // Equal bounds are rejected too. Left 5 and right 5 turn the edit red and leave the interval at
  // its last accepted value.
  if (acceptable && Corevantis::NumberFieldValue(left_, nullptr, true) !=
                      Corevantis::NumberFieldValue(right_, nullptr, true)) {
    edit->setStyleSheet(StyleSheet(Corevantis::VALID_INPUT_COLOR));
    UpdateScaleIntervalFromLineEdits();
    emit InputChange(true);
  } else {
    edit->setStyleSheet(StyleSheet(Corevantis::INVALID_INPUT_COLOR));
    emit InputChange(false);
  }
}

void BaseImageScaleWidget::SetIntervalToMinMax(std::vector<Interval> const& intervals)
{
  // The loop widens all to the smallest min and the largest max over the inputs before the
  // default-scale rule is applied.
  Interval all;
  for (Interval const& interval : intervals) {
    all.min = std::min(all.min, interval.min);
    all.max = std::max(all.max, interval.max);
  }
  parameters_.scale = BaseDataView::CalculateDefaultHorizontalScale(all);
  UpdateLineEdits();
  // A fitted interval is always reported as valid, even though nothing was typed.
  emit InputChange(true);
}

ImageScaleWidget::ImageScaleWidget(QWidget* parent, CombinedDataViewWidget* frame,
                                   ScaleItemParameters const& parameters)
  : BaseImageScaleWidget(parent, frame, parameters)
{
}

void ImageScaleWidget::Fit(bool allData)
{
  // Fitting needs an image view; any other base view leaves the interval unchanged.
  auto const* view = qobject_cast<ImageDataView const*>(frame_->GetBaseViewWidget());
  if (view == nullptr)
    return;
  // This asks for the 2 %, 50 % and 98 % values over all the data or only the visible part; only
  // the outer two are used.
  auto const percentiles = view->GetPercentiles(0.02f, 0.5f, 0.98f, allData);
  // If there is no result or either outer bound is not finite, the interval is left as it is.
  if (!percentiles || !std::isfinite(std::get<0>(*percentiles)) || !std::isfinite(std::get<2>(*percentiles)))
    return;
  // For example, percentiles 3 and 97 form the interval [3, 97], which SetIntervalToMinMax then
  // passes through the default scale.
  SetIntervalToMinMax({Interval(std::get<0>(*percentiles), std::get<2>(*percentiles))});
}

void ImageScaleWidget::OnFitEntireInterval()
{
  Fit(true);
}

void ImageScaleWidget::OnFitVisibleInterval()
{
  Fit(false);
}
