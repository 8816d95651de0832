#pragma once

class QWidget;

namespace stukniecia {

// Qt scales the whole window by QT_SCALE_FACTOR times the screen's factor in
// QT_SCREEN_SCALE_FACTORS, and takes whatever it is given: a value it
// cannot read is dropped without a word, 0, nan or inf leave no window at
// all, and 100 makes one of 32767 pixels a side. A factor is taken when Qt
// reads it as a number of at least 0.5 (below that the window's texts are
// under 6 pixels high; from about 0.001 on the window vanishes) and when, at
// the scale it makes, the window's smallest size fits the screen's
// available area: the largest factor depends on the screen, so it is
// checked against the screen itself, once Qt has it. An empty variable is
// one not set.

// Throws Failure naming the variable, its value and why, before Qt reads them.
void refuseUnusableScale();

// Throws Failure when a factor asked for above leaves the window's smallest
// size larger than its screen's available area, naming the largest scale
// that screen holds. Nothing is checked when neither variable is set: the
// platform's own scale is the desktop's to choose.
void refuseScaleTooLargeFor(const QWidget& window);

} // namespace stukniecia
