#include "CommandLine.h"

#include "NumberText.h"
#include "VideoFormat.h"

#include <QCoreApplication>

#include <limits>

namespace stukniecia {

namespace {

constexpr std::int64_t maxFps = 1000;
constexpr std::int64_t maxHoldSeconds = 3600;

QString quoted(const QString& text)
{
    return QStringLiteral("„%1”").arg(text);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : guests_(QStringLiteral("guests"),
              QStringLiteral("Liczba biesiadników, od 0 do 2147483647 (domyślnie 4). W oknie ustawia pole "
                             "liczby, z --frames lub --video wybiera przebieg do zapisania."),
              QStringLiteral("N")),
      seed_(QStringLiteral("seed"),
            QStringLiteral("Ziarno losowania, od 0 do 18446744073709551615, zamiast zegara: to samo ziarno i ta "
                           "sama liczba biesiadników dają to samo rozsadzenie i te same klatki."),
            QStringLiteral("S")),
      frames_(QStringLiteral("frames"),
              QStringLiteral("Zapisuje klatki przebiegu bez okna, jako KATALOG/N/k.bmp dla każdego stuknięcia k, "
                             "tak jak zapis z okna."),
              QStringLiteral("KATALOG")),
      video_(QStringLiteral("video"),
             QStringLiteral("Zapisuje przebieg bez okna jako film, rodzaj według rozszerzenia: .mp4 (H.264), "
                            ".webm (VP9), .mkv (FFV1, bez strat)."),
             QStringLiteral("PLIK")),
      fps_(QStringLiteral("fps"), QStringLiteral("Klatki filmu na sekundę (domyślnie 30)."), QStringLiteral("F")),
      hold_(QStringLiteral("hold"), QStringLiteral("Jak długo film pokazuje końcowy napis (domyślnie 3)."),
            QStringLiteral("SEKUNDY")),
      quiet_(QStringLiteral("quiet"), QStringLiteral("Bez wiersza postępu w terminalu.")),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Pokazuje tę pomoc.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Pokazuje numer wersji."))
{
    parser_.setApplicationDescription(
        QStringLiteral("Ile stuknięć kieliszków potrzeba, aby każdy biesiadnik stuknął się z każdym.\n"
                       "Bez opcji otwiera okno; z --frames lub --video zapisuje przebieg bez okna."));
    parser_.addOptions({help_, version_, guests_, seed_, frames_, video_, fps_, hold_, quiet_});
    parse(arguments);
}

QStringList CommandLine::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void CommandLine::parse(const QStringList& arguments)
{
    if (!parser_.parse(arguments)) {
        fail(parser_.errorText());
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
        fail(QStringLiteral("Nieoczekiwany argument %1.").arg(quoted(parser_.positionalArguments().first())));
        return;
    }
    if (!readValues() || !readOutputs())
        return;
    request_ = export_.framesFolder || export_.videoFile ? Request::exportRun : Request::window;
}

bool CommandLine::readValues()
{
    if (parser_.isSet(guests_)) {
        const QString text = parser_.value(guests_);
        const auto guests = wholeNumber(text);
        if (!guests || *guests > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return fail(QStringLiteral("--guests: %1 nie jest liczbą biesiadników (liczba całkowita od 0 do "
                                       "2147483647).")
                            .arg(quoted(text)));
        window_.guests = export_.guests = static_cast<std::int32_t>(*guests);
    }
    if (parser_.isSet(seed_)) {
        const QString text = parser_.value(seed_);
        const auto seed = wholeNumber(text);
        if (!seed)
            return fail(QStringLiteral("--seed: %1 nie jest ziarnem (liczba całkowita od 0 do "
                                       "18446744073709551615).")
                            .arg(quoted(text)));
        window_.seed = export_.seed = *seed;
    }
    if (parser_.isSet(fps_)) {
        const QString text = parser_.value(fps_);
        const auto fps = decimalNumber(text);
        if (!fps || fps->num == 0 || fps->num > maxFps * fps->den)
            return fail(QStringLiteral("--fps: %1 nie jest liczbą klatek na sekundę (liczba większa od 0, "
                                       "najwyżej 1000, do trzech miejsc po przecinku).")
                            .arg(quoted(text)));
        export_.fps = *fps;
    }
    if (parser_.isSet(hold_)) {
        const QString text = parser_.value(hold_);
        const auto hold = decimalNumber(text);
        if (!hold || hold->num > maxHoldSeconds * hold->den)
            return fail(QStringLiteral("--hold: %1 nie jest czasem w sekundach (liczba od 0 do 3600, do trzech "
                                       "miejsc po przecinku).")
                            .arg(quoted(text)));
        export_.holdSeconds = static_cast<double>(hold->num) / static_cast<double>(hold->den);
    }
    export_.quiet = parser_.isSet(quiet_);
    return true;
}

bool CommandLine::readOutputs()
{
    if (parser_.isSet(frames_)) {
        QString folder = parser_.value(frames_);
        if (folder.isEmpty())
            return fail(QStringLiteral("--frames: brak nazwy katalogu."));
        if (!folder.endsWith(u'/'))
            folder += u'/';
        export_.framesFolder = folder.toStdString();
    }
    if (parser_.isSet(video_)) {
        const QString file = parser_.value(video_);
        if (!videoFormatFor(file.toStdString()))
            return fail(QStringLiteral("--video: %1 nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm "
                                       "lub .mkv.")
                            .arg(quoted(file)));
        export_.videoFile = file.toStdString();
    }
    if (!export_.videoFile && (parser_.isSet(fps_) || parser_.isSet(hold_)))
        return fail(QStringLiteral("--%1 dotyczy filmu i działa tylko z --video.")
                        .arg(parser_.isSet(fps_) ? QStringLiteral("fps") : QStringLiteral("hold")));
    if (!export_.videoFile && !export_.framesFolder && export_.quiet)
        return fail(QStringLiteral("--quiet działa tylko z --frames lub --video."));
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
    return parser_.helpText();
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
