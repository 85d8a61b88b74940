/*
 * Shows quick-look results for one survey: the zone-average internal diameter from the caliper,
 * the apparent velocity from the latest intercept pair, and from these the Reynolds number and the
 * flow rate. Zone changes and new intercept pairs both lead to RecalculateInterpretation, which
 * runs only with caliper data and a finite diameter. Otherwise the dependent result fields are
 * cleared or left as they were. The VPCF field starts from the stored parameters and is written
 * back only by the store button.
 */
#include "interpretation/InterpretationWidget.h"

#include "ui_InterpretationWidget.h"

#include "browser/DataFacade.h"
#include "interpretation/ChannelFinders.h"
#include "interpretation/InterpretationParameters.h"
#include "interpretation/SpinnerFit.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"

#include <cmath>
#include <utility>

namespace
{
// A result in the settings format; "N/A" when no fit or diameter gave one.
QString DisplayText(float value)
{
  return interpretation::ResultText(value, SettingsSingleton::Instance()->GetLocale(), 6);
}
} // namespace

InterpretationWidget::InterpretationWidget(DataFacade& frame, int surveyKey, QList<Zone> zones, QWidget* parent)
    : QWidget(parent), zones_(std::move(zones)), frame_(frame), surveyKey_(surveyKey)
{
  // The caliper first: a caliper search that fails leaves nothing behind.
  caliper_ = std::make_shared<CaliperData>(frame_, surveyKey_);
  // ui_ is a raw pointer owned by this widget and deleted in the destructor.
  ui_ = new Ui_InterpretationWidget;
  ui_->setupUi(this);
  // Remembered so that OnSeparatorChanged can read the typed fields in the format they were
  // written in, after the settings format has changed.
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
  for (QLineEdit* edit : {ui_->vpcf_le, ui_->threshold_le})
    Corevantis::SetUpNumberField(edit);
  if (!caliper_->CaliperDataExist())
    ui_->internal_diameter_le->setText(tr("Data not available"));
  // Shown at three decimals; the stored value stays behind the text until it
  // is edited.
  float const vpcf = frame_.GetInterpretationParameters(surveyKey_).GetVpcf();
  Corevantis::ShowNumber(ui_->vpcf_le, Corevantis::FloatTypeToString(vpcf, 3, false), static_cast<double>(vpcf));
  connect(ui_->pushButton, &QPushButton::clicked, this, &InterpretationWidget::StoreVpcf);
  // Starts on zone 0. With caliper data but an empty zone list, this shows the diameter as
  // unavailable.
  OnSelectedZoneChanged(0);
}

InterpretationWidget::~InterpretationWidget()
{
  delete ui_;
}

QString InterpretationWidget::GetCaliperMnem() const
{
  return caliper_->GetMnem();
}

float InterpretationWidget::CalculateReynoldsNumber(float velocity, float density, float diameter, float viscosity)
{
  return interpretation::CalculateReynoldsNumber(velocity, density, diameter, viscosity);
}

void InterpretationWidget::ShowDiameterUnavailable()
{
  // NaN marks the diameter as missing. OnNewInterceptPair checks for this with isfinite and then
  // skips recalculation.
  internalDiameter_ = std::nanf("");
  ui_->internal_diameter_le->setText(tr("Data not available"));
  ui_->reynolds_number_le->clear();
  ui_->flow_rate_le->clear();
}

void InterpretationWidget::OnSelectedZoneChanged(int zone)
{
  selectedZone_ = zone;
  // Without caliper data, the field keeps the "Data not available" text set in the constructor and
  // no results are computed. The zone index is still kept for a later reformat.
  if (!caliper_->CaliperDataExist())
    return;
  if (zone < 0 || zone >= zones_.size())
  {
    ShowDiameterUnavailable();
    return;
  }
  internalDiameter_ = caliper_->CalculateAverageCaliperValue(zones_[zone].depth);
  // A zone the caliper cannot average over yields a non-finite value, which is treated the same as
  // an out-of-range zone.
  if (!std::isfinite(internalDiameter_))
  {
    ShowDiameterUnavailable();
    return;
  }
  ui_->internal_diameter_le->setText(DisplayText(internalDiameter_));
  RecalculateInterpretation();
}

void InterpretationWidget::OnNewInterceptPair(float positive, float negative)
{
  apparentVelocity_ = interpretation::ApparentVelocity(positive, negative);
  ui_->apparent_velocity_le->setText(DisplayText(apparentVelocity_));
  if (caliper_->CaliperDataExist() && std::isfinite(internalDiameter_))
    RecalculateInterpretation();
}

void InterpretationWidget::RecalculateInterpretation()
{
  ui_->reynolds_number_le->setText(DisplayText(interpretation::ReynoldsNumber(apparentVelocity_, internalDiameter_)));
  bool vpcfOk = false;
  bool thresholdOk = false;
  auto const vpcf = static_cast<float>(Corevantis::NumberFieldValue(ui_->vpcf_le, &vpcfOk, true));
  float const threshold = Corevantis::StringToFloatType(ui_->threshold_le->text(), &thresholdOk);
  // No flow rate from a refused input (its field is shown as refused).
  if (!vpcfOk || !thresholdOk)
  {
    ui_->flow_rate_le->clear();
    return;
  }
  ui_->flow_rate_le->setText(
    DisplayText(interpretation::QuickLookFlowRate(apparentVelocity_, threshold, vpcf, internalDiameter_)));
}

void InterpretationWidget::OnSeparatorChanged()
{
  // The typed inputs keep their numbers; the results are written again.
  for (QLineEdit* edit : {ui_->vpcf_le, ui_->threshold_le})
    Corevantis::ReformatNumberField(edit, numberLocale_);
  // Updated only after reformatting, because the fields' current texts are in the old format.
  numberLocale_ = SettingsSingleton::Instance()->GetLocale();
  // Apparent velocity is rewritten only when one is shown; before the first intercept pair, the
  // field stays empty.
  if (!ui_->apparent_velocity_le->text().isEmpty())
    ui_->apparent_velocity_le->setText(DisplayText(apparentVelocity_));
  // Recomputes the diameter, Reynolds number and flow rate so that they appear in the new format.
  OnSelectedZoneChanged(selectedZone_);
}

void InterpretationWidget::StoreVpcf()
{
  bool ok = false;
  auto const vpcf = static_cast<float>(Corevantis::NumberFieldValue(ui_->vpcf_le, &ok, true));
  if (!ok)
    return;  // the stored value stays; the field shows that its text was refused
  InterpretationParameters parameters = frame_.GetInterpretationParameters(surveyKey_);
  parameters.SetVpcf(vpcf);
  frame_.SetInterpretationParameters(surveyKey_, parameters);
}
