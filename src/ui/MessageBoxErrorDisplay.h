#pragma once

#include "ui/ErrorDisplay.h"

namespace stukniecia {

// A critical message box with one OK button.
class MessageBoxErrorDisplay : public ErrorDisplay {
public:
    void showError(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace stukniecia
