// Start-up of the editor beside an empty Qt Widgets main window started the same way: each is
// spawned with a fresh profile and the shipped word list, and timed from the spawn to its first
// window exposed and painted (reported by a probe loaded into it) and to the moment it settles,
// when it has stopped working: from there on it uses under 2 ms of processor time in a quarter of a
// second, all its threads together. A main window with a menu bar and a status line is timed too,
// as the floor of a window that draws text. The programs take turns, and the figures are medians.
#include "support/Bounds.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace quillet;
using Clock = std::chrono::steady_clock;

constexpr auto kQuietWindow = std::chrono::milliseconds(250);
constexpr auto kQuietWork = std::chrono::microseconds(2000);
constexpr auto kPollEvery = std::chrono::milliseconds(2);
constexpr auto kGiveUpAfter = std::chrono::seconds(20);
constexpr int kProbeFd = 3;

struct StartUpTimes {
    double shownMs = 0;
    double settledMs = 0;
};

// Processor time used so far by every thread of the process.
std::chrono::nanoseconds processorTime(pid_t pid) {
    long long total = 0;
    std::error_code missing;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, missing)) {
        long long onCpu = 0;
        std::ifstream(task.path() / "schedstat") >> onCpu;
        total += onCpu;
    }
    return std::chrono::nanoseconds(total);
}

// Clock::time_point of a CLOCK_MONOTONIC reading in nanoseconds; steady_clock is that clock.
Clock::time_point fromMonotonic(long long nanoseconds) {
    return Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

// Waits for the probe's line, "shown <nanoseconds>".
std::optional<Clock::time_point> awaitShown(int fd) {
    std::string line;
    const auto deadline = Clock::now() + kGiveUpAfter;
    while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd wanted{fd, POLLIN, 0};
        if (::poll(&wanted, 1, 100) <= 0)
            continue;
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        line.append(buffer, static_cast<size_t>(got));
    }
    if (!line.starts_with("shown "))
        return std::nullopt;
    return fromMonotonic(std::stoll(line.substr(6)));
}

// The start of the first quiet window after the program was shown.
Clock::time_point awaitSettled(pid_t pid, Clock::time_point shown) {
    struct Sample {
        Clock::time_point at;
        std::chrono::nanoseconds used;
    };
    std::deque<Sample> samples;
    const auto deadline = Clock::now() + kGiveUpAfter;
    while (Clock::now() < deadline) {
        const Sample now{Clock::now(), processorTime(pid)};
        samples.push_back(now);
        while (samples.size() > 1 && now.at - samples[1].at >= kQuietWindow)
            samples.pop_front();
        const Sample& first = samples.front();
        if (first.at >= shown && now.at - first.at >= kQuietWindow &&
            now.used - first.used < kQuietWork)
            return first.at;
        std::this_thread::sleep_for(kPollEvery);
    }
    throw std::runtime_error("the program never settled");
}

class Program {
public:
    Program(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

    StartUpTimes start() const {
        const testing::TempDir profile;
        int probe[2];
        if (::pipe(probe) != 0)
            throw std::runtime_error("no pipe for the probe");

        const std::string home = profile.path().string();
        std::vector<std::string> settings = {"HOME=" + home,
                                             "XDG_CONFIG_HOME=" + home + "/config",
                                             "XDG_DATA_HOME=" + home + "/data",
                                             "XDG_CACHE_HOME=" + home + "/cache",
                                             "QUILLET_HOME=" + home + "/program",
                                             std::string("LD_PRELOAD=") + QUILLET_STARTUP_PROBE,
                                             "QUILLET_STARTUP_PROBE_FD=" +
                                                 std::to_string(kProbeFd)};
        // The rest of this process's environment, less what the fresh profile sets: a program
        // takes the first of two settings of one name.
        const size_t ownSettings = settings.size();
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view inherited(*variable);
            const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
            if (std::none_of(settings.begin(), settings.begin() + ownSettings,
                             [name](const std::string& own) { return own.starts_with(name); }))
                settings.emplace_back(inherited);
        }
        // The program's folder holds what an installed program finds: its word list and help.
        std::filesystem::create_directories(home + "/program");
        for (const char* shipped : {"ql_spell.dat", "ql.hlp"})
            std::filesystem::copy_file(std::filesystem::path(QUILLET_DATA_DIR) / shipped,
                                       home + "/program/" + shipped);
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        environment.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, probe[1], kProbeFd);
        posix_spawn_file_actions_addclose(&actions, probe[0]);
        std::string program = path_;
        char* arguments[] = {program.data(), nullptr};

        const Clock::time_point spawned = Clock::now();
        pid_t pid = 0;
        const int failed =
            ::posix_spawn(&pid, path_.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(probe[1]);
        if (failed) {
            ::close(probe[0]);
            throw std::runtime_error("could not start " + path_);
        }
        const auto shown = awaitShown(probe[0]);
        ::close(probe[0]);
        std::optional<Clock::time_point> settled;
        if (shown)
            settled = awaitSettled(pid, *shown);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!shown)
            throw std::runtime_error(name_ + " showed no window");
        const auto since = [&](Clock::time_point at) {
            return std::chrono::duration<double, std::milli>(at - spawned).count();
        };
        return {since(*shown), since(*settled)};
    }

    const std::string& name() const { return name_; }

private:
    std::string path_;
    std::string name_;
};

double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    const size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

void StartUp(benchmark::State& state) {
    const Program editor(QUILLET_PROGRAM, "the editor");
    const Program empty(QUILLET_EMPTY_MAIN_WINDOW, "the empty main window");
    const Program lettered(QUILLET_LETTERED_MAIN_WINDOW, "the main window with letters");
    const std::vector<const Program*> programs = {&editor, &empty, &lettered};
    std::vector<std::vector<double>> shown(programs.size()), settled(programs.size());
    size_t first = 0;
    for (auto _ : state) {
        try {
            // Each program in turn comes first, so that none always starts on a warmer cache.
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t which = (first + k) % programs.size();
                const StartUpTimes times = programs[which]->start();
                shown[which].push_back(times.shownMs);
                settled[which].push_back(times.settledMs);
            }
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
            return;
        }
        first = (first + 1) % programs.size();
    }
    state.counters["shownMs"] = median(shown[0]);
    state.counters["settledMs"] = median(settled[0]);
    state.counters["emptyShownMs"] = median(shown[1]);
    state.counters["emptySettledMs"] = median(settled[1]);
    state.counters["shownRatio"] = median(shown[0]) / median(shown[1]);
    state.counters["settledRatio"] = median(settled[0]) / median(settled[1]);
    // Beside the bounds, not in them: how much of the gap any window that draws text pays.
    state.counters["letteredShownMs"] = median(shown[2]);
    state.counters["letteredSettledMs"] = median(settled[2]);
    state.counters["shownRatioToLettered"] = median(shown[0]) / median(shown[2]);
    state.counters["settledRatioToLettered"] = median(settled[0]) / median(settled[2]);
}
BENCHMARK(StartUp)->Iterations(7)->Unit(benchmark::kMillisecond);

// The frame with its empty document window shows within 1.2 times an empty main window's time,
// and has settled within 1.5 times.
const bench::Bounds bounds{
    bench::counterAtMost("StartUp", "shownRatio", 1.2),
    bench::counterAtMost("StartUp", "settledRatio", 1.5),
};

} // namespace
