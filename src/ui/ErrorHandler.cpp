/*
 * Runs event handlers behind a catch-all and turns what they throw into a message for the display,
 * which is a message box until setDisplay replaces it.
 */
#include "ui/ErrorHandler.h"

#include "ui/ErrorText.h"
#include "ui/MessageBoxErrorDisplay.h"

#include <QCoreApplication>
#include <QWidget>

#include <exception>
#include <new>

namespace stukniecia {

ErrorHandler::ErrorHandler(QWidget* owner) : owner_(owner), display_(std::make_unique<MessageBoxErrorDisplay>()) {}

void ErrorHandler::setDisplay(std::unique_ptr<ErrorDisplay> display)
{
    display_ = std::move(display);
}

void ErrorHandler::run(const std::function<void()>& handler) noexcept
{
    // std::bad_alloc derives from std::exception, so its clause has to come first, or the box
    // would show what() instead of the fixed text.
    try {
        handler();
    } catch (const std::bad_alloc&) {
        show(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        // The bytes of what() are read as UTF-8.
        show(QString::fromUtf8(e.what()));
    } catch (...) {
        show(QCoreApplication::translate("ErrorHandler", "Nieznany błąd"));
    }
}

void ErrorHandler::show(const QString& message) noexcept
{
    // The box runs a nested event loop; should anything fail in there, there
    // is nobody left to tell.
    try {
        display_->showError(owner_, applicationTitle(QCoreApplication::applicationFilePath()),
                            errorBoxText(message));
    } catch (...) {
    }
}

} // namespace stukniecia
