/*
 * Gathers the module's functions in one table, handed out by a single entry function that the
 * loader finds by name.
 */
#include "ExportModule.h"

#include "Export.h"
#include "ExportRun.h"

#include <new>

namespace stukniecia {

namespace {

ExportJob* makeJob(const ExportOptions& options)
{
    try {
        return new ExportRun(options);
    } catch (const std::bad_alloc&) {
        // Memory running out becomes null; other exceptions pass through.
        return nullptr;
    }
}

constexpr ExportModuleEntries entries{exportModuleVersion, exportRun, makeJob, useLanguage};

} // namespace

} // namespace stukniecia

const stukniecia::ExportModuleEntries* stukniecia_export_entries()
{
    return &stukniecia::entries;
}
