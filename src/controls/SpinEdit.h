#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace stukniecia {

// A whole-number field with up and down buttons and no limits. The value is
// always read from the text as it stands, so whatever the user typed or
// pasted counts; text that is not a number reads as MinValue, 0.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 0;

    std::int32_t value() const;
    void setValue(std::int32_t value);
    void setText(const QString& text);

    void stepBy(int steps) override;

signals:
    // A typed key was dropped by the filter (the user hears a beep).
    void keyRejected();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptsTypedText(const QKeyEvent& event) const;
};

} // namespace stukniecia
