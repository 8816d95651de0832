#include "RunRecipe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace stukniecia {

namespace {

QString shellQuoted(const QString& word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:=-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString programWord(const QString& programPath)
{
    const QFileInfo program(programPath);
    const QString found = QStandardPaths::findExecutable(program.fileName());
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == program.canonicalFilePath())
        return program.fileName();
    return shellQuoted(program.absoluteFilePath());
}

} // namespace

QString reproducingCommand(const RunRecipe& run, const QString& programPath)
{
    return QStringLiteral("%1 --guests %2 --seed %3 --video stukniecia.mp4")
        .arg(programWord(programPath))
        .arg(run.guests)
        .arg(run.seed);
}

} // namespace stukniecia
