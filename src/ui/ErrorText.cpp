/*
 * Makes the error box's title from a path and its text from a message.
 */
#include "ui/ErrorText.h"

#include "failure/Failure.h"

#include <QFileInfo>

namespace stukniecia {

QString applicationTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    // Without a "." indexOf gives -1, and left(-1) is the whole name; "MyApp.1.bin" gives "MyApp",
    // shown as "Myapp".
    const QString stem = name.left(name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString errorBoxText(const QString& message)
{
    return QString::fromStdString(withFullStop(message.toStdString()));
}

} // namespace stukniecia
