#pragma once

#include <QtGlobal>
#include <QString>

#include <memory>

class QTextStream;

// The program's main function: registers the resources, installs the
// terminate handler, builds the application and the main window, reads the
// command line and runs the event loop. Returns the loop's exit code.
int qMain(int argc, char** argv);

// Installed as the terminate handler: reports an escaping standard exception
// (its type and text) on standard output before the process aborts.
void TerminateHandler();

// Qt message handler used while the DLIS debug switch is on: debug text goes
// to the diagnostic log, everything else to standard error; fatal aborts.
void myMessageOutput(QtMsgType type, QMessageLogContext const& context, QString const& message);

// The diagnostic log "file.log" while it is open.
extern std::shared_ptr<QTextStream> diagnosticLogStream;
