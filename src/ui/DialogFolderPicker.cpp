/*
 * Runs a modal FolderDialog for each request and answers anything but acceptance with an empty
 * text.
 */
#include "ui/DialogFolderPicker.h"

#include "ui/FolderDialog.h"

namespace stukniecia {

QString DialogFolderPicker::pickFolder(QWidget* parent, const QString& caption)
{
    FolderDialog dialog(parent, caption);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFolder();
}

} // namespace stukniecia
