#pragma once

#include "export/ExportOptions.h"
#include "language/UserLanguage.h"
#include "ui/WindowOptions.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace stukniecia {

// The program's command line: whether it asks for the window, an export
// without one, the help or the version, and the options' values. Qt's own
// options of every Qt program (-platform, -style, -qwindowgeometry, …) are
// taken and left to the application object. Parsing needs no application
// object, and what is wrong is told in the program's own words; the texts
// Qt adds to the help (the usage line, its headings) come in the language
// of the translation installed when they are asked for.
class CommandLine {
    // The line is parsed once, before the program knows whether it makes an
    // application object for a window.
    STUK_DECLARE_EARLY_TR_FUNCTIONS(CommandLine)

public:
    enum class Request { window, exportRun, help, version, mistake };

    // `arguments` as main() has them, the program first.
    explicit CommandLine(const QStringList& arguments);

    static QStringList argumentsOf(int argc, char** argv);

    Request request() const { return request_; }
    const WindowOptions& windowOptions() const { return window_; }
    const ExportOptions& exportOptions() const { return export_; }

    // What is wrong with the line, when request() is mistake.
    const QString& mistake() const { return mistake_; }

    QString helpText() const;
    QString usageLine() const;
    static QString versionText();

private:
    void parse(const QStringList& arguments);
    QString parseMistake() const;
    bool readExportOptions();
    bool fail(const QString& mistake);

    QCommandLineParser parser_;
    std::vector<QCommandLineOption> exportOptions_; // exportOptionTable()'s, in its order
    QCommandLineOption fullScreen_;
    QCommandLineOption smooth_;
    QCommandLineOption help_;
    QCommandLineOption version_;

    Request request_ = Request::mistake;
    WindowOptions window_;
    ExportOptions export_;
    QString mistake_;
};

} // namespace stukniecia
