// The status bar readout of the depth under the mouse.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QStatusBar>

#include <cmath>

void CorevantisFrame::OnUpdateStatusBar(Depth const& depth, QString const& curve_message)
{
  RunGuarded("void CorevantisFrame::OnUpdateStatusBar(const Depth&, const QString&)",
             [&] { ShowStatusLine(depth, curve_message); });
}

// Builds "Depth: <value><unit>" in the settings unit with two decimals. When the container has a
// trajectory item for that depth, it appends TVD with one decimal, the inclination and the dogleg
// severity. The curve message always follows after ". ".
void CorevantisFrame::ShowStatusLine(Depth const& depth, QString const& curve_message)
{
  // A NaN or infinite depth clears the status bar rather than printing a non-number.
  if (!std::isfinite(depth.GetValue_metric()))
  {
    statusBar()->showMessage(QString());
    return;
  }
  const bool metric = SettingsSingleton::Instance()->IsMetricDepth();
  const QString unit = metric ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME;
  QString line = QStringLiteral("Depth: ") +
                 Corevantis::FloatTypeToString(static_cast<float>(depth.GetValue_settings_unit()), 2, false) + unit;

  if (const std::optional<WellTrajectoryItem> item = dataContainerWrapper.GetReadAccess().GetWellTrajectory(depth))
  {
    // The dogleg-severity label follows the same metric setting as the depth unit: degrees per 30
    // m when metric, degrees per 100 ft otherwise.
    line += QStringLiteral("  ( ") +
            Corevantis::FloatTypeToString(static_cast<float>(item->tvd.GetValue_settings_unit()), 1,
                                          false) +
            unit + QStringLiteral(" TVD, ") + QStringLiteral("incl.: ") +
            Corevantis::FloatTypeToString(item->station.inclination, 2, false) + QStringLiteral("deg, ") +
            QStringLiteral("DLS: ") +
            Corevantis::FloatTypeToString(
                static_cast<float>(Corevantis::ConvertDoglegSeverityToSettingsUnit(item->dogleg_severity)), 2, false) +
            (metric ? QStringLiteral("deg/30m") : QStringLiteral("deg/100ft")) + QStringLiteral(" )");
  }
  line += QStringLiteral(". ") + curve_message;
  statusBar()->showMessage(line);
}
