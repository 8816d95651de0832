/*
 * Turns the text of command-line options into ExportOptions and back, through one table whose rows
 * pair a reader with a writer. A reader checks its text and then stores the value, or returns a
 * translated sentence and leaves the options as they were. A writer gives the text in the form its
 * reader takes, or none when there is nothing to say. Row order matters for reading, since the
 * reader of --fps looks at the video file that an earlier row has stored. exportArguments() walks
 * the same rows with their writers to build an argument list.
 */
#include "export/ExportArguments.h"

#include "canvas/Pixel.h"
#include "export/NumberText.h"
#include "export/VideoFormat.h"
#include "frames/FileName.h"
#include "language/Translation.h"
#include "model/SeatingCapacity.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <limits>

namespace stukniecia {

namespace {

// This limit and the next are multiplied by a denominator before the comparison, and only a
// greater numerator is refused, so exactly 1000 frames or 3600 seconds still passes.
constexpr std::int64_t maxFps = 1000;
constexpr std::int64_t maxSeconds = 3600; // of --hold and --lead
// One hour, the same length as maxSeconds; it also fits the int32 that readPace() casts to.
constexpr std::uint64_t maxPaceMs = 3'600'000;

using Mistake = std::optional<std::string>;
using Use = ExportOption::Use;

// The value as the user gave it, in the program's quotes, every byte that is
// no text shown as such.
std::string quoted(std::string_view value)
{
    // The quotation marks are a translated text themselves, so a language can bring its own.
    return withArguments(translated("CommandLine", "„%1”"), {shownName(value)});
}

// Digits without grouping, so that a limit shown in a message can be typed back as it stands.
std::string number(std::uint64_t value)
{
    return std::to_string(value);
}

// Up to three decimals, as the command line reads them: 29.97, 0.5, 3.
std::string decimal(double value)
{
    // Room enough for the values that come here, which the readers hold to at most 3600.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string written = text;
    // The point stops this loop, so zeros of the whole part survive: "30.000" becomes "30." here
    // and "30" below, not "3".
    while (written.back() == '0')
        written.pop_back();
    // Only a whole number still ends in its point: "0.000" comes out as "0", while "29.970" is
    // already "29.97".
    if (written.back() == '.')
        written.pop_back();
    return written;
}

// "ff0000": red, as a colour is written on web pages; the canvas's colour
// has red in its low byte.
std::optional<TColor> colourOf(std::string_view text)
{
    // Exactly six characters: a leading "#" or the short three-digit form is refused.
    if (text.size() != 6)
        return std::nullopt;
    TColor rgb = 0;
    for (const char c : text) {
        // Both cases of the letters are taken; -1 marks a character that is no hexadecimal digit.
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // Four bits a digit, the first digit ending up highest: "ff8000" gives 0xFF8000. Six
        // digits fill 24 bits, so nothing is shifted out.
        rgb = rgb << 4 | static_cast<TColor>(digit);
    }
    // "ff0000" is 0xFF0000 up to here and 0x0000FF afterwards, with red in the low byte.
    return swapRedAndBlue(rgb);
}

// The inverse of colourOf(): swaps the bytes back and pads with zeros, so black is "000000" and
// not "0". The mask keeps the text to six digits, which with the closing null fit the buffer.
std::string colourText(TColor colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(swapRedAndBlue(colour) & 0xFFFFFF));
    return text;
}

// Makes a std::string of a literal that needs no translation. The lambdas in the table must return
// std::string to convert to the valueName pointer; one that returned the bare literal would have
// type const char* and not convert.
std::string plain(const char* text)
{
    return text;
}

// Text that is no number and a number that is too large get different sentences, so the number
// must be parsed before it is compared. The cast to int32 comes only after the upper limit has
// been checked.
Mistake readGuests(std::string_view value, ExportOptions& options)
{
    const auto guests = wholeNumber(value);
    const auto largest = static_cast<std::uint64_t>(largestSeatedCount);
    if (!guests)
        return withArguments(
            translated("CommandLine", "--guests: %1 nie jest liczbą biesiadników (liczba całkowita od 0 do %2)."),
            {quoted(value), number(largest)});
    if (*guests > largest)
        return withArguments(
            translated("CommandLine", "--guests: %1 to więcej biesiadników, niż obraz pomieści: najwyżej %2."),
            {quoted(value), number(largest)});
    options.guests = static_cast<std::int32_t>(*guests);
    return std::nullopt;
}

// The whole range of 64 unsigned bits is valid, so there is no limit to compare with here:
// wholeNumber() giving none is the only mistake.
Mistake readSeed(std::string_view value, ExportOptions& options)
{
    const auto seed = wholeNumber(value);
    if (!seed)
        return withArguments(translated("CommandLine", "--seed: %1 nie jest ziarnem (liczba całkowita od 0 do "
                                                       "18446744073709551615)."),
            {quoted(value)});
    options.seed = *seed;
    return std::nullopt;
}

// Stores the folder with a slash at its end, so that names can be appended directly: "out" becomes
// "out/", and "out/" stays. The empty value has to be refused first, as back() needs a character
// and a lone "/" would mean the root folder.
Mistake readFrames(std::string_view value, ExportOptions& options)
{
    if (value.empty())
        return translated("CommandLine", "--frames: brak nazwy katalogu.");
    std::string folder(value);
    if (folder.back() != '/')
        folder += '/';
    options.framesFolder = std::move(folder);
    return std::nullopt;
}

// Judges the file by its name alone and stores just the name; readFps() looks the format up again
// from it.
Mistake readVideo(std::string_view value, ExportOptions& options)
{
    const std::string file(value);
    if (!videoFormatFor(file))
        return withArguments(
            translated("CommandLine", "--video: %1 nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, "
                                      ".mkv lub .gif."),
            {quoted(value)});
    options.videoFile = file;
    return std::nullopt;
}

// After --video, whose GIF holds a frame at most 655.35 s.
Mistake readFps(std::string_view value, ExportOptions& options)
{
    // Multiplying the limit by the denominator keeps the comparison in whole numbers, free of
    // rounding: 1000.001 as 1000001/1000 is refused because 1000001 > 1000000. Zero is refused as
    // well, since a frame would then have no finite length.
    const auto fps = decimalNumber(value);
    if (!fps || fps->num == 0 || fps->num > maxFps * fps->den)
        return withArguments(
            translated("CommandLine", "--fps: %1 nie jest liczbą klatek na sekundę (liczba większa od 0, "
                                      "najwyżej 1000, do trzech miejsc po przecinku)."),
            {quoted(value)});
    // Without a video file there is no format, and the GIF limit is not applied. This relies on
    // --video having been read before --fps.
    const VideoFormat* format = options.videoFile ? videoFormatFor(*options.videoFile) : nullptr;
    // At 0.001 frames a second one frame lasts 1000 s, beyond the 655.35 s a GIF can hold; at
    // 0.002 it lasts 500 s and passes.
    if (format && format->codec == VideoCodec::gif && gifFrameDelay(*fps) > longestGifFrameDelay)
        return withArguments(
            translated("CommandLine", "--fps: %1 to za mało dla GIF-a: GIF trzyma klatkę najwyżej 655,35 s, czyli "
                                      "potrzebuje co najmniej 0,002 klatki na sekundę."),
            {quoted(value)});
    options.fps = *fps;
    return std::nullopt;
}

// Three decimals give the rate exactly only when the denominator divides 1000, as 100 does in
// 2997/100, "29.97". A rate such as 30000/1001 would be rounded and read back as another one,
// hence the assertion.
std::string fpsText(FrameRate fps)
{
    assert(1000 % fps.den == 0 && "a frame rate the command line can give");
    return decimal(static_cast<double>(fps.num) / static_cast<double>(fps.den));
}

// Zero is a valid pace. The limit is checked on the unsigned value, before the cast could change
// it.
Mistake readPace(std::string_view value, ExportOptions& options)
{
    const auto pace = wholeNumber(value);
    if (!pace || *pace > maxPaceMs)
        return withArguments(
            translated("CommandLine", "--pace: %1 nie jest czasem w milisekundach (liczba całkowita od 0 do %2)."),
            {quoted(value), number(maxPaceMs)});
    options.paceMs = static_cast<std::int32_t>(*pace);
    return std::nullopt;
}

// Shared by --lead and --hold: `name` only fills the message, and `seconds` is the field to set.
// Zero is allowed, unlike in readFps(). The quotient may be inexact as a double, but decimal()
// rounds to three places and so gives the typed value back.
Mistake readSeconds(const char* name, std::string_view value, double& seconds)
{
    const auto read = decimalNumber(value);
    if (!read || read->num > maxSeconds * read->den)
        return withArguments(
            translated("CommandLine", "--%1: %2 nie jest czasem w sekundach (liczba od 0 do 3600, do trzech "
                                      "miejsc po przecinku)."),
            {name, quoted(value)});
    seconds = static_cast<double>(read->num) / static_cast<double>(read->den);
    return std::nullopt;
}

// Shared by --outline and --background in the same way; `colour` keeps its old value when the text
// is refused.
Mistake readColour(const char* name, std::string_view value, TColor& colour)
{
    const auto read = colourOf(value);
    if (!read)
        return withArguments(
            translated("CommandLine", "--%1: %2 nie jest kolorem (sześć cyfr szesnastkowych RRGGBB, np. ff0000)."),
            {name, quoted(value)});
    colour = *read;
    return std::nullopt;
}

// Checks only that the number fits an int. Whether the descriptor is open for writing is not
// tested here.
Mistake readProgressFd(std::string_view value, ExportOptions& options)
{
    const auto fd = wholeNumber(value);
    if (!fd || *fd > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return withArguments(
            translated("CommandLine", "--progress-fd: %1 nie jest numerem deskryptora."), {quoted(value)});
    options.progressFd = static_cast<int>(*fd);
    return std::nullopt;
}

// The figures come from the seating constants, so the help follows them when they change. The "+
// 1" makes each range begin right after the one before it, and %1 appears twice in the text with a
// single argument.
std::string guestsHelp()
{
    return withArguments(translated("CommandLine",
                             "Liczba biesiadników, od 0 do %1 (domyślnie 4). Rozsadzenie wszystkich udaje się do %2 "
                             "zawsze, od %3 do %4 czasem, zależnie od ziarna, od %5 do %1 rzadko, a więcej nigdy. W "
                             "oknie ustawia pole liczby, z --frames lub --video wybiera przebieg do zapisania."),
        {std::to_string(largestSeatedCount), std::to_string(largestAlwaysSeated),
            std::to_string(largestAlwaysSeated + 1), std::to_string(largestOftenSeated),
            std::to_string(largestOftenSeated + 1)});
}

// What the writers compare with to leave a default unsaid. The values are those ExportOptions
// gives its own fields, so a default changed there needs no change in the writers, though the help
// texts spell theirs out.
const ExportOptions defaults;

// Keep "video" ahead of "fps", whose reader depends on it. The lambdas capture nothing, which is
// what lets them convert to the plain function pointers of ExportOption. The guests row is written
// even at its default, so an argument list always states the number of guests.
const std::array table{
    ExportOption{"guests", [] { return plain("N"); }, guestsHelp, Use::anywhere, readGuests,
        [](const ExportOptions& o) -> std::optional<std::string> { return std::to_string(o.guests); }},
    ExportOption{"seed", [] { return plain("S"); },
        [] {
            return translated("CommandLine",
                "Ziarno losowania, od 0 do 18446744073709551615, zamiast zegara: to samo ziarno i ta "
                "sama liczba biesiadników dają to samo rozsadzenie i te same klatki.");
        },
        Use::anywhere, readSeed,
        [](const ExportOptions& o) -> std::optional<std::string> {
            // No seed is not the same as seed 0: without one the argument is left out, while 0 is
            // written as "0".
            if (!o.seed)
                return std::nullopt;
            return std::to_string(*o.seed);
        }},
    ExportOption{"frames", [] { return translated("CommandLine", "KATALOG"); },
        [] {
            return translated("CommandLine",
                "Zapisuje klatki przebiegu bez okna, jako KATALOG/N/k.bmp dla każdego stuknięcia k, "
                "tak jak zapis z okna.");
        },
        Use::output, readFrames, [](const ExportOptions& o) { return o.framesFolder; }},
    ExportOption{"video", [] { return translated("CommandLine", "PLIK"); },
        [] {
            return translated("CommandLine",
                "Zapisuje przebieg bez okna jako film, rodzaj według rozszerzenia: .mp4 (H.264, do "
                "stron WWW), .webm (VP9), .mkv (FFV1, bez strat), .gif (animacja w kółko, każda "
                "klatka co do piksela taka jak obraz).");
        },
        Use::output, readVideo, [](const ExportOptions& o) { return o.videoFile; }},
    ExportOption{"fps", [] { return plain("F"); },
        [] {
            return translated("CommandLine",
                "Klatki filmu na sekundę (domyślnie 30). GIF mierzy czas klatki w setnych sekundy: "
                "bierze najbliższy, lecz nie krótszy niż 2 setne (30 kl./s daje 3 setne, czyli 33,3 "
                "kl./s).");
        },
        Use::video, readFps,
        [](const ExportOptions& o) -> std::optional<std::string> {
            if (o.fps == defaults.fps)
                return std::nullopt;
            return fpsText(o.fps);
        }},
    ExportOption{"pace", [] { return plain("MS"); },
        [] {
            return translated("CommandLine",
                "Jak długo film pokazuje każde stuknięcie, w milisekundach, jak suwak „Szybkość” w "
                "oknie (domyślnie 0: jedna klatka na stuknięcie); najmniej jedna klatka.");
        },
        Use::video, readPace,
        [](const ExportOptions& o) -> std::optional<std::string> {
            // A pace the user typed that equals the default goes unsaid too, as the run is the
            // same either way.
            if (o.paceMs == defaults.paceMs)
                return std::nullopt;
            return std::to_string(o.paceMs);
        }},
    ExportOption{"lead", [] { return translated("CommandLine", "SEKUNDY"); },
        [] {
            return translated("CommandLine", "Jak długo film pokazuje samych posadzonych biesiadników, przed pierwszym "
                                             "stuknięciem (domyślnie 1; 0: wcale).");
        },
        Use::video, [](std::string_view value, ExportOptions& o) { return readSeconds("lead", value, o.leadSeconds); },
        [](const ExportOptions& o) -> std::optional<std::string> {
            // Comparing doubles exactly is sound here: a typed "1" is divided out to exactly 1.0.
            // A lead of 0 differs from the default and is written as "0".
            if (o.leadSeconds == defaults.leadSeconds)
                return std::nullopt;
            return decimal(o.leadSeconds);
        }},
    ExportOption{"hold", [] { return translated("CommandLine", "SEKUNDY"); },
        [] { return translated("CommandLine", "Jak długo film pokazuje końcowy napis (domyślnie 3)."); }, Use::video,
        [](std::string_view value, ExportOptions& o) { return readSeconds("hold", value, o.holdSeconds); },
        [](const ExportOptions& o) -> std::optional<std::string> {
            if (o.holdSeconds == defaults.holdSeconds)
                return std::nullopt;
            return decimal(o.holdSeconds);
        }},
    ExportOption{"outline", [] { return plain("RRGGBB"); },
        [] {
            return translated("CommandLine",
                "Kolor obwódek biesiadników jako RRGGBB (domyślnie 000000, czarny). W oknie każdy "
                "kolejny przebieg obwodzi ich kolorem ostatniej kreski poprzedniego; „Kopiuj "
                "polecenie” podaje go tą opcją.");
        },
        Use::anyExport,
        [](std::string_view value, ExportOptions& o) { return readColour("outline", value, o.startColours.outline); },
        [](const ExportOptions& o) -> std::optional<std::string> {
            // Both sides are in the canvas's byte order; only the text below is turned back to
            // RRGGBB.
            if (o.startColours.outline == defaults.startColours.outline)
                return std::nullopt;
            return colourText(o.startColours.outline);
        }},
    ExportOption{"background", [] { return plain("RRGGBB"); },
        [] {
            return translated("CommandLine",
                "Kolor tła jako RRGGBB (domyślnie ffffff, biały). W oknie start ponowiony przed "
                "pierwszym stuknięciem maluje tło kolorem ostatniego biesiadnika; „Kopiuj "
                "polecenie” podaje go tą opcją.");
        },
        Use::anyExport,
        [](std::string_view value, ExportOptions& o) {
            return readColour("background", value, o.startColours.background);
        },
        [](const ExportOptions& o) -> std::optional<std::string> {
            if (o.startColours.background == defaults.startColours.background)
                return std::nullopt;
            return colourText(o.startColours.background);
        }},
    ExportOption{"quiet", nullptr, [] { return translated("CommandLine", "Bez wiersza postępu w terminalu."); },
        Use::anyExport,
        [](std::string_view, ExportOptions& o) -> Mistake {
            // The value is ignored, since a flag has none.
            o.quiet = true;
            return std::nullopt;
        },
        [](const ExportOptions& o) -> std::optional<std::string> {
            if (!o.quiet)
                return std::nullopt;
            // An empty string, not none: it tells append() that the flag is set.
            return std::string();
        }},
    ExportOption{"progress-fd", [] { return plain("N"); },
        [] {
            return translated("CommandLine", "Postęp dla programu, który uruchamia eksport: wiersze „progress ZROBIONE "
                                             "WSZYSTKIE”, na koniec przerwanego „kept ZDANIE” (co z niego zapisano), a "
                                             "nieudanego „failure ZDANIE”, do deskryptora N.");
        },
        Use::anyExport, readProgressFd,
        [](const ExportOptions& o) -> std::optional<std::string> {
            // Tests whether a descriptor was given, not its value, because 0 is a valid
            // descriptor.
            if (!o.progressFd)
                return std::nullopt;
            return std::to_string(*o.progressFd);
        }},
};

// Adds nothing when the writer has nothing to say; otherwise one argument or two, depending on the
// value.
void append(std::vector<std::string>& arguments, const ExportOption& option, const ExportOptions& options)
{
    const std::optional<std::string> value = option.write(options);
    if (!value)
        return;
    const std::string flag = std::string("--") + option.name;
    // The flag has to be recognised first: its value is empty, and the next branch would turn
    // "--quiet" into "--quiet=".
    if (!option.valueName)
        arguments.push_back(flag);
    else if (value->empty() || value->front() == '-')
        arguments.push_back(flag + '=' + *value);
    else
        arguments.insert(arguments.end(), {flag, *value});
}

} // namespace

// A view of the static table, not a copy, so callers may keep it while the program runs.
std::span<const ExportOption> exportOptionTable()
{
    return table;
}

// Goes through the table twice, because the table has the outputs before the options that depend
// on them, while the finished line has them at its end.
std::vector<std::string> exportArguments(const ExportOptions& options)
{
    std::vector<std::string> arguments;
    // First pass: guests, seed and the settings, in table order.
    for (const ExportOption& option : table) {
        if (option.use != Use::output)
            append(arguments, option, options);
    }
    // Second pass: --frames and then --video, if they are set.
    for (const ExportOption& option : table) {
        if (option.use == Use::output)
            append(arguments, option, options);
    }
    return arguments;
}

} // namespace stukniecia
