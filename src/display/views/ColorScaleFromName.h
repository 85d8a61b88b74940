#pragma once

#include "display/views/BaseColorScale.h"

#include <QString>
#include <QStringList>

// The colour scale of that name over the interval; the names are compared
// exactly and any unknown name gives "Blue-Green-Red".
BaseColorScale ColorScaleFromName(QString const& name, Interval const& interval);

// The names offered to the user, the default first.
QStringList GetColorScaleNames();
