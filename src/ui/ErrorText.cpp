#include "ErrorText.h"

#include <QFileInfo>

namespace stukniecia {

QString applicationTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString errorBoxText(const QString& message)
{
    if (message.isEmpty())
        return message;
    // Compared as code points: a surrogate pair stands for a character far above ".".
    if (message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace stukniecia
