#include "CommandLine.h"
#include "ExitStatus.h"
#include "FileSizeSignal.h"
#include "Program.h"
#include "TForm1.h"
#include "UserLanguage.h"
#include "WindowStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace stukniecia;
    ignoreFileSizeSignal();
    chooseUserLanguage();
    const CommandLine line(CommandLine::argumentsOf(argc, argv));
    if (line.request() != CommandLine::Request::window) {
        QCoreApplication app(argc, argv);
        return runWithoutWindow(app);
    }
    const auto app = openWindowApplication(argc, argv);
    if (!app)
        return exitFailure;
    prepareWindowApplication(*app);
    TForm1 form(line.windowOptions());
    form.show();
    return app->exec();
}
