#pragma once

#include "render/StartColours.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace stukniecia {

// What makes a run again: its guest count, the seed with which the
// export's --seed seats the guests where this run seated them, the colours
// its start found, and the pace it is shown at.
struct RunRecipe {
    std::int32_t guests = 0;
    std::uint64_t seed = 0;
    StartColours start;
    std::int32_t paceMs = 0; // 0: one frame a clink
};

// The export's options for the run, but its output: "--guests 30 --seed 7
// --pace 500", then --outline and --background where they are not the first
// run's black and white. The window's video is made with these.
QStringList exportArguments(const RunRecipe& run);

// The command line that exports the run as a video, as a user pastes it into
// a shell: "stukniecia --guests 30 --seed 7 --pace 500 --video
// stukniecia.mp4". The program goes by its bare name when the shell's PATH
// finds this very program under it, else by its whole path, quoted for the
// shell where needed.
QString reproducingCommand(const RunRecipe& run, const QString& programPath);

} // namespace stukniecia
