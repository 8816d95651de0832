#pragma once

#include "ui/WindowOptions.h"

#include <string>

namespace stukniecia {

class CommandLine;

// The window, until it is closed; the exit status. Qt takes its own options
// out of argv.
int runWindow(int& argc, char** argv, const WindowOptions& options);

// The export: this process becomes the export's program with the same
// arguments, so its signals, its output and its exit status are the
// export's own. Returns only when that cannot be done: status 1, said why.
int runExportProgram(char** argv);

// The help, the version, or what is wrong with the command line and the
// usage line; the exit status.
int tellCommandLine(int& argc, char** argv, const CommandLine& line);

// A failure as the program tells it on stderr: its name, the sentence with
// its full stop, a newline.
std::string failureLine(const std::string& sentence);

} // namespace stukniecia
