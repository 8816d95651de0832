#include "tests/controls/SpinTextTest.h"

#include "controls/SpinText.h"

#include <QTest>

#include <optional>

using stukniecia::parseSpinText;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {
constexpr std::optional<std::int32_t> notANumber = std::nullopt;
}

void SpinTextTest::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    QTest::newRow("plain") << "4" << std::optional<std::int32_t>(4);
    QTest::newRow("leading zeros") << "007" << std::optional<std::int32_t>(7);
    QTest::newRow("leading blanks") << "  12" << std::optional<std::int32_t>(12);
    QTest::newRow("leading tab") << "\t12" << std::optional<std::int32_t>(12);
    QTest::newRow("trailing blank") << "12 " << notANumber;
    QTest::newRow("blank after sign") << "- 12" << notANumber;
    QTest::newRow("plus") << "+12" << std::optional<std::int32_t>(12);
    QTest::newRow("minus") << "-1" << std::optional<std::int32_t>(-1);
    QTest::newRow("two signs") << "--1" << notANumber;
    QTest::newRow("sign alone") << "-" << notANumber;
    QTest::newRow("empty") << "" << notANumber;
    QTest::newRow("blanks only") << "   " << notANumber;
    QTest::newRow("letters") << "abc" << notANumber;
    QTest::newRow("digits then letter") << "12a" << notANumber;
    QTest::newRow("decimal separator") << "1.5" << notANumber;
    QTest::newRow("dollar hex") << "$10" << std::optional<std::int32_t>(16);
    QTest::newRow("x hex") << "x1F" << std::optional<std::int32_t>(31);
    QTest::newRow("X hex") << "XfF" << std::optional<std::int32_t>(255);
    QTest::newRow("0x hex") << "0x10" << std::optional<std::int32_t>(16);
    QTest::newRow("0X hex") << "0XA" << std::optional<std::int32_t>(10);
    QTest::newRow("negative hex") << "-$10" << std::optional<std::int32_t>(-16);
    QTest::newRow("hex marker alone") << "$" << notANumber;
    QTest::newRow("0x alone") << "0x" << notANumber;
    QTest::newRow("two hex markers") << "$0x1" << notANumber;
    QTest::newRow("hex digit in decimal") << "1f" << notANumber;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("１２") << notANumber;
    QTest::newRow("int32 max") << "2147483647" << std::optional<std::int32_t>(2147483647);
    QTest::newRow("above int32 max") << "2147483648" << notANumber;
    QTest::newRow("int32 min") << "-2147483648" << std::optional<std::int32_t>(-2147483647 - 1);
    QTest::newRow("below int32 min") << "-2147483649" << notANumber;
    QTest::newRow("hex int32 max") << "$7FFFFFFF" << std::optional<std::int32_t>(2147483647);
    QTest::newRow("hex above int32 max") << "$80000000" << notANumber;
    QTest::newRow("negative hex int32 min") << "-$80000000" << std::optional<std::int32_t>(-2147483647 - 1);
    QTest::newRow("huge") << "99999999999999999999999" << notANumber;
}

void SpinTextTest::parses()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);
    const std::optional<std::int32_t> parsed = parseSpinText(text);
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*parsed, *expected);
}
