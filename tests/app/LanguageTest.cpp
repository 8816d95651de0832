/*
 * Runs the program with chosen locale variables and checks which language its texts come in. Each
 * case says which variables are set and whether Polish or English must follow; withLocale clears
 * the four variables, so the machine's own settings have no say. The same cases run through three
 * situations: the help, a wrong argument, and a start of the window without a display.
 */
#include "tests/export/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace stukniecia::testing {
namespace {

enum class Speaks { polish, english };

struct LanguageCase {
    const char* name;
    std::vector<std::string> locale; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG as the user has them
    Speaks speaks;
};

// Each case starts from none of the locale's variables, then sets its own.
ProgramOptions withLocale(const std::vector<std::string>& locale)
{
    ProgramOptions options;
    options.unset = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    options.environment = locale;
    return options;
}

class ProgramLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The help, Qt's own usage line in it, and a mistake in the command line, all
// in the language the locale names, or in Polish where it names none the
// program has.
TEST_P(ProgramLanguage, HelpAndMistakesFollowTheLocale)
{
    const LanguageCase& c = GetParam();
    const bool english = c.speaks == Speaks::english;
    const ProgramResult help = runProgram({"--help"}, withLocale(c.locale));
    EXPECT_EQ(help.exitCode, 0) << help.err;
    const char* helpTexts[] = {english ? "Usage: " : "Sposób użycia: ",
                               english ? "Shows this help." : "Pokazuje tę pomoc.",
                               english ? "--frames <DIR>" : "--frames <KATALOG>",
                               english ? "DIR/N/k.bmp" : "KATALOG/N/k.bmp",
                               english ? "\nExit status:\n" : "\nKody wyjścia:\n"};
    for (const char* text : helpTexts)
        EXPECT_NE(help.out.find(text), std::string::npos) << text << " in\n" << help.out;
    // The texts above could all be found in help that mixes the two languages, so the other
    // language's word must be absent too.
    EXPECT_EQ(help.out.find(english ? "Pokazuje" : "Shows"), std::string::npos) << help.out;

    const ProgramResult mistake = runProgram({"--guests", "x"}, withLocale(c.locale));
    // A mistake in the command line exits with 2, while a window that cannot open exits with 1
    // below.
    EXPECT_EQ(mistake.exitCode, 2);
    // rfind from position 0 can match just at the start, so this asks whether the message begins
    // so; what follows is left unchecked. The quotation marks change with the language too.
    EXPECT_EQ(mistake.err.rfind(english ? "stukniecia: --guests: “x” is not a number of guests"
                                        : "stukniecia: --guests: „x” nie jest liczbą biesiadników",
                                0),
              0u)
        << mistake.err;
}

// The window's start says there is no display in the same language, before
// Qt's application object exists.
TEST_P(ProgramLanguage, NoDisplayMessageFollowsTheLocale)
{
    const LanguageCase& c = GetParam();
    // No arguments ask for the window, whose opening then fails.
    const ProgramResult result = runProgram({}, withLocale(c.locale));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind(c.speaks == Speaks::english ? "stukniecia: cannot open the window: "
                                                           : "stukniecia: nie można otworzyć okna: ",
                               0),
              0u)
        << result.err;
}

// Where variables disagree, LANGUAGE goes before LANG, as do LC_ALL and LC_MESSAGES. In a LANGUAGE
// list the first language the program has wins: de:en:pl gives English, as there is no German, and
// de:pl:en gives Polish even with an English LANG. C, POSIX and German alone end in Polish.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramLanguage,
    ::testing::Values(LanguageCase{"NoLocaleSet", {}, Speaks::polish},
                      LanguageCase{"LangC", {"LANG=C"}, Speaks::polish},
                      LanguageCase{"LangPosix", {"LANG=POSIX"}, Speaks::polish},
                      LanguageCase{"LangPolish", {"LANG=pl_PL.UTF-8"}, Speaks::polish},
                      LanguageCase{"LangEnglish", {"LANG=en_US.UTF-8"}, Speaks::english},
                      LanguageCase{"LangBritishEnglish", {"LANG=en_GB.UTF-8"}, Speaks::english},
                      LanguageCase{"LangWithoutTranslation", {"LANG=de_DE.UTF-8"}, Speaks::polish},
                      LanguageCase{"LcAllOverLang", {"LC_ALL=en_US.UTF-8", "LANG=pl_PL.UTF-8"}, Speaks::english},
                      LanguageCase{"LcMessagesOverLang", {"LC_MESSAGES=en_US.UTF-8", "LANG=pl_PL.UTF-8"}, Speaks::english},
                      LanguageCase{"LanguageOverLang", {"LANGUAGE=en", "LANG=pl_PL.UTF-8"}, Speaks::english},
                      LanguageCase{"LanguagePolishOverEnglishLang", {"LANGUAGE=pl", "LANG=en_US.UTF-8"}, Speaks::polish},
                      LanguageCase{"LanguageListFirstTranslated", {"LANGUAGE=de:en:pl", "LANG=pl_PL.UTF-8"}, Speaks::english},
                      LanguageCase{"LanguageListPolishBeforeEnglish", {"LANGUAGE=de:pl:en", "LANG=en_US.UTF-8"}, Speaks::polish}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace
} // namespace stukniecia::testing
