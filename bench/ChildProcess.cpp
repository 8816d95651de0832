/*
 * Spawns a program with an adjusted copy of this process's environment, collects its standard
 * output through a pipe, then reaps it together with its resource usage. The argument and
 * environment texts are built first, and posix_spawn gets arrays of pointers into them. The output
 * is read to its end before the wait, and only an exit with 0 yields a result.
 */
#include "bench/ChildProcess.h"

#include <cstring>
#include <ctime>
#include <filesystem>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// Leaving out every inherited entry a change names, before adding the new values, keeps a name
// from appearing twice. With A=0, B=2, C=3 and changes {A, 1}, {B, empty}, the child gets C=3,
// A=1.
std::vector<std::string> childEnvironment(const EnvironmentChanges& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed)
            result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty())
            result.push_back(name + "=" + value);
    return result;
}

// The pointers aim into the strings' own buffers, so `texts` must stay alive and unchanged while
// they are in use. The closing null ends the array for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

std::string siblingProgram(const char* name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

std::optional<ChildOutput> runChild(const std::string& program, const std::vector<std::string>& arguments,
                                    const EnvironmentChanges& changes)
{
    std::vector<std::string> argvTexts = {program};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envTexts = childEnvironment(changes);
    std::vector<char*> argv = pointersTo(argvTexts);
    std::vector<char*> envp = pointersTo(envTexts);

    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    ChildOutput result;
    pid_t pid = 0;
    result.spawnedNs = monotonicNs();
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end open, the read loop below would never see end of file.
    close(out[1]);
    if (failed) {
        close(out[0]);
        return std::nullopt;
    }

    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.text.append(buffer, std::size_t(n));
    close(out[0]);
    // Waiting before reading could hang: a child that fills the pipe blocks in write and never
    // exits.
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.peakResidentKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

} // namespace bench
