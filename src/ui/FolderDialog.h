#pragma once

#include <QFileDialog>

namespace stukniecia {

// The folder picker: Qt's own file dialog (a desktop's native one would not
// take these settings), folders only, the prompt shown above the folders, no
// button for making new ones, opened at the home folder in the middle of the
// main window's screen. A path typed into its field and confirmed with Return
// is the folder chosen.
class FolderDialog : public QFileDialog {
    Q_OBJECT

public:
    FolderDialog(QWidget* parent, const QString& prompt);

    // Empty unless the dialog was accepted.
    const QString& chosenFolder() const { return chosen_; }

    void accept() override;

private:
    void addPrompt(const QString& prompt);
    void hideNewFolderButton();
    QString typedFolder() const;

    QString chosen_;
};

} // namespace stukniecia
