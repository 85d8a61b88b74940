#pragma once

// The guard of command handlers lives with the widget helpers of core, so that
// the browser and other widget libraries can use it too.
#include "model/core/SlotExceptionGuard.h"
