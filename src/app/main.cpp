/*
 * Reads the command line once and hands the process to one of three paths: the window, the export
 * or, for every other request, an answer to the line itself.
 */
#include "app/CommandLine.h"
#include "app/Program.h"
#include "frames/FileSizeSignal.h"
#include "language/UserLanguage.h"

int main(int argc, char** argv)
{
    using namespace stukniecia;
    ignoreFileSizeSignal();
    chooseUserLanguage();
    const CommandLine line(CommandLine::argumentsOf(argc, argv));
    switch (line.request()) {
    case CommandLine::Request::window:
        return runWindow(argc, argv, line.windowOptions());
    case CommandLine::Request::exportRun:
        return runExportProgram(argv);
    default:
        return tellCommandLine(argc, argv, line);
    }
}
