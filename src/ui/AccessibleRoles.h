#pragma once

namespace stukniecia {

// Gives the window, its panel and its picture the roles a screen reader
// should announce; before any of them is made, since Qt keeps the first
// interface it makes for a widget. Safe to call again.
void installAccessibleRoles();

} // namespace stukniecia
