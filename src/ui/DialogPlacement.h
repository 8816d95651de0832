#pragma once

class QWidget;

namespace stukniecia {

// Puts a dialog in the middle of the available area of its parent's screen
// (the primary screen without a parent). A window's frame is not known
// before it is shown, nor the same on every desktop, so it is the dialog's
// own area that is centred, at the size its layout gives it now.
void centreOnParentsScreen(QWidget& dialog, const QWidget* parent);

} // namespace stukniecia
