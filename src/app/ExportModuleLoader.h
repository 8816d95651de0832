#pragma once

#include "ExportOptions.h"

namespace stukniecia {

// Loads the export module (ExportModule.h) from beside the program, or from
// where it is installed, and runs the export. Returns its exit status; 1,
// with the reason on stderr, when the module cannot be loaded.
int runExportModule(const ExportOptions& options);

} // namespace stukniecia
