/*
 * Shows the error in a modal box and returns once the user closes it.
 */
#include "ui/MessageBoxErrorDisplay.h"

#include <QMessageBox>

namespace stukniecia {

void MessageBoxErrorDisplay::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

} // namespace stukniecia
