/*
 * Implements the pressure-volume dialog, where each assigned VolumeVector gets one forward and one
 * reverse result panel. Inputs are read in the settings locale by ReadNumber and converted to bar
 * and liters through the unit maps. Any unreadable field stops the calculation with a warning
 * after the old results have been cleared. The forward calculations take each profile's volume
 * down to the test depth and skip, and name, profiles whose shown ends do not hold it. The reverse
 * calculation turns the two changes into one volume and asks each profile for the depth that holds
 * it. AssignVolumeVector fills volume_vectors_, names_ and both widget vectors together, so one
 * index addresses all four.
 */
#include "volumes/PressVolCalculationsDialog.h"

#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "model/core/Length.h"
#include "model/core/NumberValidator.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/ShownLimits.h"
#include "ui_PressVolCalculationsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

QString const BBLS_UNIT = QStringLiteral("bbls");
QString const LITER_UNIT = QStringLiteral("liter");
QString const GALLON_UNIT = QStringLiteral("gal");
QString const M3_UNIT = QStringLiteral("m3");
QString const PSI_UNIT = QStringLiteral("psi");
QString const BAR_UNIT = QStringLiteral("bar");

// Each factor is the amount of that unit in one bar or one m3, and inputs are divided by it: 145
// psi / 14.5 = 10 bar.
UnitMap const pressure_unit_map = {{PSI_UNIT, 14.5}, {BAR_UNIT, 1.0}};
UnitMap const volume_unit_map = {
  {BBLS_UNIT, 6.2898107704}, {LITER_UNIT, 1000.0}, {M3_UNIT, 1.0}, {GALLON_UNIT, 264.17205236}};

// The relation dV [liter] = V [m3] x dP [bar] / 21.7.
double const kPressVolConstant = 21.7;

// Decimals of the profiles' ends in the messages, and as the test depth meets them.
int const kDepthDecimals = 2;

// A finite number in the settings locale, or nothing.
std::optional<double> ReadNumber(QLineEdit const* edit)
{
  bool ok = false;
  double const value = Corevantis::StringToDouble(edit->text(), &ok);
  // The ok flag refuses text that is not a number, and the finiteness check also refuses
  // infinities and NaN.
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

ReverseResultWidget::ReverseResultWidget(QString const& name)
{
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(name);
  outer->addWidget(group);
  auto* grid = new QGridLayout(group);
  result_label_ = new QLabel;
  grid->addWidget(new QLabel(QStringLiteral("Test Depth")), 0, 0);
  grid->addWidget(result_label_, 0, 1);
  grid->addWidget(new QLabel(Length::GetSettingsDepthUnit() + QStringLiteral(" MD")), 0, 2);
}

void ReverseResultWidget::SetResult(Depth const& depth)
{
  result_label_->setText(ResultNumberText(depth.GetValue_settings_unit(), 0));
}

void ReverseResultWidget::Clear()
{
  result_label_->clear();
}

PressVolCalculationsDialog::PressVolCalculationsDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_PressVolCalculationsDialog>())
{
  ui_->setupUi(this);
  // This locale is stored so OnSeparatorChanged knows which format the existing texts were written
  // in.
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
  ui_->depth_unit_label->setText(QStringLiteral("[") + Length::GetSettingsDepthUnit() + QStringLiteral(" MD]"));
  // The forward and reverse halves get the same units; the volume boxes offer only liter and gal,
  // although volume_unit_map also holds bbls and m3.
  for (QComboBox* combo : {ui_->press_unit_cb, ui_->press_unit_cb_reversed})
    combo->addItems({PSI_UNIT, BAR_UNIT});
  for (QComboBox* combo : {ui_->vol_unit_cb, ui_->vol_unit_cb_reversed})
    combo->addItems({LITER_UNIT, GALLON_UNIT});
  // Each field reads its text in the settings locale, so the validator must
  // accept that locale's decimal separator and nothing the reader turns into 0.
  for (QLineEdit* edit : {ui_->test_depth_le, ui_->delta_vol_le, ui_->delta_press_le,
                          ui_->delta_vol_le_reverse_calc, ui_->delta_press_le_reverse_calc}) {
    // The validator is parented to its line edit, so Qt deletes it with the edit.
    auto* validator = new NumberValidator(edit);
    edit->setValidator(validator);
  }
  connect(ui_->calculate_delta_vol_pb, &QPushButton::clicked, this,
          &PressVolCalculationsDialog::OnCalculateDeltaVolClicked);
  connect(ui_->calculate_delta_press_pb, &QPushButton::clicked, this,
          &PressVolCalculationsDialog::OnCalculateDeltaPressClicked);
  connect(ui_->calculate_test_depth_pb, &QPushButton::clicked, this,
          &PressVolCalculationsDialog::OnCalculateTestDepthClicked);
}

PressVolCalculationsDialog::~PressVolCalculationsDialog() = default;

void PressVolCalculationsDialog::OnSeparatorChanged()
{
  // The texts are reread with the old locale before the new one is stored; swapping these two
  // lines would parse the texts with the wrong separator.
  Corevantis::ReformatNumberFields(this, number_locale_);
  number_locale_ = SettingsSingleton::Instance()->GetLocale();
}

void PressVolCalculationsDialog::AssignVolumeVector(QString const& name, VolumeVector& volume)
{
  // volume_vectors_ holds values, so the profile is copied and later changes to the caller's
  // vector are not seen.
  volume_vectors_.push_back(volume);
  names_.push_back(name);
  auto* result = new ResultWidget(name, pressure_unit_map, volume_unit_map);
  ui_->result_layout->addWidget(result);
  result_widgets_.push_back(result);
  auto* reverse = new ReverseResultWidget(name);
  ui_->result_layout_reverse_calc->addWidget(reverse);
  reverse_result_widgets_.push_back(reverse);
}

double PressVolCalculationsDialog::GetPressureConversionFactor(QString const& unit) const
{
  auto const it = pressure_unit_map.find(unit);
  // An unknown name throws instead of returning a factor; the combo boxes offer only names taken
  // from the maps.
  if (it == pressure_unit_map.end())
    throw std::invalid_argument(("Unknown unit: " + unit).toStdString());
  return it->second;
}

double PressVolCalculationsDialog::GetVolumeConversionFactor(QString const& unit) const
{
  auto const it = volume_unit_map.find(unit);
  if (it == volume_unit_map.end())
    throw std::invalid_argument(("Unknown unit: " + unit).toStdString());
  return it->second;
}

std::optional<double> PressVolCalculationsDialog::GetPressInput_bar(QLineEdit const* edit,
                                                                    QComboBox const* unit) const
{
  std::optional<double> const value = ReadNumber(edit);
  if (!value)
    return std::nullopt;
  return *value / GetPressureConversionFactor(unit->currentText());
}

std::optional<double> PressVolCalculationsDialog::GetVolInput_liter(QLineEdit const* edit,
                                                                    QComboBox const* unit) const
{
  std::optional<double> const value = ReadNumber(edit);
  if (!value)
    return std::nullopt;
  // Dividing by the per-m3 factor gives m3, and multiplying by 1000 gives liters: 10 gal /
  // 264.17205236 * 1000 ≈ 37.85 liter.
  return *value / GetVolumeConversionFactor(unit->currentText()) * 1000.0;
}

std::optional<Depth> PressVolCalculationsDialog::GetTestDepth() const
{
  std::optional<double> const value = ReadNumber(ui_->test_depth_le);
  if (!value)
    return std::nullopt;
  // The number is read in the settings depth unit and becomes a Depth through FROM_SETTINGS_UNIT.
  return Depth(Length::FROM_SETTINGS_UNIT(*value));
}

double PressVolCalculationsDialog::CalculateDeltaVol_liter(double volume, double pressure) const
{
  // Example: 20 m3 at 10 bar gives 20 * 10 / 21.7 ≈ 9.22 liter.
  return volume * pressure / kPressVolConstant;
}

double PressVolCalculationsDialog::CalculateDeltaPress(double volume, double deltaVolume) const
{
  // Example: 9.22 liter in 20 m3 gives 9.22 * 21.7 / 20 ≈ 10 bar.
  return deltaVolume * kPressVolConstant / volume;
}

Volume PressVolCalculationsDialog::CalculateTestVolume(double pressure, double deltaVolume) const
{
  return Volume(deltaVolume * kPressVolConstant / pressure);
}

double PressVolCalculationsDialog::ConvertBblsToM3(double bbls) const
{
  return bbls * 0.1589872949;
}

double PressVolCalculationsDialog::ConvertM3ToBbls(double m3) const
{
  return m3 * 6.2898107704;
}

double PressVolCalculationsDialog::ConvertPsiToBar(double psi) const
{
  // The factor equals 1 / 14.5, the same psi factor that pressure_unit_map uses.
  return psi * 0.06896551724137931;
}

void PressVolCalculationsDialog::WarnNotANumber(QLabel const* label, QLineEdit const* edit)
{
  QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                       QStringLiteral("Not a number: ") + label->text() + QStringLiteral(" \"") + edit->text()
                         + QStringLiteral("\""));
}

void PressVolCalculationsDialog::ClearResults()
{
  for (ResultWidget* result : result_widgets_)
    result->Clear();
}

void PressVolCalculationsDialog::ClearReverseResults()
{
  for (ReverseResultWidget* result : reverse_result_widgets_)
    result->Clear();
}

std::vector<std::optional<Volume>> PressVolCalculationsDialog::VolumesToTestDepth(Depth const& testDepth)
{
  std::vector<std::optional<Volume>> volumes;
  QStringList outside;
  for (size_t i = 0; i < volume_vectors_.size(); ++i) {
    // Each profile takes the depth as the user reads its ends.
    ShownDepthLimits const limits(volume_vectors_[i].GetTotalDepthInterval(), kDepthDecimals);
    // A depth typed as a shown end is moved onto that end; anything outside the shown interval
    // gives nothing.
    std::optional<Depth> const depth = limits.Take(testDepth);
    if (!depth) {
      // The empty entry keeps each result index equal to its profile index.
      volumes.emplace_back();
      outside << names_[i] + QStringLiteral(": test depth outside [") + limits.GetTopText() + QStringLiteral(" - ")
                   + limits.GetBottomText() + QStringLiteral("] ") + Length::GetSettingsDepthUnit()
                   + QStringLiteral(" MD");
      continue;
    }
    volumes.emplace_back(volume_vectors_[i].CalculateVolume(*depth));
  }
  if (!outside.isEmpty())
    QMessageBox::warning(this, QStringLiteral("Invalid Test Depth"), outside.join(QLatin1Char('\n')));
  return volumes;
}

void PressVolCalculationsDialog::OnCalculateDeltaVolClicked()
{
  // Results of earlier inputs never stay beside a refusal.
  ClearResults();
  std::optional<Depth> const depth = GetTestDepth();
  if (!depth) {
    WarnNotANumber(ui_->label_4, ui_->test_depth_le);
    return;
  }
  std::optional<double> const deltaPressure = GetPressInput_bar(ui_->delta_press_le, ui_->press_unit_cb);
  if (!deltaPressure) {
    WarnNotANumber(ui_->label_5, ui_->delta_press_le);
    return;
  }
  std::vector<std::optional<Volume>> const volumes = VolumesToTestDepth(*depth);
  for (size_t i = 0; i < volumes.size(); ++i) {
    if (!volumes[i])
      continue;
    double const v = volumes[i]->GetVolume_m3();
    // The relation gives liters, and dividing by 1000 passes m3: 20 m3 at 10 bar gives about 9.22
    // liter, passed as about 0.00922.
    result_widgets_[i]->SetResult(v, *deltaPressure, v * *deltaPressure / kPressVolConstant / 1000.0);
  }
}

void PressVolCalculationsDialog::OnCalculateDeltaPressClicked()
{
  ClearResults();
  std::optional<Depth> const depth = GetTestDepth();
  if (!depth) {
    WarnNotANumber(ui_->label_4, ui_->test_depth_le);
    return;
  }
  std::optional<double> const deltaVolume = GetVolInput_liter(ui_->delta_vol_le, ui_->vol_unit_cb);
  if (!deltaVolume) {
    WarnNotANumber(ui_->label_2, ui_->delta_vol_le);
    return;
  }
  std::vector<std::optional<Volume>> const volumes = VolumesToTestDepth(*depth);
  for (size_t i = 0; i < volumes.size(); ++i) {
    if (!volumes[i])
      continue;
    // The volume change is passed as m3 after the division by 1000; the pressure change stays in
    // bar.
    double const v = volumes[i]->GetVolume_m3();
    // An empty volume (a test depth at its top) has no pressure change: shown as such.
    result_widgets_[i]->SetResult(v, *deltaVolume * kPressVolConstant / v, *deltaVolume / 1000.0);
  }
}

void PressVolCalculationsDialog::OnCalculateTestDepthClicked()
{
  ClearReverseResults();
  std::optional<double> const deltaVolume =
    GetVolInput_liter(ui_->delta_vol_le_reverse_calc, ui_->vol_unit_cb_reversed);
  if (!deltaVolume) {
    WarnNotANumber(ui_->label, ui_->delta_vol_le_reverse_calc);
    return;
  }
  std::optional<double> const deltaPressure =
    GetPressInput_bar(ui_->delta_press_le_reverse_calc, ui_->press_unit_cb_reversed);
  if (!deltaPressure) {
    WarnNotANumber(ui_->label_3, ui_->delta_press_le_reverse_calc);
    return;
  }
  // No plug depth gives a volume for no pressure change: the volume would be
  // infinite (or not a number), and no depth is made up for it.
  if (*deltaPressure == 0.0) {
    QMessageBox::warning(this, QStringLiteral("Invalid Input"),
                         Corevantis::RefusedEntryText(ui_->label_3->text(), ui_->delta_press_le_reverse_calc->text(),
                                                      QStringLiteral("enter a pressure change other than 0")));
    return;
  }
  // Example: 10 liter at 5 bar gives 10 * 21.7 / 5 = 43.4, in m3 by the relation, as the volume
  // each profile must hold.
  Volume const volume(*deltaVolume * kPressVolConstant / *deltaPressure);
  // Every profile gets an answer, with no depth-range check like the forward calculations make;
  // the panel shows whatever depth CalculateDepth returns.
  for (size_t i = 0; i < volume_vectors_.size(); ++i)
    reverse_result_widgets_[i]->SetResult(volume_vectors_[i].CalculateDepth(volume));
}
