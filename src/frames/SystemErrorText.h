#pragma once

#include "FrameWriter.h"

#include <string>

namespace stukniecia {

// The system's reason for an errno value, in the user's language (Polish:
// "brak miejsca na dysku"), as a lower-case phrase without a full stop, so
// that it can end a sentence. Numbers without a phrase of their own are
// named by their value.
std::string systemErrorText(int error);

// A sentence for the user: "Nie zapisano klatki <path>: <reason>." for a
// frame, "Nie zapisano klatki w katalogu <folder>: <reason>." when its count
// folder (a path ending in "/") could not be made, "Nie zapisano klatki:
// <reason>." when the path is not known.
std::string frameFailureMessage(const FrameFailure& failure);

} // namespace stukniecia
