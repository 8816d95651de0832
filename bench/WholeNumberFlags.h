#pragma once

// A benchmark's own --name=N flags, taken out of the arguments before
// Google Benchmark looks at what is left.

#include <initializer_list>

namespace bench {

struct WholeNumberFlag {
    const char* prefix; // "--pairs="
    int* value;
};

// Sets each flag given and removes it from argv; false for a value that is
// not a whole number from `least` to `most`.
bool takeWholeNumberFlags(int& argc, char** argv, std::initializer_list<WholeNumberFlag> flags, int least,
                          int most);

} // namespace bench
