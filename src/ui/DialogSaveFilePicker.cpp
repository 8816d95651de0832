/*
 * Runs a modal save dialog for each request and remembers, as long as the picker lives, the folder
 * of the last accepted name.
 */
#include "ui/DialogSaveFilePicker.h"

#include "ui/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace stukniecia {

QString DialogSaveFilePicker::pickSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    SaveFileDialog dialog(parent, request, folder_.isEmpty() ? QDir::homePath() : folder_);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    // Cancelling, or an empty name, leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        folder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace stukniecia
