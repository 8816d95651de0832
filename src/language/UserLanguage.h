#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace stukniecia {

// The language the program speaks: the first of `uiLanguages` (as
// QLocale::system() gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG)
// that it has a translation for, or Polish, the language its texts are
// written in: under "C", "POSIX" and every locale it has no translation for.
// A language code: "pl", "en".
QString languageFor(const QStringList& uiLanguages);

// Loads the translations of the user's language, the program's and Qt's
// own, and has the code without Qt (Translation.h) speak it too. Before the
// application object exists as well: the window's start says in the user's
// language when there is no display to open it on.
void chooseUserLanguage();

// The chosen translations installed in `app`; false when Qt's own are
// missing (package qt6-translations-l10n), so Qt's dialogs speak English.
// Chooses first if that was not done.
bool installUserLanguage(QCoreApplication& app);

// `source` of `context` in the chosen language, as QCoreApplication::translate
// gives it once installUserLanguage() has run, but without an application
// object. Chooses first if that was not done.
QString translatedNow(const char* context, const char* source);

// Q_DECLARE_TR_FUNCTIONS for a class whose texts are asked for before the
// application object exists: its tr() goes to translatedNow(). lupdate reads
// it as Q_DECLARE_TR_FUNCTIONS (an alias in src/language/CMakeLists.txt).
#define STUK_DECLARE_EARLY_TR_FUNCTIONS(context)                                                               \
public:                                                                                                        \
    static QString tr(const char* source) { return ::stukniecia::translatedNow(#context, source); }           \
                                                                                                               \
private:

} // namespace stukniecia
