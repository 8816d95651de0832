#pragma once

class QApplication;
class QCoreApplication;

namespace stukniecia {

// What the window needs before it is made: Qt's own texts in Polish and the
// Tahoma-compatible faces for the widgets and the picture.
void prepareWindowApplication(QApplication& app);

// Qt's own texts (dialog buttons, context menus, the folder picker) from
// Qt's Polish translation, whatever the desktop's language: the whole
// interface is Polish. False, and Qt's English kept, when it is not installed.
bool loadQtPolish(QCoreApplication& app);

// The Tahoma-compatible faces as Qt application fonts, so that the widgets'
// "Tahoma" is that face; then registered for the canvas too. The number of
// faces Qt took.
int addTahomaFaces();

} // namespace stukniecia
