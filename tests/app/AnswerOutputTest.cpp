#include "tests/export/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stukniecia::testing {
namespace {

struct Answered {
    int exitCode = -1;
    std::string err;
};

// The environment with the program's messages in Polish, whatever the
// language of the machine's.
std::vector<char*> polishEnvironment()
{
    static std::string polish = "LC_ALL=C";
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e) {
        const std::string name = std::string(*e).substr(0, std::string(*e).find('='));
        if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            environment.push_back(*e);
    }
    environment.push_back(polish.data());
    environment.push_back(nullptr);
    return environment;
}

// The program with its stdout on /dev/full, or closed when `stdoutFile` is
// null; its stderr read back.
Answered answeredInto(const char* option, const char* stdoutFile)
{
    int pipeEnds[2];
    EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (stdoutFile)
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile, O_WRONLY, 0);
    else
        ::posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    const std::string program = programPath();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(option), nullptr};
    pid_t pid = -1;
    std::vector<char*> environment = polishEnvironment();
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environment.data()), 0);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    Answered answered;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answered.err.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    answered.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answered;
}

struct AnswerCase {
    const char* name;
    const char* option;
    const char* stdoutFile; // null: closed
    const char* reason; // the system's; null for whatever it says
};

class UnwritableOutput : public ::testing::TestWithParam<AnswerCase> {};

// As GNU tools do: help or version that cannot be written is a failure, said
// on stderr with the reason, never a silent success.
TEST_P(UnwritableOutput, FailsWithTheReason)
{
    const Answered answered = answeredInto(GetParam().option, GetParam().stdoutFile);
    EXPECT_EQ(answered.exitCode, 1);
    const std::string told = "stukniecia: Nie wypisano na standardowe wyjście: ";
    if (GetParam().reason)
        EXPECT_EQ(answered.err, told + GetParam().reason + ".\n");
    else
        EXPECT_EQ(answered.err.rfind(told, 0), 0u) << answered.err;
}

INSTANTIATE_TEST_SUITE_P(
    Program, UnwritableOutput,
    ::testing::Values(AnswerCase{"HelpOnAFullDisk", "--help", "/dev/full", "brak miejsca na dysku"},
                      AnswerCase{"VersionOnAFullDisk", "--version", "/dev/full", "brak miejsca na dysku"},
                      AnswerCase{"HelpOnAClosedOutput", "--help", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

} // namespace
} // namespace stukniecia::testing
