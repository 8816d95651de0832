#pragma once

// Runs the benchmarks' probe programs: one child process at a time, its
// standard output read to the end, with a few environment settings of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

struct ChildOutput {
    std::int64_t spawnedNs = 0; // CLOCK_MONOTONIC just before the child was spawned
    std::string text;           // everything it wrote to standard output
    long peakResidentKiB = 0;   // the child's own peak resident memory
};

// Nothing when the program could not be started or did not exit with 0.
// `changes` set (or, with an empty value, remove) variables of this
// process's environment for the child.
std::optional<ChildOutput> runChild(const std::string& program, const std::vector<std::string>& arguments,
                                    const EnvironmentChanges& changes);

// A program beside this one's executable.
std::string siblingProgram(const char* name);

std::int64_t monotonicNs();

} // namespace bench
