#pragma once

#include "ExportOptions.h"

// The export lives in a module of its own that the program loads only when
// the command line asks for an export: FFmpeg's libraries and the hundred
// and more they bring take a good part of a second to load, which the
// window must not wait for.
namespace stukniecia {

// The module's file name, and the function it offers: exportRun().
inline constexpr const char* exportModuleFile = "stukniecia-export.so";
inline constexpr const char* exportModuleEntry = "stukniecia_export_run";
using ExportModuleEntry = int (*)(const ExportOptions& options);

} // namespace stukniecia

extern "C" __attribute__((visibility("default"))) int stukniecia_export_run(const stukniecia::ExportOptions& options);
