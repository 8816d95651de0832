#include "Program.h"

#include "CommandLine.h"
#include "ExitStatus.h"
#include "ExportModuleLoader.h"
#include "UserLanguage.h"

#include <QCoreApplication>

#include <cstdio>

namespace stukniecia {

namespace {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

int runWithoutWindow(QCoreApplication& app)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(STUKNIECIA_VERSION));
    // Qt's own texts of the command line (the usage line, its errors) in the same language.
    installUserLanguage(app);
    const CommandLine line(app.arguments());
    switch (line.request()) {
    case CommandLine::Request::help:
        print(stdout, line.helpText());
        return exitSuccess;
    case CommandLine::Request::version:
        print(stdout, CommandLine::versionText() + u'\n');
        return exitSuccess;
    case CommandLine::Request::mistake:
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + line.mistake() + u'\n' +
                          line.usageLine() + u'\n');
        return exitUsage;
    case CommandLine::Request::exportRun:
    case CommandLine::Request::window: // main() opens the window itself
        break;
    }
    const ExportModuleLoader module = ExportModuleLoader::load();
    if (!module.loaded()) {
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") +
                          QString::fromStdString(module.failure()) + u'\n');
        return exitFailure;
    }
    return module.runCommandLine(line.exportOptions());
}

} // namespace stukniecia
