#pragma once

#include "ui/FolderPicker.h"

namespace stukniecia {

// The folder dialog of the layout: folders only, no folder preselected (see
// FolderDialog).
class DialogFolderPicker : public FolderPicker {
public:
    QString pickFolder(QWidget* parent, const QString& caption) override;
};

} // namespace stukniecia
