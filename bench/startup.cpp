// The game as a new user starts it: the binary launched until the first frame of Home has been
// shown (its result line comes out then), headless and in a window on a virtual display;
// "median_ms" and "goal_share" (of 300 ms) over the runs. Then the CPU an idle Home window takes
// over ten seconds, as a share of one core ("cpu_share"). The window runs on $DISPLAY, or on an
// Xvfb server started here; without either those benchmarks are skipped with a message.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

constexpr double kGoalMs = 300.0;

// A child process with its standard output on a pipe and its errors discarded.
class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        if (rc != 0) {
            close(out_);
            throw std::runtime_error("cannot start " + args[0]);
        }
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The first line of output, or nothing when the child ends without one.
    std::optional<std::string> Line() {
        std::string line;
        char c;
        while (read(out_, &c, 1) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        return std::nullopt;
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    void Stop() { kill(pid_, SIGTERM); }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// The display windows open on: $DISPLAY, else a virtual one started for the benchmarks.
class VirtualDisplay {
public:
    static VirtualDisplay& Get() {
        static VirtualDisplay display;
        return display;
    }
    const std::string& error() const { return error_; }
    bool ready() const { return error_.empty(); }

private:
    VirtualDisplay() {
        if (const char* existing = getenv("DISPLAY"); existing && *existing) return;
        try {
            server_.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            std::optional<std::string> number = server_->Line();
            if (!number || number->empty()) {
                error_ = "Xvfb did not start";
                server_.reset();
                return;
            }
            setenv("DISPLAY", (":" + *number).c_str(), 1);
        } catch (const std::exception& e) {
            error_ = std::string("no display and no Xvfb: ") + e.what();
        }
    }
    std::optional<Child> server_;
    std::string error_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

void TimeToHome(benchmark::State& state, bool window) {
    if (window && !VirtualDisplay::Get().ready()) {
        state.SkipWithError(VirtualDisplay::Get().error().c_str());
        return;
    }
    bench::TempDir data;
    std::vector<std::string> args{TAMBLIN_BINARY, "--until-scene", "Home", "--data-dir", data.path().string()};
    if (!window) args.insert(args.end(), {"--headless", "--frames", "600"});
    std::vector<double> times;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Child game(args);
        std::optional<std::string> line = game.Line();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        game.Wait();
        if (!line || line->find("\"Home\"") == std::string::npos) {
            state.SkipWithError("the game did not reach Home");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    double median = Median(times);
    state.counters["median_ms"] = median;
    state.counters["goal_share"] = median / kGoalMs;
}

void BM_StartupHeadless(benchmark::State& state) { TimeToHome(state, false); }
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartupWindow(benchmark::State& state) { TimeToHome(state, true); }
BENCHMARK(BM_StartupWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// User and system time of a process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));  // after the command name
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_IdleWindowCpu(benchmark::State& state) {
    if (!VirtualDisplay::Get().ready()) {
        state.SkipWithError(VirtualDisplay::Get().error().c_str());
        return;
    }
    bench::TempDir data;
    double share = 0.0;
    for (auto _ : state) {
        Child game({TAMBLIN_BINARY, "--data-dir", data.path().string()});
        std::this_thread::sleep_for(std::chrono::seconds(3));  // started and settled on Home
        double before = CpuSeconds(game.pid());
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        share = (CpuSeconds(game.pid()) - before) / seconds;
        game.Stop();
        game.Wait();
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_share"] = share;
}
BENCHMARK(BM_IdleWindowCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
