#pragma once

#include <QString>

namespace stukniecia {

// The application's title as the error box shows it: the executable's file
// name without its folder, cut at its first ".", all but the first character
// in lower case.
QString applicationTitle(const QString& executablePath);

// An error message as the error box shows it: a "." is added when the last
// character sorts after ".".
QString errorBoxText(const QString& message);

} // namespace stukniecia
