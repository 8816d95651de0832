// Time from process start to the first painted window: the real window
// against a bare Qt window, the two probes spawned alternately so that both
// see the same machine state. Reports the medians and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int runsPerProbe = 31;

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

std::string probePath(const char* name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Nanoseconds from spawning the probe to its first paint, or nothing on failure.
std::optional<std::int64_t> timeToFirstPaint(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const std::int64_t spawned = monotonicNs();
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return std::nullopt;
    }

    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return std::nullopt;
    return std::stoll(text) - spawned;
}

double medianMs(std::vector<std::int64_t> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

void BM_StartupToFirstPaint(benchmark::State& state)
{
    const std::string bare = probePath("bench_startup_bare");
    const std::string form = probePath("bench_startup_form");
    std::vector<std::int64_t> bareNs, formNs;
    for (auto _ : state) {
        for (int i = 0; i < runsPerProbe; ++i) {
            const auto b = timeToFirstPaint(bare);
            const auto f = timeToFirstPaint(form);
            if (!b || !f) {
                state.SkipWithError("a probe failed to start or to paint");
                return;
            }
            bareNs.push_back(*b);
            formNs.push_back(*f);
        }
    }
    state.counters["bare_median_ms"] = medianMs(bareNs);
    state.counters["form_median_ms"] = medianMs(formNs);
    state.counters["ratio"] = medianMs(formNs) / medianMs(bareNs);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    state.SetLabel(platform ? platform : "default platform");
}
BENCHMARK(BM_StartupToFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Both probes run on the display there is (e.g. Xvfb), headless on Qt's
    // offscreen platform when there is none; the program itself has no such switch.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
