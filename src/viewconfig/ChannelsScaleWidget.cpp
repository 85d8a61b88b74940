#include "viewconfig/ChannelsScaleWidget.h"

#include "display/column/CombinedDataViewWidget.h"
#include "display/views/ScaleItemParameters.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include "ui_ChannelsScaleWidget.h"

#include <QDoubleValidator>

ChannelsScaleWidget::ChannelsScaleWidget(QWidget* parent, CombinedDataViewWidget* view)
  : QWidget(parent), ui_(new Ui_ChannelsScaleWidget), view_(view)
{
  ui_->setupUi(this);
  for (std::shared_ptr<ScaleItemParameters> const& record : view_->GetScales()) {
    if (record)
      records_.push_back(std::make_shared<ScaleItemParameters>(*record));
  }
  for (std::shared_ptr<ScaleItemParameters> const& record : records_)
    ui_->curves_cb->addItem(record->header_row.mnemonic);
  shown_index_ = ui_->curves_cb->currentIndex();
  if (shown_index_ >= 0)
    UpdateLineEdits(shown_index_);

  connect(ui_->curves_cb, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &ChannelsScaleWidget::CurvesCBChanged);
  connect(ui_->min_le, &QLineEdit::textEdited, this, &ChannelsScaleWidget::OnMinIntervalChanged);
  connect(ui_->max_le, &QLineEdit::textEdited, this, &ChannelsScaleWidget::OnMaxIntervalChanged);

  auto* validator = new QDoubleValidator(this);
  validator->setLocale(SettingsSingleton::Instance()->GetLocale());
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
  if (index < 0 || static_cast<std::size_t>(index) >= records_.size() || !BothAcceptable())
    return;
  float const left = Corevantis::StringToFloatType(ui_->min_le->text(), nullptr);
  float const right = Corevantis::StringToFloatType(ui_->max_le->text(), nullptr);
  records_[static_cast<std::size_t>(index)]->scale = Interval(left, right);
}

std::vector<std::shared_ptr<ScaleItemParameters>> ChannelsScaleWidget::GetScaleVector()
{
  UpdateScaleVector(ui_->curves_cb->currentIndex());
  return records_;
}

void ChannelsScaleWidget::UpdateLineEdits(int cb_index)
{
  ScaleItemParameters const& record = *records_.at(static_cast<std::size_t>(cb_index));
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  ui_->min_le->setText(locale.toString(record.scale.min, 'g', 6));
  ui_->max_le->setText(locale.toString(record.scale.max, 'g', 6));
  ui_->label_unit->setText(record.header_row.unit);
}

void ChannelsScaleWidget::CurvesCBChanged(int index)
{
  if (shown_index_ >= 0)
    UpdateScaleVector(shown_index_);
  if (index >= 0 && static_cast<std::size_t>(index) < records_.size()) {
    UpdateLineEdits(index);
    shown_index_ = index;
  }
}

void ChannelsScaleWidget::Validate()
{
  // Equal left and right values give a scale without width.
  bool const valid = BothAcceptable() && Corevantis::StringToFloatType(ui_->min_le->text(), nullptr) !=
                                           Corevantis::StringToFloatType(ui_->max_le->text(), nullptr);
  ui_->curves_cb->setEnabled(valid);
  emit InputChange(valid);
}

void ChannelsScaleWidget::OnMinIntervalChanged(QString const&)
{
  Validate();
}

void ChannelsScaleWidget::OnMaxIntervalChanged(QString const&)
{
  Validate();
}
