#include "tests/support/QtTestMain.h"
#include "tests/ui/WindowTest.h"

#include "app/WindowStartup.h"
#include "canvas/TahomaFaces.h"
#include "language/UserLanguage.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

// Label and field sizes follow the text. Built without WINDOW_TESTS_WITH_TAHOMA,
// the form's "Tahoma" is pinned to one face file so they are the same on every
// machine; built with it, the program's own start-up gives the widgets the
// Tahoma-compatible face the layout was made for.
#ifndef WINDOW_TESTS_WITH_TAHOMA
constexpr const char* pinnedFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool pinFormFont()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(pinnedFace));
    if (id < 0)
        return false;
    QFont::insertSubstitution("Tahoma", QFontDatabase::applicationFontFamilies(id).value(0));
    return true;
}
#endif

bool prepareFaces(QApplication& app)
{
#ifdef WINDOW_TESTS_WITH_TAHOMA
    stukniecia::prepareWindowApplication(app);
    if (stukniecia::tahomaFaceFiles().empty()) {
        qCritical("missing the Tahoma-compatible faces (package fonts-wine)");
        return false;
    }
#else
    if (!stukniecia::installUserLanguage(app)) {
        qCritical("missing Qt's translation (package qt6-translations-l10n)");
        return false;
    }
    if (!pinFormFont()) {
        qCritical("missing font file %s (package fonts-dejavu-core)", pinnedFace);
        return false;
    }
#endif
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return runQtTests<WindowTest>(argc, argv, prepareFaces);
}
