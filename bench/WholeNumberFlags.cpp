/*
 * Stores the matching flags' numbers in one pass over argv and moves the other arguments down over
 * the gaps.
 */
#include "bench/WholeNumberFlags.h"

#include <cstdlib>
#include <cstring>

namespace bench {

bool takeWholeNumberFlags(int& argc, char** argv, std::initializer_list<WholeNumberFlag> flags, int least,
                          int most)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool ours = false;
        for (const auto& [prefix, value] : flags) {
            const std::size_t length = std::strlen(prefix);
            if (std::strncmp(argv[i], prefix, length) != 0)
                continue;
            char* end = nullptr;
            const long parsed = std::strtol(argv[i] + length, &end, 10);
            // Refuses "--pairs=" (no digits), "--pairs=3x" (trailing text) and numbers out of
            // range. Flags before the bad one are already stored by then, while argc is still the
            // old count.
            if (end == argv[i] + length || *end != '\0' || parsed < least || parsed > most)
                return false;
            *value = static_cast<int>(parsed);
            ours = true;
        }
        if (!ours)
            argv[kept++] = argv[i];
    }
    argc = kept;
    return true;
}

} // namespace bench
