/*
 * Runs parseSpinText over cases read from the JSON file named by STUK_SPIN_TEXTS. Qt Test calls
 * parses_data first to build the table, then parses once for each row.
 */
#include "tests/controls/SpinTextTest.h"

#include "controls/SpinText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

using stukniecia::parseSpinText;

// addColumn and QFETCH carry values through Qt's meta-type system, which must know the type.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

// The cases the page's script is tested with too (tests/web): the window
// and the page read the field the same way.
void SpinTextTest::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    QFile file(QStringLiteral(STUK_SPIN_TEXTS));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QJsonParseError error;
    const QJsonDocument cases = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty array would leave parses without a row to check, so it fails here.
    QVERIFY2(cases.isArray() && !cases.array().isEmpty(), qPrintable(error.errorString()));
    for (const QJsonValue& value : cases.array()) {
        const QJsonObject c = value.toObject();
        const QJsonValue number = c.value(u"value");
        // A JSON null marks text that must give no value.
        QTest::newRow(c.value(u"name").toString().toUtf8().constData())
            << c.value(u"text").toString()
            << (number.isNull() ? std::nullopt : std::optional<std::int32_t>(number.toInteger()));
    }
}

void SpinTextTest::parses()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    const std::optional<std::int32_t> parsed = parseSpinText(text);
    QCOMPARE(parsed.has_value(), expected.has_value());
    // The comparison above returns on a mismatch, so parsed holds a value whenever expected does.
    if (expected)
        QCOMPARE(*parsed, *expected);
}
