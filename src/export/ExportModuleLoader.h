#pragma once

#include "ExportJob.h"
#include "ExportOptions.h"

#include <memory>
#include <string>

namespace stukniecia {

struct ExportModuleEntries;

// The export module (ExportModule.h) loaded into the process. Plain C++ and
// the dynamic loader only, so that both the command line and the window can
// use it without linking FFmpeg. A loaded module stays for the rest of the
// process: its threads and FFmpeg's may outlive any one caller.
class ExportModuleLoader {
public:
    // The module beside the program (the build tree), or in the program's
    // library folder once installed.
    static ExportModuleLoader load();
    // The module in `file`, e.g. the one a test program is built with.
    static ExportModuleLoader load(const std::string& file);

    bool loaded() const { return entries_ != nullptr; }

    // When not loaded: "Nie wczytano modułu eksportu <file>: <reason>."
    const std::string& failure() const { return failure_; }

    // The command line's export; its exit status. Only when loaded.
    int runCommandLine(const ExportOptions& options) const;

    // A job for `options` (a seed and at least one output given); null when
    // memory ran out. Only when loaded.
    std::unique_ptr<ExportJob> makeJob(const ExportOptions& options) const;

private:
    const ExportModuleEntries* entries_ = nullptr;
    std::string failure_;
};

} // namespace stukniecia
