/*
 * Pulls the compiled-in resource bundle into Qt's resource registry.
 */
#include "resources/Resources.h"

#include <QtGlobal>

void RegisterResources()
{
  Q_INIT_RESOURCE(resources);
}
