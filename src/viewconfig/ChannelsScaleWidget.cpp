/*
 * Edits copies of a view's curve scales one curve at a time. The combo box lists the curves, and
 * the two line edits show the minimum and maximum of the shown record; on switching curves, the
 * typed values are written back to the old record before the new one is shown. Each edit is
 * validated: the field is coloured, the combo box is locked while input is invalid, and
 * InputChange tells the owner. Buttons fit the shown record to data ranges from the view, or copy
 * the typed range to all records or to those of the same unit. GetScaleVector commits the shown
 * edits and returns the records.
 */
#include "viewconfig/ChannelsScaleWidget.h"

#include "display/column/CombinedDataViewWidget.h"
#include "display/views/BaseDataView.h"
#include "display/views/ScaleItemParameters.h"
#include "model/core/Corevantis.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"

#include "ui_ChannelsScaleWidget.h"

#include <QPushButton>

namespace {

// The backgrounds of accepted and rejected input; built on use, since the
// colours are globals of another library.
QString StyleSheet(QColor const& colour)
{
  // The colour is written by name into a line-edit background rule.
  return QStringLiteral("QLineEdit { background: %1;}").arg(colour.name());
}
QString const DEFAULT_INPUT_STYLE_SHEET = QStringLiteral("QLineEdit { background: ;}");

}  // namespace

ChannelsScaleWidget::ChannelsScaleWidget(QWidget* parent, CombinedDataViewWidget* view)
  : QWidget(parent), ui_(new Ui_ChannelsScaleWidget), view_(view)
{
  ui_->setupUi(this);
  // Each non-null scale is copied, so edits reach the view only when the records are handed back;
  // null entries are skipped.
  for (std::shared_ptr<ScaleItemParameters> const& record : view_->GetScales()) {
    if (record)
      records_.push_back(std::make_shared<ScaleItemParameters>(*record));
  }
  for (std::shared_ptr<ScaleItemParameters> const& record : records_)
    ui_->curves_cb->addItem(record->header_row.mnemonic);
  // With no curves the index is -1, and the fields stay empty.
  shown_index_ = ui_->curves_cb->currentIndex();
  if (shown_index_ >= 0)
    UpdateLineEdits(shown_index_);

  // Connected after the combo box is filled, so adding the first item does not run CurvesCBChanged
  // during setup.
  connect(ui_->curves_cb, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &ChannelsScaleWidget::CurvesCBChanged);
  // textEdited fires only on user edits, not on setText, so showing a record does not trigger
  // validation.
  connect(ui_->min_le, &QLineEdit::textEdited, this, &ChannelsScaleWidget::OnMinIntervalChanged);
  connect(ui_->max_le, &QLineEdit::textEdited, this, &ChannelsScaleWidget::OnMaxIntervalChanged);
  connect(ui_->pb_entire_interval, &QPushButton::clicked, this, &ChannelsScaleWidget::OnEntireInterval);
  connect(ui_->pb_visible_interval, &QPushButton::clicked, this, &ChannelsScaleWidget::OnVisibleInterval);
  connect(ui_->pb_apply_to_all_curves, &QPushButton::clicked, this, &ChannelsScaleWidget::OnApplyToAllCurves);
  connect(ui_->pb_apply_to_similar_curves, &QPushButton::clicked, this,
          &ChannelsScaleWidget::OnApplyToSimilarCurves);

  // One validator serves both fields and is owned by this widget.
  auto* validator = new NumberValidator(this);
  ui_->min_le->setValidator(validator);
  ui_->max_le->setValidator(validator);
}

ChannelsScaleWidget::~ChannelsScaleWidget()
{
  delete ui_;
}

bool ChannelsScaleWidget::BothAcceptable() const
{
  return ui_->min_le->hasAcceptableInput() && ui_->max_le->hasAcceptableInput();
}

void ChannelsScaleWidget::UpdateScaleVector(int index)
{
  // Equal values would give the curve a scale without width.
  if (index < 0 || static_cast<std::size_t>(index) >= records_.size() || !InputIsValid())
    return;
  // A value whose text is still the one shown keeps its full precision: six
  // digits would move it, and OK without an edit would change the scale.
  Interval& scale = records_[static_cast<std::size_t>(index)]->scale;
  // The same locale and format as UpdateLineEdits, so unedited text compares equal: 0.1234567
  // shows as 0.123457 and keeps its full value.
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  if (ui_->min_le->text() != locale.toString(scale.min, 'g', 6))
    scale.min = Corevantis::StringToFloatType(ui_->min_le->text(), nullptr);
  if (ui_->max_le->text() != locale.toString(scale.max, 'g', 6))
    scale.max = Corevantis::StringToFloatType(ui_->max_le->text(), nullptr);
}

std::vector<std::shared_ptr<ScaleItemParameters>> ChannelsScaleWidget::GetScaleVector()
{
  // Commits the shown record's typed values, so Apply works without switching curves. The returned
  // pointers are shared with this widget.
  UpdateScaleVector(ui_->curves_cb->currentIndex());
  return records_;
}

void ChannelsScaleWidget::UpdateLineEdits(int cb_index)
{
  // at() throws on a bad index; the callers check the index first.
  ScaleItemParameters const& record = *records_.at(static_cast<std::size_t>(cb_index));
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  ui_->min_le->setText(locale.toString(record.scale.min, 'g', 6));
  ui_->max_le->setText(locale.toString(record.scale.max, 'g', 6));
  ui_->label_unit->setText(record.header_row.unit);
  // Clears any validation colour left from the previous record.
  ui_->min_le->setStyleSheet(DEFAULT_INPUT_STYLE_SHEET);
  ui_->max_le->setStyleSheet(DEFAULT_INPUT_STYLE_SHEET);
}

void ChannelsScaleWidget::CurvesCBChanged(int index)
{
  // The old record is saved before the new one is shown; invalid text is not saved.
  if (shown_index_ >= 0)
    UpdateScaleVector(shown_index_);
  // A -1 index, as when the combo box empties, leaves the shown index unchanged.
  if (index >= 0 && static_cast<std::size_t>(index) < records_.size()) {
    UpdateLineEdits(index);
    shown_index_ = index;
  }
}

bool ChannelsScaleWidget::InputIsValid() const
{
  // Equal left and right values give a scale without width.
  return BothAcceptable() && Corevantis::StringToFloatType(ui_->min_le->text(), nullptr) !=
                               Corevantis::StringToFloatType(ui_->max_le->text(), nullptr);
}

void ChannelsScaleWidget::Validate(QLineEdit* edited)
{
  bool const valid = InputIsValid();
  edited->setStyleSheet(StyleSheet(valid ? Corevantis::VALID_INPUT_COLOR : Corevantis::INVALID_INPUT_COLOR));
  // Locking the combo box keeps the user on the record until its text is valid; the signal lets
  // the dialog disable OK and Apply.
  ui_->curves_cb->setEnabled(valid);
  emit InputChange(valid);
}

void ChannelsScaleWidget::OnMinIntervalChanged(QString const&)
{
  Validate(ui_->min_le);
}

void ChannelsScaleWidget::OnMaxIntervalChanged(QString const&)
{
  Validate(ui_->max_le);
}

void ChannelsScaleWidget::ApplyToRecords(bool similarOnly)
{
  // Without a shown record there is no unit to compare and nothing was typed
  // for any record; invalid input would give every curve an empty field's 0 or
  // a scale without width.
  if (shown_index_ < 0 || static_cast<std::size_t>(shown_index_) >= records_.size() || !InputIsValid())
    return;
  float const left = Corevantis::StringToFloatType(ui_->min_le->text(), nullptr);
  float const right = Corevantis::StringToFloatType(ui_->max_le->text(), nullptr);
  // Units compare case-insensitively, so "M" matches "m".
  QString const unit = records_[static_cast<std::size_t>(shown_index_)]->header_row.unit.toLower();
  for (std::shared_ptr<ScaleItemParameters> const& record : records_) {
    if (!similarOnly || record->header_row.unit.toLower() == unit)
      record->scale = Interval(left, right);
  }
}

void ChannelsScaleWidget::OnApplyToAllCurves()
{
  ApplyToRecords(false);
}

void ChannelsScaleWidget::OnApplyToSimilarCurves()
{
  ApplyToRecords(true);
}

void ChannelsScaleWidget::FitShownRecord(std::vector<Interval> const& ranges)
{
  // The ranges are indexed like the records, by combo box position.
  int const index = ui_->curves_cb->currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= records_.size() ||
      static_cast<std::size_t>(index) >= ranges.size())
    return;
  // Replaces the record's scale and refreshes the fields, dropping unsaved typing for this record.
  records_[static_cast<std::size_t>(index)]->scale =
    BaseDataView::CalculateDefaultHorizontalScale(ranges[static_cast<std::size_t>(index)]);
  UpdateLineEdits(index);
}

void ChannelsScaleWidget::OnEntireInterval()
{
  FitShownRecord(view_->GetMinMaxInInterval(Depth(-1), Depth(-1)));
}

void ChannelsScaleWidget::OnVisibleInterval()
{
  // Fits the shown curve to the ranges the view reports for its visible interval.
  FitShownRecord(view_->GetMinMaxInVisibleInterval());
}
