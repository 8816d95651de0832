#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace stukniecia {

// What a save dialog offers: its title, the kinds of file by their name
// patterns ("Obraz PNG (*.png)"), the first being the default, and the name
// it proposes.
struct SaveFileRequest {
    QString caption;
    QStringList nameFilters;
    QString proposedName;
};

// Asks the user where to save a file. Tests put a scripted picker in place
// of the dialog, which would block them.
class SaveFilePicker {
public:
    virtual ~SaveFilePicker() = default;

    // The chosen path, or an empty text when the user cancelled.
    virtual QString pickSaveFile(QWidget* parent, const SaveFileRequest& request) = 0;
};

} // namespace stukniecia
