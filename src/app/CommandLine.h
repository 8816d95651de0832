#pragma once

#include "ExportOptions.h"
#include "WindowOptions.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace stukniecia {

// The program's command line: whether it asks for the window, an export
// without one, the help or the version, and the options' values. Parsing
// needs no application object; the texts Qt adds (the usage line, its own
// error messages) come in the language of the translation installed when
// the line is parsed.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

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
    bool readValues();
    bool readOutputs();
    bool fail(const QString& mistake);

    QCommandLineParser parser_;
    QCommandLineOption guests_;
    QCommandLineOption seed_;
    QCommandLineOption frames_;
    QCommandLineOption video_;
    QCommandLineOption fps_;
    QCommandLineOption lead_;
    QCommandLineOption hold_;
    QCommandLineOption quiet_;
    QCommandLineOption help_;
    QCommandLineOption version_;

    Request request_ = Request::mistake;
    WindowOptions window_;
    ExportOptions export_;
    QString mistake_;
};

} // namespace stukniecia
