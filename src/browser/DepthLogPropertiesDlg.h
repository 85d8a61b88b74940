/*
 * Declares the properties dialog for a depth log pass, which adds editing of the depth stretch
 * factor and shift to the general log pass properties. Both getters reflect the Shift/Stretch
 * tab's current text.
 */
#pragma once

#include "browser/BaseLogPropertiesDlg.h"
#include "model/core/Depth.h"

class DepthShiftStretch;

// Log properties of a depth log pass, with its depth shift and stretch.
class DepthLogPropertiesDlg : public BaseLogPropertiesDlg
{
  Q_OBJECT

public:
  DepthLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen, LASHeaderSection const& version,
                        LASHeaderSection const& wellInformation, LASHeaderSection const& curveInformation,
                        LASHeaderSection const& parameters, LASHeaderSection const& other, float stretch,
                        Depth const& shift);

  float GetDepthStretch() const;
  Depth GetDepthShift() const;

private:
  // Owned through the Qt parent chain once placed in its tab, so it is never deleted here.
  DepthShiftStretch* shiftStretch;
};
