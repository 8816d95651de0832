#pragma once

#include <QtGlobal>

namespace stukniecia::testing {

// The picture column (or row) under the centre of view column (row) v, the
// picture's `pictureSide` shown across `viewSide`: written out here as the
// rule says, not taken from the scaling it checks.
inline int underCentre(int v, int viewSide, int pictureSide)
{
    return int((2 * qint64(v) + 1) * pictureSide / (2 * qint64(viewSide)));
}

} // namespace stukniecia::testing
