#pragma once

#include "model/LogPassProperties.h"
#include "model/core/LASHeaderSection.h"

// Saved base data of one log pass, as read back from a project file: the pass
// properties and the five LAS header sections in file order. Read without its
// section it holds default properties (survey key -1, empty hash, default pen)
// and empty sections.
struct BASE_LOGPASS_STRUCT
{
  LogPassProperties properties;
  LASHeaderSection version;
  LASHeaderSection well_information;
  LASHeaderSection curve;
  LASHeaderSection parameter;
  LASHeaderSection other;
};
