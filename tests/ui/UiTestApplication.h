#pragma once

#include "UserLanguage.h"

#include <QApplication>
#include <QStandardPaths>

// What the window's test programs share: Qt's file dialogs keep their
// history out of the user's own settings, the default style, and the
// program's language as it chooses it, with Qt's own texts. False when Qt's
// translation is missing.
inline bool prepareUiTestApplication(QApplication& app)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle("Fusion");
    if (!stukniecia::installUserLanguage(app)) {
        qCritical("missing Qt's translation (package qt6-translations-l10n)");
        return false;
    }
    return true;
}
