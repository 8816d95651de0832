#include "WindowStartup.h"

#include "TahomaFaces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace stukniecia {

void prepareWindowApplication(QApplication& app)
{
    loadQtPolish(app);
    addTahomaFaces();
}

bool loadQtPolish(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int addTahomaFaces()
{
    int added = 0;
    for (const std::string& file : tahomaFaceFiles())
        added += QFontDatabase::addApplicationFont(QString::fromStdString(file)) >= 0;
    // Qt clears fontconfig's application fonts whenever it adds one, so the
    // canvas's registration comes after Qt's.
    registerTahomaFaces();
    return added;
}

} // namespace stukniecia
