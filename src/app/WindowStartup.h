#pragma once

#include <memory>

class QApplication;
class QWidget;

namespace stukniecia {

// The window's application object, connected to the display. Without a
// display to open the window on, the program says so on stderr,
// naming DISPLAY and WAYLAND_DISPLAY and the options that need none, with
// none of Qt's own messages; then this gives nothing when no display is set,
// and when one is set but cannot be reached the process ends there with
// status 1. A platform chosen in QT_QPA_PLATFORM (offscreen, say) is Qt's
// to open.
std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv);

// What the window needs before it is made: the application id its desktop
// entry is named by, the user's language, ours and Qt's own
// (UserLanguage.h), and the Tahoma-compatible faces for the widgets and the
// picture.
void prepareWindowApplication(QApplication& app);

// Shows the window, its size as it opens cut down to what its screen's
// available area holds (at a large scale the designed size need not fit).
void showWithinScreen(QWidget& window);

// The Tahoma-compatible faces as Qt application fonts, so that the widgets'
// "Tahoma" is that face; then registered for the canvas too. The number of
// faces Qt took.
int addTahomaFaces();

} // namespace stukniecia
