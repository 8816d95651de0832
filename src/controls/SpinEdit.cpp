/*
 * Keeps the number only as text in the line edit: reading parses that text, and setting or
 * stepping writes it back as decimal digits. Key presses are filtered before the base class sees
 * them, while pasted text is judged only when the value is read.
 */
#include "controls/SpinEdit.h"

#include "controls/SpinRepeatStyle.h"
#include "controls/SpinText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace stukniecia {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    // A widget does not own the style it is given, so the parent set here is what deletes it with
    // the field.
    auto* repeatStyle = new SpinRepeatStyle;
    repeatStyle->setParent(this);
    setStyle(repeatStyle);
    setValue(MinValue);
}

std::int32_t SpinEdit::value() const
{
    return parseSpinText(lineEdit()->text()).value_or(MinValue);
}

void SpinEdit::setValue(std::int32_t value)
{
    setText(QString::number(value));
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // MinValue equals MaxValue, so nothing clamps but the 32-bit range itself.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // The sum is made in 64 bits, so one step up from 2147483647 gives 2147483648, clamped back,
    // instead of overflowing.
    setValue(static_cast<std::int32_t>(std::clamp(std::int64_t{value()} + steps, lowest, highest)));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Taken from the current text, so text that is no number counts as 0 and enables both
    // directions.
    const std::int32_t current = value();
    StepEnabled enabled = StepNone;
    if (current < std::numeric_limits<std::int32_t>::max())
        enabled |= StepUpEnabled;
    if (current > std::numeric_limits<std::int32_t>::min())
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    // Typing is filtered key by key; pasted text goes in unchecked.
    return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // Only Up and Down step the field.
        event->ignore();
        return;
    }
    if (!acceptsTypedText(*event)) {
        event->accept();
        QApplication::beep();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::acceptsTypedText(const QKeyEvent& event) const
{
    // Shortcuts (copy, paste, select all) and keys that type nothing pass.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    // Their text is a control character, which the loop below would let through.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return false;
    const QString decimalPoint = locale().decimalPoint();
    for (QChar c : event.text()) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F;
        // Hexadecimal letters and markers are refused here, so they reach the field only by
        // pasting or setText().
        const bool numeric = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || decimalPoint.contains(c);
        if (!control && !numeric)
            return false;
    }
    return true;
}

} // namespace stukniecia
