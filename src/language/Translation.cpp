#include "language/Translation.h"

#include <atomic>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <version>

namespace stukniecia {

namespace {

using TranslateFunction = std::string (*)(const char*, const char*);

// Atomic: texts are asked for on any thread, the export's and the window's
// video saving among them.
std::atomic<TranslateFunction> translateFunction{nullptr};
std::atomic<char> decimalPoint{','};

} // namespace

void useLanguage(const Language& language)
{
    translateFunction = language.translate;
    decimalPoint = language.decimalPoint;
}

std::string translated(const char* context, const char* source)
{
    const TranslateFunction translate = translateFunction.load();
    return translate ? translate(context, source) : std::string(source);
}

std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            out += arguments.begin()[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string decimalText(double value, int decimals)
{
    assert(decimals >= 0 && decimals <= 9);
    // Not printf: Qt sets the C library's locale from the environment, whose
    // decimal point need not be the language's (nor a locale installed).
    char text[400];
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    assert(written.ec == std::errc());
    std::string out(text, written.ptr);
#else
    // libc++ before 17 (emscripten's, for the browser page) has no
    // floating-point to_chars; there the C library's locale stays "C".
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    assert(length > 0 && static_cast<std::size_t>(length) < sizeof text);
    std::string out(text, static_cast<std::size_t>(length));
#endif
    if (const std::size_t point = out.find('.'); point != std::string::npos)
        out[point] = decimalPoint.load();
    return out;
}

} // namespace stukniecia
