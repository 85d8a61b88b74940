/*
 * Builds the parentless QObject base of the log-pass maps and its defaulted destructor.
 */
#include "model/LogPassMapSignals.h"

LogPassMapSignals::LogPassMapSignals() : QObject(nullptr) {}

LogPassMapSignals::~LogPassMapSignals() = default;
