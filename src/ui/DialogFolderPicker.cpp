#include "DialogFolderPicker.h"

#include <QFileDialog>

namespace stukniecia {

QString DialogFolderPicker::pickFolder(QWidget* parent, const QString& caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
}

} // namespace stukniecia
