#include "WindowTest.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTest>

namespace {

// Label and field sizes follow the text: the form's "Tahoma" is pinned to one
// face file so they are the same on every machine.
constexpr const char* pinnedFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool pinFormFont()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(pinnedFace));
    if (id < 0)
        return false;
    QFont::insertSubstitution("Tahoma", QFontDatabase::applicationFontFamilies(id).value(0));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    if (!pinFormFont()) {
        qCritical("missing font file %s (package fonts-dejavu-core)", pinnedFace);
        return 1;
    }
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}
