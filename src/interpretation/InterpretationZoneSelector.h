#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class DataFacade;

// The strip beside the calibration plot: the survey's interpretation zones over
// its total depth interval, the selected one in yellow and the others in grey.
// A click inside a zone selects it.
class InterpretationZoneSelector : public QWidget
{
  Q_OBJECT

public:
  using KeyType = int;

  InterpretationZoneSelector(DataFacade const& frame, int surveyKey, QWidget* parent = nullptr);

  void UpdateZoneLabels();
  // Pixel row of a depth; empty where the total interval or the strip's height
  // leaves no row to draw on.
  std::optional<int> ConvertDepthToYValue(GenericInterval<Depth> const& total, Depth const& depth) const;
  std::optional<Depth> ConvertYValueToDepth(GenericInterval<Depth> const& total, int y) const;
  std::int64_t GetSelectedZone() const { return selectedZone_; }

public slots:
  void ChangeZone(KeyType zone);

signals:
  void ZoneSelectionChanged_Signal(int zone);
  void ZoneChanged_Signal(QString new_zone);
  void IntervalChanged_Signal(QString new_interval);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  DataFacade const& frame_;
  int surveyKey_;
  std::int64_t selectedZone_ = 0;
};
