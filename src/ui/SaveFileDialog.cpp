#include "ui/SaveFileDialog.h"

#include "ui/DialogPlacement.h"

#include <QLayout>
#include <QRegularExpression>

namespace stukniecia {

SaveFileDialog::SaveFileDialog(QWidget* parent, const SaveFileRequest& request, const QString& folder)
    : QFileDialog(parent, request.caption, folder)
{
    setOption(DontUseNativeDialog);
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    setWindowModality(Qt::ApplicationModal);
    // Qt's Polish has "Zachowaj"; the menu entry that opens it says "Zapisz".
    setLabelText(Accept, tr("&Zapisz"));
    setNameFilters(request.nameFilters);
    takeSuffixOf(request.nameFilters.value(0));
    selectFile(request.proposedName);
    connect(this, &QFileDialog::filterSelected, this, &SaveFileDialog::takeSuffixOf);
    layout()->activate(); // the size it opens with
    centreOnParentsScreen(*this, parent);
}

// "Obraz PNG (*.png)" gives "png".
void SaveFileDialog::takeSuffixOf(const QString& nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    setDefaultSuffix(match.hasMatch() ? match.captured(1) : QString());
}

} // namespace stukniecia
