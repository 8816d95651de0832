#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <limits>

namespace stukniecia {

// A whole-number field with up and down buttons and no limits. The value is
// always read from the text as it stands, so whatever the user typed or
// pasted counts; text that is not a number reads as MinValue, 0.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What Qt's accessibility reads of a spin box, so that a screen reader
    // hears the number the field shows and can set it: the value, the 32-bit
    // range that is its only limit, a step of one.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ lowest CONSTANT)
    Q_PROPERTY(int maximum READ highest CONSTANT)
    Q_PROPERTY(int stepSize READ step CONSTANT)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 0;

    std::int32_t value() const;
    void setValue(std::int32_t value);
    void setText(const QString& text);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptsTypedText(const QKeyEvent& event) const;
    static int lowest() { return std::numeric_limits<std::int32_t>::min(); }
    static int highest() { return std::numeric_limits<std::int32_t>::max(); }
    static int step() { return 1; }
};

} // namespace stukniecia
