#pragma once

#include <string>

namespace stukniecia {

// The export's own program, `stukniecia-export`: the one that links FFmpeg,
// so that the window never loads its hundred and more libraries. The
// command line's export replaces this process with it; the window's
// "Zapisz film…" runs it beside itself.
//
// Found only where this very program is, as the kernel names it
// (/proc/self/exe): beside it in the build tree, in its library folder once
// installed; without /proc, only in the folder it is installed to. Never
// in the working folder or on PATH, where anyone may have put a program of
// that name. Throws Failure, naming where it looked, when it is not there.
std::string exportProgramPath();

} // namespace stukniecia
