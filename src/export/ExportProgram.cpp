/*
 * Finds the export program by turning the kernel's link to the running executable into a folder
 * and testing fixed places from there for execute permission. The first that passes is returned;
 * otherwise Failure names the paths tried.
 */
#include "export/ExportProgram.h"

#include "failure/Failure.h"
#include "language/Translation.h"

#include <climits>
#include <optional>

#include <unistd.h>

namespace stukniecia {

namespace {

constexpr const char* programName = "stukniecia-export";

std::optional<std::string> runningProgramFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating null, so the text is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::nullopt;
    const std::string program(path, static_cast<std::size_t>(length));
    // "/opt/bin/app" gives "/opt/bin"; "/app" gives an empty folder, which still joins to
    // "/stukniecia-export" below.
    const std::size_t slash = program.rfind('/');
    if (program.front() != '/' || slash == std::string::npos)
        return std::nullopt;
    return program.substr(0, slash);
}

bool runnable(const std::string& path)
{
    return ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string exportProgramPath()
{
    const std::string installed = STUK_EXPORT_PROGRAM_INSTALLED;
    const std::optional<std::string> folder = runningProgramFolder();
    // Only an unknown folder leads to the installed path; with a known one it is not tried.
    if (!folder) {
        if (runnable(installed))
            return installed;
        throw Failure(withArguments(translated("ExportProgram", "Nie znaleziono programu eksportu: /proc/self/exe "
                                                                "nie mówi, gdzie jest ten program, a w %1 go nie ma."),
                                    {installed}));
    }
    const std::string beside = *folder + '/' + programName;
    if (runnable(beside))
        return beside;
    const std::string relative = *folder + '/' + STUK_EXPORT_PROGRAM_RELATIVE;
    if (runnable(relative))
        return relative;
    throw Failure(withArguments(translated("ExportProgram", "Nie znaleziono programu eksportu ani w %1, ani w %2."),
                                {beside, relative}));
}

} // namespace stukniecia
