#pragma once

#include "failure/Failure.h"

#include <string>

namespace stukniecia {

// The system's reason for an errno value, in the user's language (Polish:
// "brak miejsca na dysku"), as a lower-case phrase without a full stop, so
// that it can end a sentence. Numbers without a phrase of their own are
// named by their value.
std::string systemErrorText(int error);

// The failure to throw when the system refused `path`: `sentence` with %1
// the path as shownName shows it and %2 the reason ("Nie zapisano klatki
// %1: %2." gives "Nie zapisano klatki /tmp/4/3.bmp: brak miejsca na dysku.").
Failure fileFailure(const std::string& sentence, const std::string& path, int error);
// The same with a reason of the caller's own, a phrase as systemErrorText's.
Failure fileFailure(const std::string& sentence, const std::string& path, const std::string& reason);

} // namespace stukniecia
