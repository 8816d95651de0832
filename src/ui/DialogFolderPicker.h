#pragma once

#include "FolderPicker.h"

namespace stukniecia {

// The platform's folder dialog: folders only, no folder preselected.
class DialogFolderPicker : public FolderPicker {
public:
    QString pickFolder(QWidget* parent, const QString& caption) override;
};

} // namespace stukniecia
