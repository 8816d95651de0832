#pragma once

#include "ExportJob.h"
#include "ExportOptions.h"
#include "Translation.h"

// The export lives in a module of its own that the program loads only when
// it exports: FFmpeg's libraries and the hundred and more they bring take a
// good part of a second to load, which the window must not wait for.
namespace stukniecia {

inline constexpr const char* exportModuleFile = "stukniecia-export.so";
inline constexpr const char* exportModuleEntry = "stukniecia_export_entries";

// Changes whenever these entries or the types they take change, so that a
// module from another build is refused rather than called.
inline constexpr int exportModuleVersion = 3;

struct ExportModuleEntries {
    int version;
    // The command line's export: messages and progress on stderr, stop
    // signals caught; the exit status (Export.h).
    int (*runCommandLine)(const ExportOptions& options);
    // A job for `options`, which must have a seed and at least one output.
    // Owned by the caller; null when memory ran out.
    ExportJob* (*makeJob)(const ExportOptions& options);
    // The module's texts in the program's language: it has its own copy of
    // Translation.h's hook, told at each load.
    void (*useLanguage)(const Language& language);
};

} // namespace stukniecia

extern "C" __attribute__((visibility("default"))) const stukniecia::ExportModuleEntries* stukniecia_export_entries();
