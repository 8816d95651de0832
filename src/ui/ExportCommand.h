#pragma once

#include "export/ExportOptions.h"
#include "export/RunRecipe.h"

#include <QString>
#include <QStringList>

namespace stukniecia {

// The export of a run as the window hands it on: to the export's program
// it runs for "Zapisz film…", and as "Kopiuj polecenie" copies it. Both
// have their words from exportArguments() (ExportArguments.h), which the
// command line reads back.

// The options that export `run`, with no output yet.
ExportOptions exportOptionsFor(const RunRecipe& run);

// The arguments as QProcess takes them, each of a file name's bytes kept.
QStringList exportArgumentList(const ExportOptions& options);

// The command line that exports the run as a video, as a user pastes it into
// a shell: "stukniecia --guests 30 --seed 7 --pace 500 --video
// stukniecia.mp4". The program goes by its bare name when the shell's PATH
// finds this very program under it, else by its whole path, quoted for the
// shell where needed.
QString reproducingCommand(const RunRecipe& run, const QString& programPath);

} // namespace stukniecia
