#include "Program.h"

#include "CommandLine.h"
#include "ExitStatus.h"
#include "ExportModuleLoader.h"
#include "SystemErrorText.h"
#include "UserLanguage.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>

namespace stukniecia {

namespace {

bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

// What was asked for on stdout; as in GNU tools, output that cannot be
// written (a full disk, a closed file) fails the program, with the reason.
int answer(const QString& text)
{
    if (print(stdout, text))
        return exitSuccess;
    const QString reason = QString::fromStdString(systemErrorText(errno));
    print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") +
                      QCoreApplication::translate("Program", "Nie wypisano na standardowe wyjście: %1.").arg(reason) +
                      u'\n');
    return exitFailure;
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
        return answer(line.helpText());
    case CommandLine::Request::version:
        return answer(CommandLine::versionText() + u'\n');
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
