/*
 * Builds the spinner calibration dialog: it fills the spinner and line-speed combo boxes from the
 * survey's first depth pass, then creates the quick-look panel, the cross-plot and the zone strip
 * and wires them together. The zone scroll bar is the hub: its value goes to the quick look, the
 * plot and the strip, and the strip's own selection signal sets it, so a click on the strip or a
 * wheel turn moves all three. The plot publishes slopes and intercepts by signal; the dialog keeps
 * the latest of each and enables the matching store button only while it is finite. Each store
 * slot reads the survey's parameters, changes one value and writes them back.
 */
#include "interpretation/SpinnerCalibrationDialog.h"

#include "ui_SpinnerCalibrationDialog.h"

#include "browser/DataFacade.h"
#include "interpretation/ChannelFinders.h"
#include "interpretation/ChannelUnits.h"
#include "interpretation/InterpretationParameters.h"
#include "interpretation/InterpretationWidget.h"
#include "interpretation/InterpretationZoneSelector.h"
#include "interpretation/SpinnerCalibrationWidget.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/SettingsSingleton.h"

#include <QWheelEvent>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace
{
// A slope or intercept with its unit; "N/A" for one that no fit gave.
QString ValueText(float value, int decimals, QString const& unit)
{
  // Any non-finite value, NaN or infinity, shows as "N/A" without its unit; the update slots pass
  // NaN with an empty unit for a missing fit.
  if (!std::isfinite(value))
    return "N/A";
  return Corevantis::FloatTypeToString(value, decimals, false) + " " + unit;
}

QString InterceptText(float intercept, QString const& unit)
{
  // An intercept is shown with one decimal, in red rich text.
  return "<P><b><i><FONT COLOR='#ff0000' FONT SIZE = 3>" + ValueText(intercept, 1, unit) + "</i></b></P></br>";
}
} // namespace

SpinnerCalibrationDialog::SpinnerCalibrationDialog(DataFacade& frame, int surveyKey, QList<Zone> zones)
    : QDialog(nullptr), ui_(new Ui_SpinnerCalibrationDialog), frame_(frame), surveyKey_(surveyKey)
{
  // Must run first: every `ui_` member used below is created here.
  ui_->setupUi(this);
  Corevantis::SetWindowSize(this, 0.4f, 0.4f);
  // Nothing is known to store before the plot publishes finite values.
  for (QPushButton* button : {ui_->store_slope_pos_pb, ui_->store_slope_neg_pb, ui_->store_threshold_pos_pb,
                              ui_->store_threshold_neg_pb})
    button->setEnabled(false);
  connect(ui_->store_slope_pos_pb, &QPushButton::clicked, this, &SpinnerCalibrationDialog::StoreSlopePos);
  connect(ui_->store_slope_neg_pb, &QPushButton::clicked, this, &SpinnerCalibrationDialog::StoreSlopeNeg);
  connect(ui_->store_threshold_pos_pb, &QPushButton::clicked, this, &SpinnerCalibrationDialog::StoreThresholdPos);
  connect(ui_->store_threshold_neg_pb, &QPushButton::clicked, this, &SpinnerCalibrationDialog::StoreThresholdNeg);
  // The channel lookups below throw when nothing usable is found. A constructor that throws never
  // runs its own destructor, so the catch block frees `ui_` and rethrows; child widgets already
  // parented to `this` are removed by the QDialog base as it is destroyed.
  try
  {
    // Both channel lists must be filled before the plot is built, because the plot takes its
    // spinner mnemonic, line-speed mnemonic and unit from the combo boxes' current entries.
    AddSpinnerChannels();
    AddLineSpeedChannels();
    quickLook_ = new InterpretationWidget(frame_, surveyKey_, zones, this);
    ui_->calibration_results_vertical_layout->addWidget(quickLook_);
    ui_->caliper_mnem_label->setText(quickLook_->GetCaliperMnem());
    connect(ui_->zone_selector_scroll_bar, &QScrollBar::valueChanged, quickLook_,
            &InterpretationWidget::OnSelectedZoneChanged);
    // The quick look is passed in so the plot's intercept pair can reach it.
    SetupSpinnerCalibrationWidget(quickLook_, zones);
    // The strip comes last, so the scroll bar's other listeners are already connected by the time
    // the strip starts driving it.
    SetupZoneSelector();
  }
  catch (...)
  {
    delete ui_;
    ui_ = nullptr;
    throw;
  }
}

SpinnerCalibrationDialog::~SpinnerCalibrationDialog()
{
  delete ui_;
}

void SpinnerCalibrationDialog::AddSpinnerChannels()
{
  // Only the first depth pass is searched; its channels are listed by index.
  QList<QString> const hashes = frame_.GetDepthLogIdentifierHashes(surveyKey_);
  if (hashes.isEmpty())
    throw std::invalid_argument(("No log-data in survey: " + frame_.GetSurveyName(surveyKey_)).toStdString());
  LogPassIdentifier const pass(surveyKey_, hashes.front());
  std::vector<interpretation::ChannelEntry> entries;
  int const count = static_cast<int>(frame_.GetDataChannelNames(pass).size());
  // A channel whose weak pointer has expired is skipped.
  for (int i = 0; i < count; ++i)
    if (auto channel = frame_.GetDepthDataChannel(DataChannelIdentifier(pass, i)).lock())
      entries.push_back({channel->GetCurveInfo().mnemonic, channel->GetCurveInfo().unit});
  // `MatchChannels` returns positions into `entries` for the spinner mnemonics; a match is kept
  // only if its unit is one of the spinner units, compared case-insensitively.
  for (std::size_t position : interpretation::MatchChannels(entries, interpretation::SPINNER_MNEMS))
    if (interpretation::SPINNER_UNITS.contains(entries[position].unit, Qt::CaseInsensitive))
      ui_->spinner_mnem_combobox->addItem(entries[position].mnemonic);
  if (ui_->spinner_mnem_combobox->count() == 0)
    throw std::invalid_argument("No suitable spinner channels to be used for spinner calibration");
  // With a single choice the combo box is disabled, as there is nothing to switch to.
  if (ui_->spinner_mnem_combobox->count() == 1)
    ui_->spinner_mnem_combobox->setEnabled(false);
}

void SpinnerCalibrationDialog::AddLineSpeedChannels()
{
  lineSpeedData_ = std::make_shared<LineSpeedData>(frame_, surveyKey_);
  for (std::size_t i = 0; i < lineSpeedData_->GetLineSpeedCount(); ++i)
  {
    auto const& [mnemonic, unitIndex] = lineSpeedData_->GetLineSpeedPair(i);
    // A channel whose unit has no factor to ft/min cannot be plotted.
    if (unitIndex < 0 || unitIndex >= interpretation::LINESPEED_UNITS.size())
      continue;
    // The unit index rides along as the item's user data, so later lookups into `LINESPEED_UNITS`
    // only ever see indexes that passed the range check above.
    ui_->linespeed_cb->addItem(mnemonic, unitIndex);
  }
  if (ui_->linespeed_cb->count() == 0)
    throw std::invalid_argument("No suitable line-speed channels to be used for spinner calibration");
  if (ui_->linespeed_cb->count() == 1)
    ui_->linespeed_cb->setEnabled(false);
}

void SpinnerCalibrationDialog::SetupSpinnerCalibrationWidget(InterpretationWidget* panel, QList<Zone> const& zones)
{
  // The current item's user data is its unit index, which selects the unit text handed to the
  // plot.
  QString const unit = interpretation::LINESPEED_UNITS.at(ui_->linespeed_cb->currentData(Qt::UserRole).toInt());
  calibrationWidget_ = new SpinnerCalibrationWidget(frame_, surveyKey_, zones, ui_->spinner_mnem_combobox->currentText(),
                                                    ui_->linespeed_cb->currentText(), unit, this);
  ui_->calibration_widget_layout->addWidget(calibrationWidget_);

  connect(ui_->zone_selector_scroll_bar, &QScrollBar::valueChanged, calibrationWidget_, [this](int zone) {
    // A negative value would wrap to a huge `std::size_t`, so it is dropped.
    if (zone >= 0)
      calibrationWidget_->ChangeSelectedZone(static_cast<std::size_t>(zone));
  });
  // Slopes and intercepts go through the dialog's slots, so it can keep them for storing; the
  // delta and R² texts go straight to their labels.
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateSlopeNeg_Signal, this,
          &SpinnerCalibrationDialog::UpdateSlopeNeg);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateSlopePos_Signal, this,
          &SpinnerCalibrationDialog::UpdateSlopePos);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateIntNeg_Signal, this,
          &SpinnerCalibrationDialog::UpdateIntNeg);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateIntPos_Signal, this,
          &SpinnerCalibrationDialog::UpdateIntPos);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateDeltaInt_Signal, ui_->label_delta_int,
          &QLabel::setText);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateR2Neg_Signal, ui_->r2_neg_label, &QLabel::setText);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::UpdateR2Pos_Signal, ui_->r2_pos_label, &QLabel::setText);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::MouseMove_Signal, this, &SpinnerCalibrationDialog::MouseMove);
  connect(calibrationWidget_, &SpinnerCalibrationWidget::NewInterceptPair_Signal, panel,
          &InterpretationWidget::OnNewInterceptPair);
  connect(ui_->spinner_mnem_combobox, &QComboBox::currentTextChanged, calibrationWidget_,
          &SpinnerCalibrationWidget::ChangeSpinnerMnem);
  // A line-speed channel brings its own unit and factor.
  connect(ui_->linespeed_cb, &QComboBox::currentIndexChanged, calibrationWidget_, [this](int index) {
    // Index -1 means the combo box has no current item.
    if (index < 0)
      return;
    int const unitIndex = ui_->linespeed_cb->itemData(index, Qt::UserRole).toInt();
    calibrationWidget_->ChangeLineSpeedChannel(ui_->linespeed_cb->itemText(index),
                                               interpretation::LINESPEED_UNITS.at(unitIndex));
  });
}

void SpinnerCalibrationDialog::SetupZoneSelector()
{
  zoneSelector_ = new InterpretationZoneSelector(frame_, surveyKey_, this);
  ui_->interpretation_zone_selector_layout->addWidget(zoneSelector_);
  // Range is 0 to zone count - 1, floored at 0: 3 zones give 0..2, no zones give 0..0. The count
  // comes from the survey's zones, not from the `zones` list passed to the constructor.
  ui_->zone_selector_scroll_bar->setRange(
    0, std::max<int>(0, static_cast<int>(frame_.GetInterpretationZones(surveyKey_).size()) - 1));
  connect(ui_->zone_selector_scroll_bar, &QScrollBar::valueChanged, zoneSelector_,
          &InterpretationZoneSelector::ChangeZone);
  connect(zoneSelector_, &InterpretationZoneSelector::IntervalChanged_Signal, ui_->interval_label, &QLabel::setText);
  connect(zoneSelector_, &InterpretationZoneSelector::ZoneChanged_Signal, ui_->zone_number_label, &QLabel::setText);
  // A click on the strip sets the scroll bar; QScrollBar emits valueChanged only when the value
  // actually changes, and that signal then reaches the plot, the quick look and the strip.
  connect(zoneSelector_, &InterpretationZoneSelector::ZoneSelectionChanged_Signal, ui_->zone_selector_scroll_bar,
          &QScrollBar::setValue);
  // The scroll bar's value has not changed yet, so the zone and interval labels are filled here
  // explicitly.
  zoneSelector_->UpdateZoneLabels();
}

void SpinnerCalibrationDialog::UpdateSlopePos(float slope, QString unit)
{
  // The value is kept even when NaN, so the store slot and the button agree on what the plot last
  // published.
  slopePos_ = slope;
  ui_->label_slope_pos->setText(ValueText(slope, 5, unit));
  ui_->store_slope_pos_pb->setEnabled(std::isfinite(slope));
}

void SpinnerCalibrationDialog::UpdateSlopeNeg(float slope, QString unit)
{
  slopeNeg_ = slope;
  ui_->label_slope_neg->setText(ValueText(slope, 5, unit));
  ui_->store_slope_neg_pb->setEnabled(std::isfinite(slope));
}

void SpinnerCalibrationDialog::UpdateIntPos(float intercept, QString unit)
{
  thresholdPos_ = intercept;
  ui_->label_int_pos->setText(InterceptText(intercept, unit));
  ui_->store_threshold_pos_pb->setEnabled(std::isfinite(intercept));
}

void SpinnerCalibrationDialog::UpdateIntNeg(float intercept, QString unit)
{
  thresholdNeg_ = intercept;
  ui_->label_int_neg->setText(InterceptText(intercept, unit));
  ui_->store_threshold_neg_pb->setEnabled(std::isfinite(intercept));
}

void SpinnerCalibrationDialog::MouseMove(QPointF cursor_vals)
{
  // Kept so a number-format change can redraw the cursor text without waiting for another move.
  lastCursor_ = cursor_vals;
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  // The units are fixed text; 'g' with precision 3 keeps three significant digits, e.g. 123.4
  // shows as 123.
  ui_->cursor_values_label->setText("X:= " + locale.toString(cursor_vals.x(), 'g', 3) + "ft/min    " +
                                    "Y:= " + locale.toString(cursor_vals.y(), 'g', 3) + "rps");
}

void SpinnerCalibrationDialog::OnSeparatorChanged()
{
  // The plot publishes its slopes, thresholds and R² again when it paints.
  calibrationWidget_->update();
  zoneSelector_->UpdateZoneLabels();
  quickLook_->OnSeparatorChanged();
  // Only once the cursor has moved over the plot is there a position to rewrite.
  if (lastCursor_)
    MouseMove(*lastCursor_);
}

void SpinnerCalibrationDialog::StoreSlopePos()
{
  // The slot can be reached other than through its button, so the finiteness check is repeated
  // here.
  if (!std::isfinite(slopePos_))
    return;
  // Read, change one field, write back: all other interpretation parameters keep their stored
  // values.
  InterpretationParameters parameters = frame_.GetInterpretationParameters(surveyKey_);
  parameters.SetSlopePos(slopePos_);
  frame_.SetInterpretationParameters(surveyKey_, parameters);
}

void SpinnerCalibrationDialog::StoreSlopeNeg()
{
  if (!std::isfinite(slopeNeg_))
    return;
  InterpretationParameters parameters = frame_.GetInterpretationParameters(surveyKey_);
  parameters.SetSlopeNeg(slopeNeg_);
  frame_.SetInterpretationParameters(surveyKey_, parameters);
}

void SpinnerCalibrationDialog::StoreThresholdPos()
{
  if (!std::isfinite(thresholdPos_))
    return;
  InterpretationParameters parameters = frame_.GetInterpretationParameters(surveyKey_);
  parameters.SetThresholdPos(thresholdPos_);
  frame_.SetInterpretationParameters(surveyKey_, parameters);
}

void SpinnerCalibrationDialog::StoreThresholdNeg()
{
  if (!std::isfinite(thresholdNeg_))
    return;
  InterpretationParameters parameters = frame_.GetInterpretationParameters(surveyKey_);
  parameters.SetThresholdNeg(thresholdNeg_);
  frame_.SetInterpretationParameters(surveyKey_, parameters);
}

void SpinnerCalibrationDialog::wheelEvent(QWheelEvent* event)
{
  // Wheel down, or a zero delta, steps to the next zone and wheel up to the previous one;
  // `triggerAction` keeps the value within the scroll bar's range, so the first and last zones
  // stop it.
  if (event->angleDelta().y() <= 0)
    ui_->zone_selector_scroll_bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  else
    ui_->zone_selector_scroll_bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // Accepted so the wheel event is not passed on to the parent.
  event->accept();
}
