#pragma once

// Registers the compiled-in icons with Qt's resource system. Call once before
// the first icon is loaded; further calls do no harm.
void RegisterResources();
