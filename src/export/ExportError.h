#pragma once

#include <stdexcept>
#include <string>

namespace stukniecia {

// An output of the export that cannot go on. The text is the sentence the
// user is shown: what failed and why.
struct ExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace stukniecia
