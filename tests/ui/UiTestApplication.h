#pragma once

#include "WindowStartup.h"

#include <QApplication>
#include <QStandardPaths>

// What the window's test programs share: Qt's file dialogs keep their
// history out of the user's own settings, the default style, and Qt's own
// texts in Polish, as the program has them. False when the translation is
// missing.
inline bool prepareUiTestApplication(QApplication& app)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle("Fusion");
    if (!stukniecia::loadQtPolish(app)) {
        qCritical("missing Qt's Polish translation (package qt6-translations-l10n)");
        return false;
    }
    return true;
}
