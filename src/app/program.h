// The whole run of the program in the program folder it was started in: the start, the event loop
// and the end. Returns the process's exit code. The main window and the wiring of the subsystems'
// screens live in app/screens.
#pragma once
#include <QString>

namespace deruriro::app {

int runProgram(const QString& programFolder);

} // namespace deruriro::app
