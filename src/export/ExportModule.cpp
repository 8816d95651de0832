#include "ExportModule.h"

#include "Export.h"

int stukniecia_export_run(const stukniecia::ExportOptions& options)
{
    return stukniecia::exportRun(options);
}
