#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's texts in the user's language, for code that knows nothing of
// Qt. Polish is the source language: a text is written in Polish (UTF-8),
// with a context naming where it is said, and `translated` gives it in the
// user's language:
//
//     throw Failure(withArguments(translated("Frames", "Nie zapisano klatki %1: %2"), {path, reason}));
//
// lupdate reads these calls as it reads QCoreApplication::translate, so the
// context and the text must be string literals (adjacent literals join);
// pieces that vary are %1 … %9, since a translation may need another order.
// Until the program installs its language, and in programs without one (the
// tests of plain code), every text stays Polish.
namespace stukniecia {

struct Language {
    // The text for `source` in `context`; null keeps every text Polish.
    std::string (*translate)(const char* context, const char* source) = nullptr;
    // Written between a number's whole part and its decimals.
    char decimalPoint = ',';
};

// Installed once at start by each program, the window's and the export's.
void useLanguage(const Language& language);

std::string translated(const char* context, const char* source);

// `text` with each %1 … %9 replaced by that argument (a %n beyond them, or %
// before anything else, stays as it is).
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// `value` rounded to `decimals` places, written with the language's decimal
// point and no grouping: 21,4 in Polish, 21.4 in English.
std::string decimalText(double value, int decimals);

} // namespace stukniecia
