#pragma once

#include "ui/ErrorDisplay.h"

#include <functional>
#include <memory>

class QWidget;

namespace stukniecia {

// The application's default error handler. Every event handler runs inside
// `run`: an exception it throws ends the handler there, is shown in the error
// box, and the program goes on with its next event. No exception ever
// reaches Qt's event loop.
class ErrorHandler {
public:
    explicit ErrorHandler(QWidget* owner);

    void run(const std::function<void()>& handler) noexcept;

    // Shows `message` as the box shows a handler's error.
    void show(const QString& message) noexcept;

    void setDisplay(std::unique_ptr<ErrorDisplay> display);

private:
    QWidget* owner_ = nullptr;
    std::unique_ptr<ErrorDisplay> display_;
};

} // namespace stukniecia
