#pragma once

#include <QString>

#include <cstdint>

namespace stukniecia {

// What makes a run again: its guest count, and the seed with which the
// export's --seed seats the guests where this run seated them.
struct RunRecipe {
    std::int32_t guests = 0;
    std::uint64_t seed = 0;
};

// The command line that exports the run as a video, as a user pastes it into
// a shell: "stukniecia --guests 30 --seed 7 --video stukniecia.mp4". The
// program goes by its bare name when the shell's PATH finds this very program
// under it, else by its whole path, quoted for the shell where needed.
QString reproducingCommand(const RunRecipe& run, const QString& programPath);

} // namespace stukniecia
