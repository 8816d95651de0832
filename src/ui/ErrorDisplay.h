#pragma once

#include <QString>

class QWidget;

namespace stukniecia {

// Puts an error in front of the user. Tests put a recorder in place of the
// message box, which would block them.
class ErrorDisplay {
public:
    virtual ~ErrorDisplay() = default;

    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
};

} // namespace stukniecia
