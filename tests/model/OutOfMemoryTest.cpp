#include "model/ModelErrors.h"
#include "model/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// While set, every allocation fails as on a machine with no memory left.
bool starved = false;

} // namespace

void* operator new(std::size_t size)
{
    if (starved)
        throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Kept out of line: inlined next to a `new`, GCC (with the sanitizers) takes
// the free for one of a pointer that malloc did not return.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace stukniecia {
namespace {

TEST(OutOfMemory, TableThatCannotBeAllocatedIsRefusedAndChangesNothing)
{
    Scene scene;
    scene.resizeTable(3);
    scene.mans[1] = {1, 2, 3};

    std::string message;
    starved = true;
    try {
        scene.resizeTable(100);
    } catch (const OutOfMemoryError& e) {
        message = e.what();
    }
    starved = false;

    EXPECT_EQ(message, "Out of memory");
    ASSERT_EQ(scene.mans.size(), 3u);
    EXPECT_EQ(scene.mans[1], (RMan{1, 2, 3}));
}

} // namespace
} // namespace stukniecia
