/*
 * Runs one export from the command line and returns its status; a mistaken line, or a request for
 * anything else, ends with a message on stderr and the usage status.
 */
#include "app/CommandLine.h"
#include "export/ExitStatus.h"
#include "export/Export.h"
#include "frames/FileSizeSignal.h"
#include "language/UserLanguage.h"

#include <cstdio>

// The export's program: the same command line as the program's, of which
// it does the export alone.
int main(int argc, char** argv)
{
    using namespace stukniecia;
    ignoreFileSizeSignal();
    // Comes before the tr() text below is looked up, so that it can appear in the user's language.
    chooseUserLanguage();
    const CommandLine line(CommandLine::argumentsOf(argc, argv));
    if (line.request() == CommandLine::Request::exportRun)
        return exportRun(line.exportOptions());
    const QString why = line.request() == CommandLine::Request::mistake
                            ? line.mistake()
                            : CommandLine::tr("ten program tylko zapisuje przebiegi (--frames, --video); okno, "
                                              "pomoc i wersję daje stukniecia.");
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.toLocal8Bit().constData());
    return exitUsage;
}
