#pragma once

#include "language/UserLanguage.h"

#include <QApplication>

// What the window's test programs need beside runQtTests' set-up: the
// program's language as it chooses it, with Qt's own texts. False when Qt's
// translation is missing.
inline bool prepareUiTestApplication(QApplication& app)
{
    if (!stukniecia::installUserLanguage(app)) {
        qCritical("missing Qt's translation (package qt6-translations-l10n)");
        return false;
    }
    return true;
}
