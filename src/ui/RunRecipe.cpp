/*
 * Turns a run into the words of a command line that makes it again. exportArguments() gives the
 * options as separate words, leaving out a pace of 0 and colours equal to the defaults.
 * reproducingCommand() puts the program before them and the video output behind, joined with
 * spaces.
 */
#include "ui/RunRecipe.h"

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
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString programWord(const QString& programPath)
{
    const QFileInfo program(programPath);
    const QString found = QStandardPaths::findExecutable(program.fileName());
    // Canonical paths resolve symbolic links, so a link on the PATH that leads to this program
    // counts as a match.
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == program.canonicalFilePath())
        return program.fileName();
    return shellQuoted(program.absoluteFilePath());
}

// RRGGBB, as the command line reads it; the canvas keeps red in the low byte.
QString colourText(TColor colour)
{
    // Swaps the outer bytes: 0x0000FF, red here, gives ff0000, and 0xFF0000 gives 0000ff, padded
    // to six digits.
    const TColor rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

} // namespace

QStringList exportArguments(const RunRecipe& run)
{
    QStringList arguments{QStringLiteral("--guests"), QString::number(run.guests), QStringLiteral("--seed"),
                          QString::number(run.seed)};
    if (run.paceMs > 0)
        arguments << QStringLiteral("--pace") << QString::number(run.paceMs);
    const StartColours first;
    if (run.start.outline != first.outline)
        arguments << QStringLiteral("--outline") << colourText(run.start.outline);
    if (run.start.background != first.background)
        arguments << QStringLiteral("--background") << colourText(run.start.background);
    return arguments;
}

QString reproducingCommand(const RunRecipe& run, const QString& programPath)
{
    QStringList words{programWord(programPath)};
    words << exportArguments(run) << QStringLiteral("--video") << QStringLiteral("stukniecia.mp4");
    return words.join(u' ');
}

} // namespace stukniecia
