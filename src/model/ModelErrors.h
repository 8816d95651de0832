#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

namespace stukniecia {

// Errors that stop a start. Each carries the text the user is shown.

struct RangeError : std::runtime_error {
    RangeError() : std::runtime_error("Range check error") {}
};

// Raised when memory has run out, so it must not allocate: the text is static.
struct OutOfMemoryError : std::bad_alloc {
    const char* what() const noexcept override { return "Out of memory"; }
};

// The count can never be seated: the picture has too few places or the
// palette too few colours spaced apart far enough.
struct SeatingRefused : std::runtime_error {
    explicit SeatingRefused(std::int32_t count)
        : std::runtime_error("Nie da się rozsadzić " + std::to_string(count) +
                             " biesiadników: tylu nie zmieści się na obrazie.") {}
};

// Seating ran into a guest for whom no free place or colour is left.
struct SeatingJam : std::runtime_error {
    SeatingJam(std::int32_t seated, std::int32_t count)
        : std::runtime_error(where(seated, count) + " Spróbuj ponownie lub zmniejsz ich liczbę."), seated(seated),
          count(count) {}

    // The first sentence alone: how far the seating came.
    static std::string where(std::int32_t seated, std::int32_t count)
    {
        return "Zabrakło miejsca przy stole: posadzono " + std::to_string(seated) + " z " + std::to_string(count) +
               " biesiadników.";
    }

    std::int32_t seated;
    std::int32_t count;
};

} // namespace stukniecia
