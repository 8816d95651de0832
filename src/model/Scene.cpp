/*
 * Prepares a scene for a start: resizeTable checks the count before it touches the table,
 * sizeScene derives the measures, and resetSequencer rewinds the clinks.
 */
#include "model/Scene.h"

#include "model/ModelErrors.h"
#include "model/SceneSize.h"
#include "model/SeatingCapacity.h"

#include <new>
#include <stdexcept>

namespace stukniecia {

void Scene::resizeTable(std::int32_t n)
{
    if (n < 0)
        throw RangeError();
    if (n > largestSeatedCount)
        throw SeatingRefused(n);
    try {
        mans.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    } catch (const std::length_error&) {
        throw OutOfMemoryError();
    }
}

void Scene::sizeScene(std::int32_t n)
{
    const SceneSize size = SceneSize::forCount(n);
    width = size.width;
    height = size.height;
    promien = size.promien;
    rozstaw = size.rozstaw;
}

// From k = l = 0 the first nextClink moves to the pair (0, 1), given at least two guests.
void Scene::resetSequencer()
{
    k = 0;
    l = 0;
    licznik = 0;
}

} // namespace stukniecia
