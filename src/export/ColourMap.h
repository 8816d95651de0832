#pragma once

#include "canvas/Pixel.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace stukniecia {

// Colours (their 24 bits) to small numbers, for the few hundred colours of a
// run: open addressing in a fixed table, a few nanoseconds a lookup and no
// allocation, where a table by all 2^24 colours would take 16 MB or more.
// It takes up to half its slots; beyond that insert() refuses.
template <std::size_t Slots>
class ColourMap {
    static_assert(Slots >= 2 && (Slots & (Slots - 1)) == 0, "a power of two");

public:
    static constexpr std::size_t capacity = Slots / 2;

    // The colour's number; -1 when it has none.
    int find(Pixel colour) const
    {
        const std::uint32_t key = keyOf(colour);
        for (std::size_t i = slotOf(key);; i = (i + 1) & (Slots - 1)) {
            if (keys_[i] == key)
                return values_[i];
            if (keys_[i] == 0)
                return -1;
        }
    }

    // Gives the colour `value` unless it has a number already. False when
    // it had one, or when the map is full.
    bool insert(Pixel colour, int value)
    {
        const std::uint32_t key = keyOf(colour);
        std::size_t i = slotOf(key);
        for (; keys_[i] != 0; i = (i + 1) & (Slots - 1)) {
            if (keys_[i] == key)
                return false;
        }
        if (size_ == capacity)
            return false;
        keys_[i] = key;
        values_[i] = value;
        ++size_;
        return true;
    }

    std::size_t size() const { return size_; }

    void clear()
    {
        keys_.fill(0);
        size_ = 0;
    }

private:
    // Never 0, which marks a free slot.
    static std::uint32_t keyOf(Pixel colour) { return (colour & 0xFFFFFFu) | 0x1000000u; }

    static std::size_t slotOf(std::uint32_t key) { return (key * 0x9E3779B1u >> 12) & (Slots - 1); }

    std::array<std::uint32_t, Slots> keys_{};
    std::array<std::int32_t, Slots> values_{};
    std::size_t size_ = 0;
};

} // namespace stukniecia
