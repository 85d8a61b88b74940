#pragma once

#include "model/core/Depth.h"
#include "model/core/Volume.h"
#include "volumes/ValueUnitWidgets.h"
#include "volumes/VolumeVector.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class Ui_PressVolCalculationsDialog;

// A titled panel that shows the depth found by the reverse calculation.
class ReverseResultWidget : public QWidget
{
  Q_OBJECT
public:
  explicit ReverseResultWidget(QString const& name);

  // Shows the depth without decimals ("N/A" for one that is not a number).
  void SetResult(Depth const& depth);
  // Empties the result.
  void Clear();
  QLabel* GetResultLabel() const { return result_label_; }

private:
  QLabel* result_label_ = nullptr;
};

// Pressure-volume answers for liquid-filled volumes of the well, each from the
// surface down to a test depth, by dV [liter] = V [m3] x dP [bar] / 21.7: the
// volume change for a pressure change, the pressure change for a volume change
// and the depth at which a plug would give both.
class PressVolCalculationsDialog : public QDialog
{
  Q_OBJECT
public:
  explicit PressVolCalculationsDialog(QWidget* parent);
  ~PressVolCalculationsDialog() override;

  // Adds a volume with its result panels, in assignment order.
  void AssignVolumeVector(QString const& name, VolumeVector& volume);

  // The number in the line edit in bar / liter; nullopt when it is not a
  // finite number.
  std::optional<double> GetPressInput_bar(QLineEdit const* edit, QComboBox const* unit) const;
  std::optional<double> GetVolInput_liter(QLineEdit const* edit, QComboBox const* unit) const;
  // Throws std::invalid_argument "Unknown unit: " + unit for a name outside the maps.
  double GetPressureConversionFactor(QString const& unit) const;
  double GetVolumeConversionFactor(QString const& unit) const;
  // The test depth in metres; nullopt when the text is not a number.
  std::optional<Depth> GetTestDepth() const;

  double CalculateDeltaVol_liter(double volume, double pressure) const;
  double CalculateDeltaPress(double volume, double deltaVolume) const;
  Volume CalculateTestVolume(double pressure, double deltaVolume) const;
  double ConvertBblsToM3(double bbls) const;
  double ConvertM3ToBbls(double m3) const;
  double ConvertPsiToBar(double psi) const;

  std::vector<ResultWidget*> const& GetResultWidgets() const { return result_widgets_; }
  std::vector<ReverseResultWidget*> const& GetReverseResultWidgets() const { return reverse_result_widgets_; }

public slots:
  void OnCalculateDeltaVolClicked();
  void OnCalculateDeltaPressClicked();
  void OnCalculateTestDepthClicked();
  // Rewrites every number shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  // Warns about a field whose text is not a number.
  void WarnNotANumber(QLabel const* label, QLineEdit const* edit);
  // Empty the result panels of the forward and of the reverse calculation.
  void ClearResults();
  void ClearReverseResults();
  // Volume of each assigned profile down to the test depth: nothing for a
  // profile whose ends, as they are shown, do not hold the depth; those are
  // named, with their ends, in one warning.
  std::vector<std::optional<Volume>> VolumesToTestDepth(Depth const& testDepth);

  std::unique_ptr<Ui_PressVolCalculationsDialog> ui_;
  std::vector<VolumeVector> volume_vectors_;
  std::vector<QString> names_;
  std::vector<ResultWidget*> result_widgets_;
  std::vector<ReverseResultWidget*> reverse_result_widgets_;
  // The number format the fields were written in.
  QLocale number_locale_;
};
