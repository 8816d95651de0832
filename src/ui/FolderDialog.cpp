#include "ui/FolderDialog.h"

#include "ui/DialogPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <vector>

namespace stukniecia {

FolderDialog::FolderDialog(QWidget* parent, const QString& prompt) : QFileDialog(parent, prompt)
{
    // The read-only model also takes "new folder", "rename" and "delete"
    // out of the views' menus; it only disables the new-folder button.
    setOptions(DontUseNativeDialog | ShowDirsOnly | ReadOnly);
    setFileMode(Directory);
    setDirectory(QDir::homePath());
    setWindowModality(Qt::ApplicationModal);
    addPrompt(prompt);
    hideNewFolderButton();
    layout()->activate(); // the size it opens with, prompt included
    centreOnParentsScreen(*this, parent);
}

// The dialog's grid moves down a row for the prompt, which spans it.
void FolderDialog::addPrompt(const QString& prompt)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return;
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    while (grid->count() > 0) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.push_back(p);
    }
    const int columns = std::max(grid->columnCount(), 1);
    for (const Placed& p : placed) {
        if (QWidget* widget = p.item->widget()) {
            grid->addWidget(widget, p.row + 1, p.column, p.rowSpan, p.columnSpan, p.item->alignment());
            delete p.item;
        } else if (QLayout* inner = p.item->layout()) {
            grid->addLayout(inner, p.row + 1, p.column, p.rowSpan, p.columnSpan, p.item->alignment());
        } else {
            grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan, p.item->alignment());
        }
    }
    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("promptLabel"));
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, columns);
}

// Qt's name for the dialog's own button.
void FolderDialog::hideNewFolderButton()
{
    if (auto* button = findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        button->hide();
}

// Return on a typed path takes that path as it stands, whatever the views
// show or have selected.
void FolderDialog::accept()
{
    const QString typed = typedFolder();
    if (!typed.isEmpty()) {
        chosen_ = typed;
        done(Accepted);
        return;
    }
    QFileDialog::accept();
    if (result() == Accepted)
        chosen_ = selectedFiles().value(0);
}

// The folder the text of the dialog's name field names, relative to the
// folder shown; empty when it names none.
QString FolderDialog::typedFolder() const
{
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QString text = field ? field->text().trimmed() : QString();
    if (text.isEmpty())
        return {};
    if (text == u'~' || text.startsWith(QStringLiteral("~/")))
        text = QDir::homePath() + text.mid(1);
    const QFileInfo folder(directory(), text);
    return folder.isDir() ? QDir::cleanPath(folder.absoluteFilePath()) : QString();
}

} // namespace stukniecia
