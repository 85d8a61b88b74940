#pragma once

#include "browser/BaseLogPropertiesDlg.h"
#include "model/core/Depth.h"

class QLineEdit;

// Log properties of a time log, with its recording depth.
class TimeLogPropertiesDlg : public BaseLogPropertiesDlg
{
  Q_OBJECT

public:
  TimeLogPropertiesDlg(QWidget* parent, QString const& filePath, QPen const& pen, LASHeaderSection const& version,
                       LASHeaderSection const& wellInformation, LASHeaderSection const& curveInformation,
                       LASHeaderSection const& parameters, LASHeaderSection const& other, Depth const& logDepth);

  // The depth typed, in metres. Unedited or unreadable text gives back the
  // depth the dialog was opened with.
  Depth GetLogDepth() const;

private:
  QLineEdit* depthEdit;
  Depth openedDepth;
  QString openedText;
};
