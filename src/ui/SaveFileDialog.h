#pragma once

#include "ui/SaveFilePicker.h"

#include <QFileDialog>

namespace stukniecia {

// The save dialog: Qt's own file dialog, as the folder picker, in the
// middle of the main window's screen. A name typed without an extension
// takes that of the kind of file chosen below it; an existing file is
// replaced only when the user says so.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    SaveFileDialog(QWidget* parent, const SaveFileRequest& request, const QString& folder);

private:
    void takeSuffixOf(const QString& nameFilter);
};

} // namespace stukniecia
