/*
 * Finds the export module in one of two places, loads it and hands the options to its entry
 * function, whose result becomes the exit status.
 */
#include "ExportModuleLoader.h"

#include "ExitStatus.h"
#include "ExportModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace stukniecia {

namespace {

// Beside the program in the build tree; in its folder under the library
// folder once installed.
QStringList moduleCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString file = QString::fromLatin1(exportModuleFile);
    return {programFolder + u'/' + file,
            programFolder + u'/' + QStringLiteral(STUK_EXPORT_MODULE_FOLDER) + u'/' + file};
}

} // namespace

int runExportModule(const ExportOptions& options)
{
    const QStringList candidates = moduleCandidates();
    // Starts from the last candidate so that, when neither file exists, the error message still
    // names a path.
    QString path = candidates.back();
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    QLibrary module(path);
    // resolve() loads the library if needed, so a null entry means either a failed load or a
    // missing symbol; errorString() tells which.
    const auto entry = reinterpret_cast<ExportModuleEntry>(module.resolve(exportModuleEntry));
    if (!entry) {
        std::fprintf(stderr, "%s: nie wczytano modułu eksportu %s: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(path),
                     qPrintable(module.errorString()));
        return exitFailure;
    }
    return entry(options);
}

} // namespace stukniecia
