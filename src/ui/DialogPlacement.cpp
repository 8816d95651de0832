/*
 * Centres a dialog by the size it has now, so its layout must be settled before the call.
 */
#include "ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace stukniecia {

void centreOnParentsScreen(QWidget& dialog, const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen the dialog stays where it is.
    if (!screen)
        return;
    QRect area(QPoint(), dialog.size());
    area.moveCenter(screen->availableGeometry().center());
    dialog.setGeometry(area);
}

} // namespace stukniecia
