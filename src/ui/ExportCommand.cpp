/*
 * Turns a run into export options, the options into argument words, and the words into one shell
 * line. The words stay unquoted in the list for QProcess; quoting is added only for the copied
 * command.
 */
#include "ui/ExportCommand.h"

#include "export/ExportArguments.h"
#include "ui/FileNameText.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace stukniecia {

namespace {

QString shellQuoted(const QString& word)
{
    // An empty word does not match either, so it becomes '' and still counts as an argument.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:=-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so each ' closes them, adds an escaped one and
    // reopens them: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString programWord(const QString& programPath)
{
    const QFileInfo program(programPath);
    const QString found = QStandardPaths::findExecutable(program.fileName());
    // Canonical paths resolve symbolic links: a link to this program counts, another program of
    // the same name does not.
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == program.canonicalFilePath())
        return program.fileName();
    return shellQuoted(program.absoluteFilePath());
}

} // namespace

ExportOptions exportOptionsFor(const RunRecipe& run)
{
    ExportOptions options;
    static_cast<RunRecipe&>(options) = run;
    return options;
}

QStringList exportArgumentList(const ExportOptions& options)
{
    QStringList arguments;
    for (const std::string& word : exportArguments(options))
        arguments << fileNameText(word);
    return arguments;
}

QString reproducingCommand(const RunRecipe& run, const QString& programPath)
{
    ExportOptions options = exportOptionsFor(run);
    options.videoFile = "stukniecia.mp4";
    QStringList words{programWord(programPath)};
    for (const QString& word : exportArgumentList(options))
        words << shellQuoted(word);
    return words.join(u' ');
}

} // namespace stukniecia
