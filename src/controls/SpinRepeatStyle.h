#pragma once

#include <QProxyStyle>

namespace stukniecia {

// Holding a spin button repeats after 400 ms and then every 100 ms; the
// rest of the look comes from the application's style.
class SpinRepeatStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace stukniecia
