/*
 * A panel that lists caliper passes held as weak pointers, shows the selected pass's depth
 * interval and reports a multi-finger caliper hole volume in barrels. Each calculation locks the
 * selected pass, snaps the requested depth onto the pass ends as the panel shows them with two
 * decimals, and hands it to MfcVolumeCalculator. ShowVolume writes the result or N/A and keeps it
 * in shown_volume_, so OnSeparatorChanged can write both the interval and the volume again in the
 * new number format. A pass released elsewhere shows N/A instead of being read.
 */
#include "volumes/MfcVolumeCalculationWidget.h"

#include "ui_MfcVolumeCalculationWidget.h"

#include "model/DepthLogPass.h"
#include "model/core/Length.h"
#include "model/core/ShownLimits.h"
#include "volumes/MfcVolumeCalculator.h"

#include <cmath>
#include <optional>

namespace {

QString const NOT_AVAILABLE = QStringLiteral("N/A");

QString BblsText(Volume const& volume)
{
  return QStringLiteral("%1 bbls").arg(volume.GetVolumeString_bbls(2, false));
}

// Decimals of the pass's interval as the panel shows it.
constexpr int INTERVAL_DECIMALS = 2;

// The depth as the caliper calculation takes it: a depth at an end of the pass
// as the panel shows it is that end.
std::optional<Depth> DepthInPass(DepthLogPass const& pass, Depth const& depth)
{
  // Take keeps a depth inside the interval as shown and maps a depth equal to a shown end onto
  // that end; with metres as the depth unit, a pass starting at 1000.004 shows 1000.00, so a typed
  // 1000.00 becomes 1000.004 instead of falling outside.
  return ShownDepthLimits(GenericInterval<Depth>(pass.GetMinDepth(), pass.GetMaxDepth()), INTERVAL_DECIMALS)
      .Take(depth);
}

std::optional<Volume> VolumeToDepth(DepthLogPass const& pass, Depth const& depth)
{
  std::optional<Depth> const inside = DepthInPass(pass, depth);
  // A depth outside the pass gives no volume, and the label then shows N/A.
  if (!inside)
    return std::nullopt;
  return MfcVolumeCalculator(pass).CalculateVolumeToDepth(*inside);
}

}  // namespace

MfcVolumeCalculationWidget::MfcVolumeCalculationWidget(std::vector<std::weak_ptr<DepthLogPass const>> passes)
  : ui_(new Ui::MfcVolumeCalculationWidget), passes_(std::move(passes))
{
  ui_->setupUi(this);
  // Every pass gets an entry, even one already released, so combo indexes stay equal to indexes
  // into passes_, which SelectedPass relies on.
  for (auto const& weak : passes_)
  {
    std::shared_ptr<DepthLogPass const> const pass = weak.lock();
    QString const name = pass ? pass->GetFileName() : NOT_AVAILABLE;
    ui_->mfc_logpass_cb->addItem(name);
    // The tooltip repeats the full name shown in the entry.
    ui_->mfc_logpass_cb->setItemData(ui_->mfc_logpass_cb->count() - 1, name, Qt::ToolTipRole);
  }
  connect(ui_->mfc_logpass_cb, &QComboBox::currentIndexChanged, this,
          &MfcVolumeCalculationWidget::OnDepthLogSelectionChanged);
  // The first addItem already made index 0 current before the connect, so the interval is written
  // by this explicit call; with no passes the panel is disabled instead.
  if (passes_.empty())
    setEnabled(false);
  else
    OnDepthLogSelectionChanged(0);
}

MfcVolumeCalculationWidget::~MfcVolumeCalculationWidget()
{
  delete ui_;
}

std::shared_ptr<DepthLogPass const> MfcVolumeCalculationWidget::SelectedPass() const
{
  int const index = ui_->mfc_logpass_cb->currentIndex();
  // This guards against -1 from an empty combo and against any index past the vector.
  if (index < 0 || static_cast<std::size_t>(index) >= passes_.size())
    return nullptr;
  return passes_[static_cast<std::size_t>(index)].lock();
}

void MfcVolumeCalculationWidget::OnDepthLogSelectionChanged(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= passes_.size())
    return;
  // A pass removed meanwhile is never read.
  std::shared_ptr<DepthLogPass const> const pass = passes_[static_cast<std::size_t>(index)].lock();
  if (!pass)
  {
    ui_->mfc_depth_interval_label->setText(NOT_AVAILABLE);
    return;
  }
  ui_->mfc_depth_interval_label->setText(QStringLiteral("Caliper Log Depth Interval: [%1 - %2] %3 MD")
                                             .arg(pass->GetMinDepth().GetString_settings_unit(INTERVAL_DECIMALS, false),
                                                  pass->GetMaxDepth().GetString_settings_unit(INTERVAL_DECIMALS, false),
                                                  Length::GetSettingsDepthUnit()));
}

void MfcVolumeCalculationWidget::CalculateMfcVolume_bbls(Depth const& depth)
{
  // With no selection the volume label is left as it was.
  if (ui_->mfc_logpass_cb->currentIndex() < 0)
    return;
  std::shared_ptr<DepthLogPass const> const pass = SelectedPass();
  if (!pass)
  {
    ui_->mfc_calculated_volume_label->setText(NOT_AVAILABLE);
    return;
  }
  ShowVolume(VolumeToDepth(*pass, depth));
}

void MfcVolumeCalculationWidget::CalculateMfcVolume_bbls(Depth const& top, Depth const& bottom)
{
  if (ui_->mfc_logpass_cb->currentIndex() < 0)
    return;
  std::shared_ptr<DepthLogPass const> const pass = SelectedPass();
  if (!pass)
  {
    ui_->mfc_calculated_volume_label->setText(NOT_AVAILABLE);
    return;
  }
  std::optional<Volume> const toTop = VolumeToDepth(*pass, top);
  std::optional<Volume> const toBottom = VolumeToDepth(*pass, bottom);
  // A volume between two depths is the difference of the volumes from the first sample; either end
  // outside gives N/A. Example: 12 bbls to the bottom minus 5 bbls to the top shows 7.00 bbls.
  ShowVolume(toTop && toBottom ? std::optional<Volume>(*toBottom - *toTop) : std::nullopt);
}

void MfcVolumeCalculationWidget::ShowVolume(std::optional<Volume> const& volume)
{
  // A finger value that is not a number leaves no volume to show.
  if (volume && !std::isfinite(volume->GetVolume_m3()))
  {
    // The recursive call stores no volume, so OnSeparatorChanged never rewrites a non-finite
    // value.
    ShowVolume(std::nullopt);
    return;
  }
  shown_volume_ = volume;
  ui_->mfc_calculated_volume_label->setText(volume ? BblsText(*volume) : NOT_AVAILABLE);
}

void MfcVolumeCalculationWidget::ClearVolume()
{
  shown_volume_.reset();
  ui_->mfc_calculated_volume_label->setText(NOT_AVAILABLE);
}

void MfcVolumeCalculationWidget::OnSeparatorChanged()
{
  // The interval label is rebuilt first; a remembered volume is then rewritten in the new format,
  // and with none remembered the label keeps N/A.
  OnDepthLogSelectionChanged(ui_->mfc_logpass_cb->currentIndex());
  if (shown_volume_)
    ShowVolume(shown_volume_);
}
