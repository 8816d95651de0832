#pragma once

#include "failure/Failure.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

namespace stukniecia {

// Errors that stop a start. Each carries the text the user is shown.

// The described platform's own texts keep their own types.
struct RangeError : std::runtime_error {
    RangeError() : std::runtime_error("Range check error") {}
};

// Raised when memory has run out, so it must not allocate: the text is static.
struct OutOfMemoryError : std::bad_alloc {
    const char* what() const noexcept override { return "Out of memory"; }
};

// A count above largestSeatedCount, refused before seating (SeatingCapacity.h).
struct SeatingRefused : Failure {
    explicit SeatingRefused(std::int32_t count);
};

// Seating ran into a guest for whom no free place or colour is left.
struct SeatingJam : Failure {
    // How the user can try the count again: a start in the window draws
    // on from where the last one stopped; a run of a given seed always
    // seats the same way, so only another seed can.
    enum class Retry { again, anotherSeed };

    SeatingJam(std::int32_t seated, std::int32_t count);

    // The whole text, with the advice for that way of trying again: one
    // more try where another seed may seat the count, fewer guests where
    // one seldom does.
    static std::string message(std::int32_t seated, std::int32_t count, Retry retry);

    std::int32_t seated;
    std::int32_t count;
};

} // namespace stukniecia
