/*
 * Defines the DLIS reader's program-wide trace switch, initially off.
 */
#include "model/core/DlisDebug.h"

bool dlis_debug = false;
