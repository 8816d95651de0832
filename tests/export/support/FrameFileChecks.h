#pragma once

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace stukniecia::testing {

inline constexpr std::uintmax_t frameFileSize = 54 + 4ull * 1280 * 1024;

// Every .bmp below the folder has a whole frame's size.
inline void expectEveryFrameWhole(const TemporaryFolder& folder)
{
    for (const std::string& name : folder.files()) {
        if (name.ends_with(".bmp")) {
            EXPECT_EQ(std::filesystem::file_size(folder / name), frameFileSize) << name;
        }
    }
}

// No temporary file below the folder, hidden or not.
inline void expectNoTemporaryFile(const TemporaryFolder& folder)
{
    for (const std::string& name : folder.files())
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

} // namespace stukniecia::testing
