#include "app/CommandLine.h"

#include "app/NumberText.h"
#include "export/VideoFormat.h"
#include "model/SeatingCapacity.h"
#include "ui/FileNameText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>

namespace stukniecia {

namespace {

constexpr std::int64_t maxFps = 1000;
constexpr std::int64_t maxSeconds = 3600; // of --hold and --lead
constexpr std::uint64_t maxPaceMs = 3'600'000;

// The options QGuiApplication and QApplication take out of argv themselves,
// as every Qt program has them; with a value, or alone.
constexpr const char* qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                          "qwindowtitle", "title", "session", "display", "name",
                                          "style", "stylesheet", "qmljsdebugger"};
constexpr const char* qtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char* name : qtValueOptions)
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x"));
    for (const char* name : qtFlagOptions)
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// "ff0000": red, as a colour is written on web pages; the canvas's colour
// has red in its low byte.
std::optional<TColor> colourOf(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!hex.match(text).hasMatch())
        return std::nullopt;
    const uint rgb = text.toUInt(nullptr, 16);
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

QString quoted(const QString& text)
{
    return CommandLine::tr("„%1”").arg(text);
}

QString guestsHelp()
{
    return CommandLine::tr("Liczba biesiadników, od 0 do %1 (domyślnie 4). Rozsadzenie wszystkich udaje się do %2 "
                           "zawsze, od %3 do %4 czasem, zależnie od ziarna, od %5 do %1 rzadko, a więcej nigdy. W "
                           "oknie ustawia pole liczby, z --frames lub --video wybiera przebieg do zapisania.")
        .arg(largestSeatedCount)
        .arg(largestAlwaysSeated)
        .arg(largestAlwaysSeated + 1)
        .arg(largestOftenSeated)
        .arg(largestOftenSeated + 1);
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
        "  143  przerwane przez SIGTERM; zapisane pliki są całe\n"
        "  138  anulowane przez SIGUSR1, jak „Anuluj” w oknie: z filmu nie zostaje nic\n");
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : guests_(QStringLiteral("guests"), guestsHelp(), QStringLiteral("N")),
      seed_(QStringLiteral("seed"),
            tr("Ziarno losowania, od 0 do 18446744073709551615, zamiast zegara: to samo ziarno i ta "
               "sama liczba biesiadników dają to samo rozsadzenie i te same klatki."),
            QStringLiteral("S")),
      frames_(QStringLiteral("frames"),
              tr("Zapisuje klatki przebiegu bez okna, jako KATALOG/N/k.bmp dla każdego stuknięcia k, "
                 "tak jak zapis z okna."),
              tr("KATALOG")),
      video_(QStringLiteral("video"),
             tr("Zapisuje przebieg bez okna jako film, rodzaj według rozszerzenia: .mp4 (H.264, do "
                "stron WWW), .webm (VP9), .mkv (FFV1, bez strat), .gif (animacja w kółko, każda "
                "klatka co do piksela taka jak obraz)."),
             tr("PLIK")),
      fps_(QStringLiteral("fps"),
           tr("Klatki filmu na sekundę (domyślnie 30). GIF mierzy czas klatki w setnych sekundy: "
              "bierze najbliższy, lecz nie krótszy niż 2 setne (30 kl./s daje 3 setne, czyli 33,3 "
              "kl./s)."),
           QStringLiteral("F")),
      lead_(QStringLiteral("lead"),
            tr("Jak długo film pokazuje samych posadzonych biesiadników, przed pierwszym "
               "stuknięciem (domyślnie 1; 0: wcale)."),
            tr("SEKUNDY")),
      hold_(QStringLiteral("hold"), tr("Jak długo film pokazuje końcowy napis (domyślnie 3)."),
            tr("SEKUNDY")),
      pace_(QStringLiteral("pace"),
            tr("Jak długo film pokazuje każde stuknięcie, w milisekundach, jak suwak „Szybkość” w "
               "oknie (domyślnie 0: jedna klatka na stuknięcie); najmniej jedna klatka."),
            QStringLiteral("MS")),
      outline_(QStringLiteral("outline"),
               tr("Kolor obwódek biesiadników jako RRGGBB (domyślnie 000000, czarny). W oknie każdy "
                  "kolejny przebieg obwodzi ich kolorem ostatniej kreski poprzedniego; „Kopiuj "
                  "polecenie” podaje go tą opcją."),
               QStringLiteral("RRGGBB")),
      background_(QStringLiteral("background"),
                  tr("Kolor tła jako RRGGBB (domyślnie ffffff, biały). W oknie start ponowiony przed "
                     "pierwszym stuknięciem maluje tło kolorem ostatniego biesiadnika; „Kopiuj "
                     "polecenie” podaje go tą opcją."),
                  QStringLiteral("RRGGBB")),
      progressFd_(QStringLiteral("progress-fd"),
                  tr("Postęp dla programu, który uruchamia eksport: wiersze „progress ZROBIONE "
                     "WSZYSTKIE”, a na koniec nieudanego „failure ZDANIE”, do deskryptora N."),
                  QStringLiteral("N")),
      quiet_(QStringLiteral("quiet"), tr("Bez wiersza postępu w terminalu.")),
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
    parser_.addOptions({help_, version_, guests_, seed_, frames_, video_, fps_, pace_, lead_, hold_, outline_,
                        background_, quiet_, progressFd_, fullScreen_, smooth_});
    parser_.addOptions(qtOptions());
    parse(arguments);
}

QStringList CommandLine::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameText(argv[i]); // file names are bytes, whatever the locale makes of them
    return arguments;
}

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
    for (const QCommandLineOption* option : {&guests_, &seed_, &frames_, &video_, &fps_, &pace_, &lead_, &hold_,
                                             &outline_, &background_, &progressFd_}) {
        if (parser_.values(*option).size() > 1) {
            fail(tr("--%1 podano więcej niż raz; każda opcja może być podana tylko raz.").arg(option->names().first()));
            return;
        }
    }
    if (!readValues() || !readOutputs())
        return;
    request_ = export_.framesFolder || export_.videoFile ? Request::exportRun : Request::window;
}

// Qt's parser words its errors in English, with straight quotes.
QString CommandLine::parseMistake() const
{
    const QStringList unknown = parser_.unknownOptionNames();
    if (unknown.size() == 1)
        return tr("Nieznana opcja %1.").arg(quoted(unknown.first()));
    if (!unknown.isEmpty()) {
        QStringList names;
        for (const QString& name : unknown)
            names << quoted(name);
        return tr("Nieznane opcje: %1.").arg(names.join(QStringLiteral(", ")));
    }
    static const QRegularExpression named(QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"));
    const QRegularExpressionMatch match = named.match(parser_.errorText());
    if (!match.hasMatch())
        return parser_.errorText();
    return (match.captured(1) == QStringLiteral("Missing") ? tr("Brak wartości po %1.")
                                                            : tr("Zbędna wartość po %1."))
        .arg(quoted(match.captured(2)));
}

bool CommandLine::readValues()
{
    if (parser_.isSet(guests_)) {
        const QString text = parser_.value(guests_);
        const auto guests = wholeNumber(text);
        const auto largest = static_cast<std::uint64_t>(largestSeatedCount);
        if (!guests)
            return fail(tr("--guests: %1 nie jest liczbą biesiadników (liczba całkowita od 0 do %2).")
                            .arg(quoted(text))
                            .arg(largest));
        if (*guests > largest)
            return fail(tr("--guests: %1 to więcej biesiadników, niż obraz pomieści: najwyżej %2.")
                            .arg(quoted(text))
                            .arg(largest));
        window_.guests = export_.guests = static_cast<std::int32_t>(*guests);
    }
    if (parser_.isSet(seed_)) {
        const QString text = parser_.value(seed_);
        const auto seed = wholeNumber(text);
        if (!seed)
            return fail(tr("--seed: %1 nie jest ziarnem (liczba całkowita od 0 do "
                           "18446744073709551615).")
                            .arg(quoted(text)));
        window_.seed = export_.seed = *seed;
    }
    if (parser_.isSet(fps_)) {
        const QString text = parser_.value(fps_);
        const auto fps = decimalNumber(text);
        if (!fps || fps->num == 0 || fps->num > maxFps * fps->den)
            return fail(tr("--fps: %1 nie jest liczbą klatek na sekundę (liczba większa od 0, "
                           "najwyżej 1000, do trzech miejsc po przecinku).")
                            .arg(quoted(text)));
        export_.fps = *fps;
    }
    for (const auto& [option, seconds] : {std::pair{&lead_, &export_.leadSeconds}, std::pair{&hold_, &export_.holdSeconds}}) {
        if (!parser_.isSet(*option))
            continue;
        const QString text = parser_.value(*option);
        const auto value = decimalNumber(text);
        if (!value || value->num > maxSeconds * value->den)
            return fail(tr("--%1: %2 nie jest czasem w sekundach (liczba od 0 do 3600, do trzech "
                           "miejsc po przecinku).")
                            .arg(option->names().first(), quoted(text)));
        *seconds = static_cast<double>(value->num) / static_cast<double>(value->den);
    }
    export_.quiet = parser_.isSet(quiet_);
    window_.fullScreen = parser_.isSet(fullScreen_);
    window_.smooth = parser_.isSet(smooth_);
    return readVideoValues();
}

bool CommandLine::readVideoValues()
{
    if (parser_.isSet(pace_)) {
        const QString text = parser_.value(pace_);
        const auto pace = wholeNumber(text);
        if (!pace || *pace > maxPaceMs)
            return fail(tr("--pace: %1 nie jest czasem w milisekundach (liczba całkowita od 0 do %2).")
                            .arg(quoted(text))
                            .arg(maxPaceMs));
        export_.paceMs = static_cast<std::int32_t>(*pace);
    }
    for (const auto& [option, colour] : {std::pair{&outline_, &export_.startColours.outline},
                                         std::pair{&background_, &export_.startColours.background}}) {
        if (!parser_.isSet(*option))
            continue;
        const QString text = parser_.value(*option);
        const auto value = colourOf(text);
        if (!value)
            return fail(tr("--%1: %2 nie jest kolorem (sześć cyfr szesnastkowych RRGGBB, np. ff0000).")
                            .arg(option->names().first(), quoted(text)));
        *colour = *value;
    }
    if (parser_.isSet(progressFd_)) {
        const QString text = parser_.value(progressFd_);
        const auto fd = wholeNumber(text);
        if (!fd || *fd > std::numeric_limits<int>::max())
            return fail(tr("--progress-fd: %1 nie jest numerem deskryptora.").arg(quoted(text)));
        export_.progressFd = static_cast<int>(*fd);
    }
    return true;
}

bool CommandLine::readOutputs()
{
    if (parser_.isSet(frames_)) {
        QString folder = parser_.value(frames_);
        if (folder.isEmpty())
            return fail(tr("--frames: brak nazwy katalogu."));
        if (!folder.endsWith(u'/'))
            folder += u'/';
        export_.framesFolder = fileNameBytes(folder);
    }
    if (parser_.isSet(video_)) {
        const QString file = parser_.value(video_);
        const VideoFormat* format = videoFormatFor(fileNameBytes(file));
        if (!format)
            return fail(tr("--video: %1 nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, "
                           ".mkv lub .gif.")
                            .arg(quoted(shownFileName(file))));
        if (format->codec == VideoCodec::gif && gifFrameDelay(export_.fps) > longestGifFrameDelay)
            return fail(tr("--fps: %1 to za mało dla GIF-a: GIF trzyma klatkę najwyżej 655,35 s, czyli "
                           "potrzebuje co najmniej 0,002 klatki na sekundę.")
                            .arg(quoted(parser_.value(fps_))));
        export_.videoFile = fileNameBytes(file);
    }
    for (const QCommandLineOption* videoOnly : {&fps_, &pace_, &lead_, &hold_}) {
        if (!export_.videoFile && parser_.isSet(*videoOnly))
            return fail(tr("--%1 dotyczy filmu i działa tylko z --video.").arg(videoOnly->names().first()));
    }
    for (const QCommandLineOption* exportOnly : {&quiet_, &outline_, &background_, &progressFd_}) {
        if (!export_.videoFile && !export_.framesFolder && parser_.isSet(*exportOnly))
            return fail(tr("--%1 działa tylko z --frames lub --video.").arg(exportOnly->names().first()));
    }
    return true;
}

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

QString CommandLine::usageLine() const
{
    return parser_.helpText().section(u'\n', 0, 0);
}

QString CommandLine::versionText()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

} // namespace stukniecia
