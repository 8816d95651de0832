#pragma once

#include "export/ExportOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stukniecia {

// One option of the export's command line: its name, its place in the help,
// how its value is read into the options and written back from them. Both
// programs' command line reads every option through this table, and the
// window builds its export's arguments with exportArguments(), so an
// option is added here and nowhere else (beside its field in ExportOptions
// or RunRecipe). An option's name is also its key in the page's link
// (stukniecia.html?guests=30&seed=7).
struct ExportOption {
    // Where the option may be given.
    enum class Use {
        anywhere, // the window's too: --guests and --seed preset its fields
        output,   // makes the line an export: --frames, --video
        anyExport, // with --frames or --video
        video     // with --video
    };

    const char* name;           // "guests", given as --guests
    std::string (*valueName)(); // "N" in the help; null for a flag, which takes no value
    std::string (*help)();
    Use use;
    // Reads `value` (empty for a flag) into `options`: the sentence that says
    // what is wrong with it, when it is no value of this option.
    std::optional<std::string> (*read)(std::string_view value, ExportOptions& options);
    // The value `options` have for the option ("" for a flag that is set);
    // none when it is the default, which goes unsaid.
    std::optional<std::string> (*write)(const ExportOptions& options);
};

// Every option, in the help's order. The command line reads them in this
// order too, so an option that depends on another (--fps on a GIF's
// --video) comes after it.
std::span<const ExportOption> exportOptionTable();

// The arguments that give `options` to the export, every option its write()
// gives, the outputs last: "--guests 30 --seed 7 --pace 500 --video
// stukniecia.mp4". A value that begins with a dash is joined to its option
// by "=", so that it stays a value.
std::vector<std::string> exportArguments(const ExportOptions& options);

} // namespace stukniecia
