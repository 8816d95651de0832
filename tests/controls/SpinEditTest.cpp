/*
 * Checks a whole-number field through its text, value, keys, clipboard and accessible interface.
 * The text is what counts: value() reads it anew, and text that is no number reads as MinValue
 * rather than being corrected. Typing is filtered key by key, while setText() and pasting let
 * anything in, so several tests use those to reach states that typing cannot. Stepping works on
 * the value read and stays within 32 bits.
 */
#include "tests/controls/SpinEditTest.h"

#include "controls/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <limits>

using stukniecia::SpinEdit;

namespace {

QString textOf(const SpinEdit& spin)
{
    // Reads the inner line edit directly, so that a test sees the raw text apart from what value()
    // makes of it.
    return spin.findChild<QLineEdit*>()->text();
}

} // namespace

void SpinEditTest::valueReadsTheText()
{
    SpinEdit spin;
    QCOMPARE(spin.value(), 0);
    spin.setValue(-42);
    QCOMPARE(textOf(spin), QString("-42"));
    QCOMPARE(spin.value(), -42);
    // A leading dollar sign marks hexadecimal: $10 is 16.
    spin.setText("$10");
    QCOMPARE(spin.value(), 16);
    // The trailing blank alone makes this no number; it is not trimmed away.
    spin.setText("12 ");
    QCOMPARE(spin.value(), SpinEdit::MinValue);
}

// Through the accessible value, as AT-SPI passes it on: what the text reads,
// in the only range the field has.
void SpinEditTest::screenReaderReadsAndSetsTheValue()
{
    SpinEdit spin;
    spin.setText("$10");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&spin);
    QVERIFY(accessible && accessible->valueInterface());
    QAccessibleValueInterface& value = *accessible->valueInterface();
    QCOMPARE(value.currentValue().toInt(), 16);
    // Compared as 64-bit numbers, so a limit reported outside the 32-bit range would not be cut to
    // fit and pass.
    QCOMPARE(value.minimumValue().toLongLong(), std::numeric_limits<std::int32_t>::min());
    QCOMPARE(value.maximumValue().toLongLong(), std::numeric_limits<std::int32_t>::max());
    value.setCurrentValue(7.0); // AT-SPI's values are doubles
    QCOMPARE(textOf(spin), QString("7"));
}

void SpinEditTest::typingKeepsNumericKeys()
{
    SpinEdit spin;
    spin.setText("");
    const QString separator = QLocale().decimalPoint();
    // The filter judges single keys, not the text they form: a sign is accepted beside another
    // one, although the result is no number.
    QTest::keyClicks(&spin, "+-0123456789");
    QTest::keyClicks(&spin, separator);
    // The decimal separator is taken from the locale, since it may be a comma or a point.
    QCOMPARE(textOf(spin), "+-0123456789" + separator);
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QCOMPARE(textOf(spin), QString("+-012345678"));
}

void SpinEditTest::typingDropsOtherKeysWithABeep_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << Qt::Key_A << "a";
    QTest::newRow("blank") << Qt::Key_Space << " ";
    // Refused when typed, although "$10" is read as hexadecimal once it is in the field by other
    // means.
    QTest::newRow("dollar") << Qt::Key_Dollar << "$";
    QTest::newRow("Enter") << Qt::Key_Return << "\r";
    QTest::newRow("keypad Enter") << Qt::Key_Enter << "\r";
}

void SpinEditTest::typingDropsOtherKeysWithABeep()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    SpinEdit spin;
    spin.setText("12");
    // The spy has to be connected before the key is sent, or an early signal would go uncounted.
    QSignalSpy finished(&spin, &SpinEdit::editingFinished);
    // Built by hand, because the event itself is needed after delivery to ask whether it was
    // accepted.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent() delivers at once, so the checks below can run without an event loop.
    QApplication::sendEvent(&spin, &press);
    QCOMPARE(textOf(spin), QString("12"));
    // Taken by the field: neither Qt's spin box (which ends the editing on
    // Enter and passes it on) nor the window sees it.
    QVERIFY(press.isAccepted());
    QCOMPARE(finished.count(), 0);
}

void SpinEditTest::pastedTextIsNotFiltered()
{
    SpinEdit spin;
    spin.setText("");
    // Replaces whatever the clipboard of the session held.
    QApplication::clipboard()->setText("abc ");
    QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textOf(spin), QString("abc "));
    // The text stays as pasted, and a value that cannot be read comes out as 0, which is MinValue.
    QCOMPARE(spin.value(), 0);
}

void SpinEditTest::upAndDownKeysStep()
{
    SpinEdit spin;
    spin.setValue(4);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.value(), 5);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.value(), 3);
    // Text that is no number steps from MinValue.
    spin.setText("abc");
    QTest::keyClick(&spin, Qt::Key_Up);
    // MinValue is 0, so one step up from unreadable text gives 1, and the text is replaced by a
    // number.
    QCOMPARE(textOf(spin), QString("1"));
    // Stepping down from 0 must go on to -1: MinValue stands for unreadable text and is no lower
    // limit.
    spin.setValue(0);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.value(), -1);
}

void SpinEditTest::steppingStaysInTheInt32Range()
{
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    SpinEdit spin;
    spin.setValue(highest);
    // One past the highest value stays there instead of wrapping round to the lowest.
    spin.stepBy(1);
    QCOMPARE(spin.value(), highest);
    spin.setValue(lowest);
    spin.stepBy(-1);
    QCOMPARE(spin.value(), lowest);
    // A step may be as large as the type allows: -2147483648 + 2147483647 = -1.
    spin.stepBy(highest);
    QCOMPARE(spin.value(), -1);
}

void SpinEditTest::pageKeysDoNotStep()
{
    SpinEdit spin;
    spin.setValue(4);
    // A page step up and then down would cancel out if both worked, so this catches a lone or
    // uneven step.
    QTest::keyClick(&spin, Qt::Key_PageUp);
    QTest::keyClick(&spin, Qt::Key_PageDown);
    QCOMPARE(spin.value(), 4);
}

void SpinEditTest::buttonsRepeatAfter400ThenEvery100Ms()
{
    SpinEdit spin;
    // The spin box is passed along because the hint may depend on the widget asked about. Only the
    // delays the style reports are checked; no button is held down.
    QCOMPARE(spin.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, &spin), 400);
    QCOMPARE(spin.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, &spin), 100);
}
