#pragma once

#include "model/core/Depth.h"
#include "model/core/Volume.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class DepthLogPass;
namespace Ui {
class MfcVolumeCalculationWidget;
}

// The well volumes dialog's panel for the hole volume measured by a multi-finger
// caliper: the user picks one of the given passes, the dialog asks for volumes.
class MfcVolumeCalculationWidget : public QWidget
{
  Q_OBJECT

public:
  explicit MfcVolumeCalculationWidget(std::vector<std::weak_ptr<DepthLogPass const>> passes);
  ~MfcVolumeCalculationWidget() override;

  // Shows the volume from the first sample of the selected pass down to the depth.
  void CalculateMfcVolume_bbls(Depth const& depth);
  // Shows the volume between the two depths.
  void CalculateMfcVolume_bbls(Depth const& top, Depth const& bottom);
  // Shows no volume, as before the first calculation.
  void ClearVolume();

public slots:
  void OnDepthLogSelectionChanged(int index);
  // Writes the interval and the volume again in the settings number format.
  void OnSeparatorChanged();

private:
  std::shared_ptr<DepthLogPass const> SelectedPass() const;
  void ShowVolume(std::optional<Volume> const& volume);

  Ui::MfcVolumeCalculationWidget* ui_;
  std::vector<std::weak_ptr<DepthLogPass const>> passes_;
  std::optional<Volume> shown_volume_;
};
