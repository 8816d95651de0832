/*
 * Declares the options to a QCommandLineParser and settles, inside the constructor, what the
 * program is asked to do. parse() stops at the first mistake, or at help or version; otherwise the
 * table's readers fill export_, window_ is derived from it, and the request becomes an export or
 * the window. No later call changes the stored result, but the help and usage texts are made by
 * the parser at each call. exportOptions_[i] has to stay the option for exportOptionTable()[i],
 * because the values are matched by index.
 */
#include "app/CommandLine.h"

#include "export/ExportArguments.h"
#include "ui/FileNameText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <span>

namespace stukniecia {

namespace {

// The options QGuiApplication and QApplication take out of argv themselves,
// as every Qt program has them; with a value, or alone.
constexpr const char* qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                          "qwindowtitle", "title", "session", "display", "name",
                                          "style", "stylesheet", "qmljsdebugger"};
// An option that takes a value must not be listed here: its value would be left over as a
// positional argument, which parse() refuses.
constexpr const char* qtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    // A value name that is not empty is what makes the parser expect a value. The text itself is
    // not displayed, since these options are hidden from the help.
    for (const char* name : qtValueOptions)
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x"));
    for (const char* name : qtFlagOptions)
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

QString quoted(const QString& text)
{
    return CommandLine::tr("„%1”").arg(text);
}

// Makes one option per table row, in the table's order, which parse() and readExportOptions()
// count on when they look options up by index.
std::vector<QCommandLineOption> qtOptionsOf(std::span<const ExportOption> table)
{
    std::vector<QCommandLineOption> options;
    for (const ExportOption& option : table) {
        const QString name = QString::fromLatin1(option.name);
        const QString help = QString::fromStdString(option.help());
        // valueName is tested before it is called: a row without one becomes a plain flag.
        if (option.valueName)
            options.emplace_back(name, help, QString::fromStdString(option.valueName()));
        else
            options.emplace_back(name, help);
    }
    return options;
}

// What QCommandLineParser has no place for.
QString exitStatusHelp()
{
    return CommandLine::tr(
        "\nKody wyjścia:\n"
        "  0    zrobione\n"
        "  1    nie zrobione: liczby nie da się rozsadzić, rozsadzanie się zacięło\n"
        "       albo pliku nie zapisano\n"
        "  2    błędny wiersz poleceń\n"
        "  130  przerwane przez Ctrl-C (SIGINT); zapisane pliki są całe\n"
        "  138  anulowane przez SIGUSR1, jak „Anuluj” w oknie: z filmu nie zostaje nic\n"
        "  141  przerwane, bo postępu nie da się już pisać do --progress-fd (jego\n"
        "       odbiorca zniknął); zapisane pliki są całe\n"
        "  143  przerwane przez SIGTERM; zapisane pliki są całe\n");
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : exportOptions_(qtOptionsOf(exportOptionTable())),
      fullScreen_(QStringLiteral("fullscreen"),
                  tr("Otwiera okno na pełnym ekranie, sam obraz, 1:1 tam, gdzie się mieści (F11 lub Esc wraca).")),
      smooth_(QStringLiteral("smooth"),
              tr("Wygładza obraz pokazany w mniejszej skali, tak by cienkie linie zostały całe.")),
      // Named with the class: lupdate loses the class at the braces before.
      help_({QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("Pokazuje tę pomoc.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, CommandLine::tr("Pokazuje numer wersji."))
{
    parser_.setApplicationDescription(
        CommandLine::tr("Ile stuknięć kieliszków potrzeba, aby każdy biesiadnik stuknął się z każdym.\n"
                        "Bez opcji otwiera okno; z --frames lub --video zapisuje przebieg bez okna."));
    // Qt's own options are single words after one dash.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help lists options in the order they are added. The parser does not add an option whose
    // name is already taken, so a clash is decided in favour of the earlier one.
    parser_.addOptions({help_, version_});
    parser_.addOptions(QList<QCommandLineOption>(exportOptions_.begin(), exportOptions_.end()));
    parser_.addOptions({fullScreen_, smooth_});
    parser_.addOptions(qtOptions());
    // Has to come last: an option not added by now would be reported as unknown.
    parse(arguments);
}

QStringList CommandLine::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameText(argv[i]); // file names are bytes, whatever the locale makes of them
    return arguments;
}

// The order of the checks is the order of precedence. An unknown option is a mistake even next to
// --help, help wins over version, and both win over a stray argument or a bad export value.
void CommandLine::parse(const QStringList& arguments)
{
    if (!parser_.parse(arguments)) {
        fail(parseMistake());
        return;
    }
    if (parser_.isSet(help_)) {
        request_ = Request::help;
        return;
    }
    if (parser_.isSet(version_)) {
        request_ = Request::version;
        return;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        fail(tr("Nieoczekiwany argument %1.").arg(quoted(parser_.positionalArguments().first())));
        return;
    }
    // One value is taken of each option: a second one, silently winning,
    // would be one of the two the user did not get.
    const std::span<const ExportOption> table = exportOptionTable();
    // Only options with a value are counted, so a repeated flag does no harm. This runs before the
    // values are read, because value() would quietly return the last one given.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].valueName && parser_.values(exportOptions_[i]).size() > 1) {
            fail(tr("--%1 podano więcej niż raz; każda opcja może być podana tylko raz.").arg(table[i].name));
            return;
        }
    }
    if (!readExportOptions())
        return;
    // Guests and seed come from the same table as the export's options, so they are read once and
    // copied for the window.
    window_.guests = export_.guests;
    window_.seed = export_.seed;
    window_.fullScreen = parser_.isSet(fullScreen_);
    window_.smooth = parser_.isSet(smooth_);
    // Either output is enough for an export; with neither, the request is the window.
    request_ = export_.framesFolder || export_.videoFile ? Request::exportRun : Request::window;
}

// Qt's parser words its errors in English, with straight quotes.
QString CommandLine::parseMistake() const
{
    // Unknown names are asked for first because the parser gives them as a list. Other errors are
    // known only by their English text.
    const QStringList unknown = parser_.unknownOptionNames();
    if (unknown.size() == 1)
        return tr("Nieznana opcja %1.").arg(quoted(unknown.first()));
    if (!unknown.isEmpty()) {
        QStringList names;
        for (const QString& name : unknown)
            names << quoted(name);
        return tr("Nieznane opcje: %1.").arg(names.join(QStringLiteral(", ")));
    }
    // From "Missing value after '-style'." the groups are "Missing" and "-style". A text that does
    // not match, such as a translated one, is returned as Qt worded it.
    static const QRegularExpression named(QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"));
    const QRegularExpressionMatch match = named.match(parser_.errorText());
    if (!match.hasMatch())
        return parser_.errorText();
    return (match.captured(1) == QStringLiteral("Missing") ? tr("Brak wartości po %1.")
                                                            : tr("Zbędna wartość po %1."))
        .arg(quoted(match.captured(2)));
}

// Each value read as the table reads it, then each option where it may be
// given.
bool CommandLine::readExportOptions()
{
    // Takes two passes, since the second needs the whole of export_. If the use were checked while
    // reading, an option for films standing before --video in the table would be refused even with
    // --video given.
    const std::span<const ExportOption> table = exportOptionTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!parser_.isSet(exportOptions_[i]))
            continue;
        // A flag has no value, so its reader gets an empty string. Other values pass through
        // fileNameBytes(), the counterpart of fileNameText() in argumentsOf(); changing one calls
        // for changing the other.
        const std::string value = table[i].valueName ? fileNameBytes(parser_.value(exportOptions_[i])) : std::string();
        if (const auto mistake = table[i].read(value, export_))
            return fail(QString::fromStdString(*mistake));
    }
    const bool video = export_.videoFile.has_value();
    // A film counts as an output too, so options for any export pass with --video alone.
    const bool output = video || export_.framesFolder;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!parser_.isSet(exportOptions_[i]))
            continue;
        if (table[i].use == ExportOption::Use::video && !video)
            return fail(tr("--%1 dotyczy filmu i działa tylko z --video.").arg(table[i].name));
        if (table[i].use == ExportOption::Use::anyExport && !output)
            return fail(tr("--%1 działa tylko z --frames lub --video.").arg(table[i].name));
    }
    return true;
}

// Returns false so that readExportOptions() can record the mistake and leave in one statement.
bool CommandLine::fail(const QString& mistake)
{
    request_ = Request::mistake;
    mistake_ = mistake;
    return false;
}

QString CommandLine::helpText() const
{
    return parser_.helpText() + exitStatusHelp();
}

// Relies on the parser putting the usage on the first line of its help, ahead of the description.
QString CommandLine::usageLine() const
{
    return parser_.helpText().section(u'\n', 0, 0);
}

// Both parts are read from the application at the call, so tellCommandLine() sets the version
// before asking.
QString CommandLine::versionText()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

} // namespace stukniecia
