#pragma once

// Program-wide diagnostic switch of the DLIS reader: false, and nothing in the
// program sets it. When true, the reader writes trace lines to Qt's debug log
// and start-up installs a message handler writing to "file.log".
extern bool dlis_debug;
