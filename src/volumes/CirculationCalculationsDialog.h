#pragma once

#include "model/core/Depth.h"
#include "model/core/Volume.h"
#include "model/core/ShownLimits.h"
#include "volumes/CirculationCalculations.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class DirectionalSurveyData;
class QLabel;
class QLineEdit;
class Ui_CirculationCalculationsDialog;
class VolumeVector;

// Forward or reverse circulation of a new fluid around the tubing and the
// A-annulus, stepped over the pumped volume: the table goes to the clipboard
// and both wellhead pressures into a chart.
class CirculationCalculationsDialog : public QDialog
{
  Q_OBJECT
public:
  // The survey and both profiles belong to the caller and must outlive the dialog.
  CirculationCalculationsDialog(QWidget* parent, DirectionalSurveyData const& survey, VolumeVector const& tubing,
                                VolumeVector const& annulus);
  ~CirculationCalculationsDialog() override;

  // (empty text, true) when both profiles hold the depth, their ends read as
  // the message shows them; else the message.
  std::pair<QString, bool> VerifyCirculationDepth(Depth const& depth) const;
  // Writes the tab-separated report to the clipboard.
  void CopyToClipBoard(std::vector<CirculationCalculations::ResultRow> const& rows, QString const& depthText,
                       QString const& bhpText, QString const& tubingWeightText, QString const& annulusWeightText,
                       QString const& circulationWeightText, Volume const& tubingVolume,
                       Volume const& annulusVolume) const;

  // Most rows one run may compute; a smaller step is refused.
  static constexpr double MAX_ITERATIONS = 100000;

public slots:
  void accept() override;
  // Rewrites every number shown in the settings number format, which has just changed.
  void OnSeparatorChanged();

private:
  // Decimals of the circulation depth and of the interval in the messages.
  static constexpr int DEPTH_DECIMALS = 2;

  // The depths both profiles hold, as the messages show them.
  ShownDepthLimits CirculationLimits() const;
  bool ReadNumber(QLabel const* label, QLineEdit const* edit, double& value);
  void Calculate(double depthValue, double bhpPsi, double tubingWeight, double annulusWeight,
                 double circulationWeight, double stepBbls);

  std::unique_ptr<Ui_CirculationCalculationsDialog> ui_;
  DirectionalSurveyData const& survey_;
  VolumeVector const& tubing_;
  VolumeVector const& annulus_;
  // The number format the fields were written in.
  QLocale number_locale_;
};
