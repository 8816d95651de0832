#pragma once

#include "ui/SaveFilePicker.h"

namespace stukniecia {

// The save dialog (SaveFileDialog), opened where the last file was saved,
// at first the home folder.
class DialogSaveFilePicker : public SaveFilePicker {
public:
    QString pickSaveFile(QWidget* parent, const SaveFileRequest& request) override;

private:
    QString folder_;
};

} // namespace stukniecia
