#pragma once

#include "model/Scene.h"

namespace stukniecia {

enum class ClinkOutcome { Clink, End };

// Moves to the next pair (k, l) and counts its clink, or finds the end.
// With fewer than two guests the first call is already the end. The pair is
// as Scene::resetSequencer or the call before left it: 0 <= k <= l.
ClinkOutcome nextClink(Scene& scene);

} // namespace stukniecia
