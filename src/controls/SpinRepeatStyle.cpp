/*
 * Answers the two hints that time a held spin button with fixed delays, and passes every other
 * hint on to the proxied style.
 */
#include "controls/SpinRepeatStyle.h"

namespace stukniecia {

int SpinRepeatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_SpinBox_ClickAutoRepeatThreshold:
        return RepeatDelayMs;
    case SH_SpinBox_ClickAutoRepeatRate:
        return RepeatIntervalMs;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace stukniecia
