#pragma once

#include <QString>

class QWidget;

namespace stukniecia {

// Asks the user for a folder. Tests put a scripted picker in place of the
// dialog, which would block them.
class FolderPicker {
public:
    virtual ~FolderPicker() = default;

    // The chosen folder, or an empty text when the user cancelled.
    virtual QString pickFolder(QWidget* parent, const QString& caption) = 0;
};

} // namespace stukniecia
