// The game itself, killed at random moments of runs that save: starting, playing a level to its
// win (stars, progress, the level result file) and returning to the list. After every kill each
// file reads and nothing stored went backwards; the next run starts from what is there. Several
// data directories are played at once, each by one run at a time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Support.h"
#include "engine/files/FileContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialization/NrbfReader.h"
#include "game/levels/GameLevelRecord.h"
#include "game/levels/GameLevelRecordDataFormat.h"
#include "support/GameRun.h"

extern char** environ;

namespace {

using namespace persistence_test;
using engine::PlayerPrefs;
using tamblin::GameLevelRecordDataFormat;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Kills in all; TAMBLIN_GAME_KILLS lowers it where each run is slow (the sanitizer build).
int KillCount() {
    const char* value = std::getenv("TAMBLIN_GAME_KILLS");
    return value && std::atoi(value) > 0 ? std::atoi(value) : 1000;
}
constexpr int kLanes = 8;

// The runs a lane cycles through: each saves in its own way.
std::vector<std::string> Arguments(int run, const fs::path& data) {
    std::vector<std::string> args = {TAMBLIN_BINARY, "--headless", "--data-dir", data.string()};
    switch (run % 3) {
        case 0: args.insert(args.end(), {"--solution", tamblin::testing::SourcePath("assets/Solutions/Level1.json").string()}); break;
        case 1: args.insert(args.end(), {"--solution", tamblin::testing::SourcePath("assets/Solutions/Level2.json").string()}); break;
        default: args.insert(args.end(), {"--frames", "30"}); break;
    }
    return args;
}

// Starts the game with `arguments`. A run that is to be killed checks for leaks at no exit of its
// own (in the sanitizer build a kill during that check would leave half a report).
pid_t Start(const std::vector<std::string>& arguments, bool toBeKilled) {
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        if (!std::string_view(*v).starts_with("ASAN_OPTIONS=")) variables.emplace_back(*v);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    variables.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + (toBeKilled ? ":detect_leaks=0" : ""));
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// What a data directory holds, as far as it must never go back.
struct Saved {
    int launches = 0;
    std::map<std::string, int> stars;  // "level_starN"
    std::set<int> passed;
    std::map<int32_t, int32_t> bestStars;  // level id -> stars in the level result file
};

// Reads every file of `data`; a failure is the reason, empty when all reads.
std::string Read(const fs::path& data, Saved& saved) {
    std::string error;
    auto prefs = PlayerPrefs::ReadAll(data, error);
    if (!prefs) {
        if (fs::exists(data / PlayerPrefs::kFileName)) return error;
        prefs.emplace();
    }
    for (const auto& [key, value] : *prefs) {
        const int32_t* number = std::get_if<int32_t>(&value);
        if (key == "PREF_KEY_LAUNCH_COUNT" && number) saved.launches = *number;
        if (key.starts_with("level_star") && number) saved.stars[key] = *number;
        if (key == "usr_all_level") {
            auto item = tamblin::GameLevelRecord::ItemFromJson(std::get<std::string>(value));
            if (!item) return "usr_all_level does not read: " + std::get<std::string>(value);
            saved.passed.insert(item->passedLevelOrders.begin(), item->passedLevelOrders.end());
        }
    }
    if (fs::exists(data / "prefs.sqlite.unreadable")) return "the store was found unreadable and set aside";
    std::error_code ec;
    auto bytes = engine::FileContent::Read(data / "lvlRrd.dat", ec);
    if (!bytes) return ec == std::errc::no_such_file_or_directory ? "" : "lvlRrd.dat: " + ec.message();
    auto graph = engine::NrbfReader::Read(*bytes, GameLevelRecordDataFormat::StoredLayouts());
    auto records = graph.graph ? GameLevelRecordDataFormat::FromGraph(*graph.graph) : std::nullopt;
    if (!records) return "lvlRrd.dat does not read: " + graph.error;
    for (const auto& item : records->recordItems.value_or(std::vector<tamblin::GameLevelRecordItem>{})) {
        saved.bestStars[item.levelID] = item.stars;
    }
    return "";
}

// Where `now` lost something `before` had; empty when nothing went backwards.
std::string Backwards(const Saved& before, const Saved& now) {
    if (now.launches < before.launches) return "the launch count went back";
    for (const auto& [key, stars] : before.stars) {
        if (!now.stars.contains(key) || now.stars.at(key) < stars) return key + " went back";
    }
    if (!std::includes(now.passed.begin(), now.passed.end(), before.passed.begin(), before.passed.end())) {
        return "a passed level order was lost";
    }
    for (const auto& [id, stars] : before.bestStars) {
        if (!now.bestStars.contains(id) || now.bestStars.at(id) < stars) return "level " + std::to_string(id) + "'s best result went back";
    }
    return "";
}

struct LaneResult {
    int kills = 0;
    std::string failure;
    Saved last;
};

// One data directory: a full run to learn how long a run lasts, then `kills` runs each killed
// at a random moment of that span, then one run of each kind that finishes.
LaneResult Lane(int lane, int kills) {
    ScratchDir data;
    LaneResult result;
    std::mt19937 random(static_cast<unsigned>(1000 + lane));
    auto run = [&](int n, std::chrono::microseconds killAfter) {
        pid_t pid = Start(Arguments(n, data.Path()), killAfter.count() > 0);
        if (pid < 0) return std::string("the game cannot be started");
        int status = 0;
        if (killAfter.count() > 0) {
            std::this_thread::sleep_for(killAfter);
            ::kill(pid, SIGKILL);
        }
        ::waitpid(pid, &status, 0);
        if (killAfter.count() == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return std::string("a run failed");
        if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) return "a run died of signal " + std::to_string(WTERMSIG(status));
        Saved now;
        std::string error = Read(data.Path(), now);
        if (error.empty()) error = Backwards(result.last, now);
        result.last = now;
        return error;
    };
    auto start = Clock::now();
    result.failure = run(0, {});
    auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    for (int n = 1; n <= kills && result.failure.empty(); ++n) {
        auto at = std::chrono::microseconds(1 + random() % static_cast<unsigned>(span.count() + 1));
        result.failure = run(n, at);
        if (!result.failure.empty()) result.failure += " (kill " + std::to_string(n) + ")";
        ++result.kills;
    }
    for (int n = kills + 1; n <= kills + 3 && result.failure.empty(); ++n) result.failure = run(n, {});
    return result;
}

TEST(GameKill, EveryKillLeavesFilesThatReadAndNothingWentBack) {
    const int total = KillCount();
    std::vector<std::future<LaneResult>> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        lanes.push_back(std::async(std::launch::async, Lane, lane, total / kLanes + (lane < total % kLanes ? 1 : 0)));
    }
    int kills = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        LaneResult result = lanes[lane].get();
        kills += result.kills;
        EXPECT_EQ(result.failure, "") << "lane " << lane;
        // Every lane won both levels in the end, whatever the kills cut short.
        EXPECT_EQ(result.last.bestStars.size(), 2u) << "lane " << lane;
        EXPECT_GE(result.last.launches, 2) << "lane " << lane;
    }
    EXPECT_EQ(kills, total);
    std::printf("%d kills of the game, every one followed by files that read and kept every saved value\n", kills);
}

}  // namespace
