/*
 * Carries out what the command line asked for and returns the exit status: it runs the window,
 * replaces the process with the export program, or prints the help, the version or a mistake. A
 * Failure thrown while the window is prepared or the export is started is caught here and told as
 * one line on stderr.
 */
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/DisplayWatch.h"
#include "app/ScreenScale.h"
#include "app/WindowStartup.h"
#include "export/ExitStatus.h"
#include "export/ExportProgram.h"
#include "failure/Failure.h"
#include "frames/SystemErrorText.h"
#include "language/Translation.h"
#include "language/UserLanguage.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace stukniecia {

namespace {

bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    // fwrite() may only fill the buffer, so a full disk can show up first at the flush; both must
    // succeed.
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

// What was asked for on stdout; as in GNU tools, output that cannot be
// written (a full disk, a closed file) fails the program, with the reason.
int answer(const QString& text)
{
    if (print(stdout, text))
        return exitSuccess;
    // errno is read before the second print() can overwrite it.
    const QString reason = QString::fromStdString(systemErrorText(errno));
    print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") +
                      QCoreApplication::translate("Program", "Nie wypisano na standardowe wyjście: %1.").arg(reason) +
                      u'\n');
    return exitFailure;
}

void tellFailure(const std::string& sentence)
{
    std::fputs(failureLine(sentence).c_str(), stderr);
}

} // namespace

int runWindow(int& argc, char** argv, const WindowOptions& options)
{
    // Before Qt takes its -display out of the arguments.
    const std::optional<std::string> display = DisplayWatch::displayName(argc, argv);
    // The form is declared after the application so that it is destroyed first, as widgets must
    // not outlive QApplication. The watch, declared last, stops its thread before either goes.
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TForm1> form;
    try {
        refuseUnusableScale();
        app = openWindowApplication(argc, argv);
        if (!app)
            return exitFailure;
        prepareWindowApplication(*app);
        form = std::make_unique<TForm1>(options);
        // Needs the finished form, whose minimum size is compared with the screen.
        refuseScaleTooLargeFor(*form);
    } catch (const Failure& e) {
        tellFailure(e.what());
        return exitFailure;
    }
    std::optional<DisplayWatch> watch;
    // The platform is known only once the application exists. DISPLAY may be set while Qt uses
    // another platform, and then there is nothing to watch.
    if (display && QGuiApplication::platformName() == QStringLiteral("xcb"))
        watch.emplace(*display);
    showWithinScreen(*form);
    return app->exec();
}

int runExportProgram(char** argv)
{
    try {
        // execv() returns only when it fails, so the throw after it needs no condition.
        const std::string program = exportProgramPath();
        ::execv(program.c_str(), argv);
        throw Failure(withArguments(translated("Program", "Nie uruchomiono programu eksportu %1: %2."),
                                    {program, systemErrorText(errno)}));
    } catch (const Failure& e) {
        tellFailure(e.what());
    }
    return exitFailure;
}

int tellCommandLine(int& argc, char** argv, const CommandLine& line)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(STUKNIECIA_VERSION));
    // Qt's own texts of the help (the usage line, its headings) in the same language.
    installUserLanguage(app);
    switch (line.request()) {
    case CommandLine::Request::help:
        return answer(line.helpText());
    case CommandLine::Request::version:
        return answer(CommandLine::versionText() + u'\n');
    default:
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + line.mistake() + u'\n' +
                          line.usageLine() + u'\n');
        return exitUsage;
    }
}

std::string failureLine(const std::string& sentence)
{
    // glibc sets this name before main(), so the line can be made without an application object.
    return std::string(program_invocation_short_name) + ": " + withFullStop(sentence) + '\n';
}

} // namespace stukniecia
