/*
 * Chooses the user's language once per process and serves its texts both to Qt and to the code
 * without Qt. The choice lives in one Translations object behind chosen(), which
 * chooseUserLanguage fills on its first call and leaves alone later. installUserLanguage and
 * translatedNow call it themselves, so either may come first.
 */
#include "language/UserLanguage.h"

#include "language/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace stukniecia {

namespace {

const QString sourceLanguage = QStringLiteral("pl");

QString ourTranslationFile(const QString& language)
{
    return QStringLiteral(":/i18n/stukniecia_%1.qm").arg(language);
}

// `ours` stays empty when the language is Polish or its file fails to load; lookups then come back
// empty and the callers fall back to the source text.
struct Translations {
    QString language = sourceLanguage;
    QTranslator ours;
    QTranslator qts;
    bool qtsLoaded = false;
    bool installed = false;
};

// Made once and kept for the process: the code without Qt may ask for a text
// on any thread until the very end.
Translations*& chosen()
{
    static Translations* translations = nullptr;
    return translations;
}

// Handed to useLanguage as a plain function pointer, so it has to reach its translator through
// chosen(), which must not be null by then.
std::string translateWithOurs(const char* context, const char* source)
{
    const QString text = chosen()->ours.translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

QString languageFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // QLocale turns a name it does not know into the C locale, so such entries are passed over
        // and the next preference is tried.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // Only the language counts, not the territory: "en_GB" looks for the file of "en".
        const QString language = QLocale::languageToCode(locale.language());
        if (language == sourceLanguage || QFile::exists(ourTranslationFile(language)))
            return language;
    }
    return sourceLanguage;
}

void chooseUserLanguage()
{
    if (chosen())
        return;
    auto* translations = new Translations;
    translations->language = languageFor(QLocale::system().uiLanguages());
    Language language;
    if (translations->language != sourceLanguage && translations->ours.load(ourTranslationFile(translations->language)))
        language.translate = &translateWithOurs;
    language.decimalPoint = QLocale(translations->language).decimalPoint().at(0).toLatin1();
    // Loaded for Polish too, because Qt's own texts are written in English.
    translations->qtsLoaded = translations->qts.load(QStringLiteral("qtbase_") + translations->language,
                                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Set before useLanguage, since from that call on another thread may enter translateWithOurs,
    // which dereferences it.
    chosen() = translations;
    useLanguage(language);
}

bool installUserLanguage(QCoreApplication& app)
{
    chooseUserLanguage();
    Translations* translations = chosen();
    // Keeps a second call from installing the same translators again.
    if (!translations->installed) {
        if (!translations->ours.isEmpty())
            app.installTranslator(&translations->ours);
        if (translations->qtsLoaded)
            app.installTranslator(&translations->qts);
        translations->installed = true;
    }
    return translations->qtsLoaded;
}

QString translatedNow(const char* context, const char* source)
{
    chooseUserLanguage();
    const QString text = chosen()->ours.translate(context, source);
    // The source literals are UTF-8 with Polish letters, hence fromUtf8.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace stukniecia
