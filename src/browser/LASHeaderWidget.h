#pragma once

#include <QScrollArea>

class LASHeaderSection;

// The five LAS header sections of a pass, one titled table each, in a scroll area.
class LASHeaderWidget : public QScrollArea
{
  Q_OBJECT

public:
  LASHeaderWidget(QWidget* parent, LASHeaderSection const& version, LASHeaderSection const& wellInformation,
                  LASHeaderSection const& curveInformation, LASHeaderSection const& parameters,
                  LASHeaderSection const& other);
};
