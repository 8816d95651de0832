#pragma once

#include <stdexcept>
#include <string>

namespace stukniecia {

// The program's one way to say that something cannot be done: an exception
// whose text is the whole sentence the user is shown, in the user's
// language, naming what failed and why ("Nie zapisano filmu x.mp4: brak
// miejsca na dysku."). It is thrown where the failure is found and caught
// once at each boundary: the window's handler wrapper, the command line's
// main, the export's run. Texts of the described platform's own errors
// ("Range check error", "Out of memory", "Not enough timers available") keep
// their own types.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A message as a sentence: a full stop added when its last character sorts
// after "." (UTF-8 text: every byte of a character beyond ASCII does), as the
// error box shows it. An empty message stays empty. Applied once where the
// user is told (the window's box, each program's stderr, the page) and where
// a sentence has others put after it; what throws leaves it to them.
std::string withFullStop(std::string message);

} // namespace stukniecia
