#pragma once

#include <atomic>

// For programs linked with -Wl,--wrap=open and UnnamedFilesRefused.cpp:
// while `unnamedFilesRefused` is set, their open() refuses unnamed files
// (O_TMPFILE) with EOPNOTSUPP, as file systems without them do, so the
// named temporary files that AtomicFile falls back to can be tested and
// measured on any folder. Every open() of the program, its libraries'
// included, goes through the wrapper.
extern std::atomic<bool> unnamedFilesRefused;
// How many unnamed files were refused: a side meant to write named
// temporaries did its work.
extern std::atomic<long> unnamedFilesAskedWhileRefused;
