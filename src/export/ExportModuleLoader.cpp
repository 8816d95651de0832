/*
 * Finds the export module, loads it and checks its version before any other entry is used. A load
 * that fails still returns a loader, with the reason in failure() and no entries. Callers must
 * check loaded() before the two forwarding methods, which only assert it.
 */
#include "ExportModuleLoader.h"

#include "ExportModule.h"
#include "Translation.h"

#include <cassert>
#include <climits>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stukniecia {

namespace {

// The folder of the running program, from the kernel's own record of it.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink() writes no closing null, so the string below is built from the returned length.
    if (length <= 0)
        return ".";
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

bool exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

ExportModuleLoader ExportModuleLoader::load()
{
    const std::string folder = programFolder();
    const std::string beside = folder + '/' + exportModuleFile;
    // A module beside the program wins; if it is there but fails to load, the installed one is not
    // tried.
    if (exists(beside))
        return load(beside);
    return load(folder + '/' + STUK_EXPORT_MODULE_FOLDER + '/' + exportModuleFile);
}

ExportModuleLoader ExportModuleLoader::load(const std::string& file)
{
    ExportModuleLoader loader;
    const auto refuse = [&](const std::string& reason) {
        loader.failure_ =
            withArguments(translated("ExportModuleLoader", "Nie wczytano modułu eksportu %1: %2."), {file, reason});
        return loader;
    };
    // Never closed: see the class.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the functions at once, so a missing one is reported here and not in the
    // middle of an export.
    if (!handle)
        return refuse(::dlerror());
    using Entry = const ExportModuleEntries* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, exportModuleEntry));
    if (!entry)
        return refuse(::dlerror());
    const ExportModuleEntries* entries = entry();
    // The version must match before the other members are used, since their types may differ in
    // another build.
    if (!entries || entries->version != exportModuleVersion)
        return refuse(translated("ExportModuleLoader", "moduł pochodzi z innej wersji programu"));
    // Comes before the entries are handed out, so that the module's texts are in the right
    // language from the first call.
    entries->useLanguage(currentLanguage());
    loader.entries_ = entries;
    return loader;
}

int ExportModuleLoader::runCommandLine(const ExportOptions& options) const
{
    assert(loaded());
    return entries_->runCommandLine(options);
}

std::unique_ptr<ExportJob> ExportModuleLoader::makeJob(const ExportOptions& options) const
{
    assert(loaded());
    assert(options.seed && (options.videoFile || options.framesFolder));
    // The caller owns the job from here; a null from the module becomes an empty pointer.
    return std::unique_ptr<ExportJob>(entries_->makeJob(options));
}

} // namespace stukniecia
