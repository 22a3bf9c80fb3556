// tamblin-taps: plays a coarse grid of single taps on every shipped level and challenge level (or
// those named) and fails when one wins a level that should need a line. A level whose file says
// "tapWins": true is about when or where to touch, and is only reported.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <tuple>

#include "Candidate.h"
#include "Simulator.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelSceneSource.h"

namespace {

using namespace tamblin::solve;

// The frame the tap is made on, as the reference solutions start.
constexpr int kTapFrame = 20;

// A challenge level is played as a level of a scratch assets tree, as the level tools solve one:
// under this id plus its own, which no catalogue lists.
constexpr int kScratchLevelBase = 9000;

struct LevelFile {
    int id = 0;
    bool challenge = false;
    bool tapWins = false;
    std::filesystem::path path;

    std::string Name() const { return fmt::format("{0} {1}", challenge ? "challenge" : "level", id); }
};

std::vector<LevelFile> ShippedLevels(const std::filesystem::path& assets) {
    std::vector<LevelFile> levels;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Levels", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        const auto levelId = tamblin::LevelSceneSource::LevelIdOf(stem);
        const auto challengeId = tamblin::LevelSceneSource::ChallengeIdOf(stem);
        if (!levelId && !challengeId) continue;
        std::ifstream in(entry.path());
        const nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        levels.push_back({levelId ? *levelId : *challengeId, !levelId, level.is_object() && level.value("tapWins", false), entry.path()});
    }
    std::sort(levels.begin(), levels.end(),
              [](const LevelFile& a, const LevelFile& b) { return std::tie(a.challenge, a.id) < std::tie(b.challenge, b.id); });
    return levels;
}

// The levels named on the command line ("12" or "Level12", "Challenge12"); nullopt names one that
// is not shipped.
std::optional<std::vector<LevelFile>> Named(const std::vector<LevelFile>& shipped, const std::vector<std::string>& names) {
    std::vector<LevelFile> found;
    for (const std::string& name : names) {
        const bool number = !name.empty() && name.size() < 7 && name.find_first_not_of("0123456789") == std::string::npos;
        const auto levelId = number ? std::optional<int>(std::stoi(name)) : tamblin::LevelSceneSource::LevelIdOf(name);
        const auto challengeId = tamblin::LevelSceneSource::ChallengeIdOf(name);
        const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const LevelFile& l) {
            return l.challenge ? challengeId == l.id : levelId == l.id;
        });
        if (it == shipped.end()) {
            std::cerr << "tamblin-taps: no shipped level '" << name << "'\n";
            return std::nullopt;
        }
        found.push_back(*it);
    }
    return found;
}

// Makes `folder` an assets tree that shares everything shipped but the Levels folder, which holds
// only the challenge level, as level `scratchId`. Points TAMBLIN_ASSETS at it.
bool UseScratchAssets(const std::filesystem::path& assets, const LevelFile& challenge, int scratchId, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path tree = folder / "assets";
    std::filesystem::create_directories(tree / "Levels", ec);
    if (ec) return false;
    for (const auto& entry : std::filesystem::directory_iterator(assets, ec)) {
        if (entry.path().filename() == "Levels") continue;
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), tree / entry.path().filename(), ec);
        if (ec) return false;
    }
    std::ifstream in(challenge.path);
    nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
    if (!level.is_object()) return false;
    level["id"] = scratchId;
    std::ofstream out(tree / "Levels" / fmt::format("Level{0}.json", scratchId));
    out << level.dump();
    if (!out) return false;
    return setenv("TAMBLIN_ASSETS", tree.c_str(), 1) == 0;
}

// A tap's shapes: a dot, and flicks of the finger a frame or two long, down to either side (a
// flick's short line lands and rolls otherwise than a dot).
struct TapShape {
    const char* name;
    std::vector<engine::Vec2> offsets;
};
const std::vector<TapShape> kShapes = {
    {"dot", {{0.0f, 0.0f}}},
    {"flick down-left", {{0.0f, 0.0f}, {-0.08f, -0.08f}, {-0.16f, -0.16f}}},
    {"flick down-right", {{0.0f, 0.0f}, {0.08f, -0.08f}, {0.16f, -0.16f}}},
};

struct Tap {
    const TapShape* shape;
    engine::Vec2 at;
};

// Every tap shape at every grid point of the play area, `step` apart.
std::vector<Tap> Taps(float step) {
    std::vector<Tap> taps;
    for (float y = kPlayBottom + step; y < kPlayTop; y += step) {
        for (float x = kPlayLeft + step / 2; x < kPlayRight; x += step) {
            for (const TapShape& shape : kShapes) taps.push_back({&shape, {x, y}});
        }
    }
    return taps;
}

tamblin::Solution Played(const Tap& tap, int level, int frames) {
    Candidate candidate;
    candidate.strokes.push_back({kTapFrame, {}});
    for (const engine::Vec2& d : tap.shape->offsets) candidate.strokes.back().waypoints.push_back({tap.at.x + d.x, tap.at.y + d.y});
    return candidate.ToSolution(level, frames);
}

// Plays the taps on one level, in this process (a challenge level through a scratch assets tree in
// `scratch`); prints the winning ones. Returns how many won, or -1 when the level cannot be played.
int CheckLevel(const LevelFile& level, float step, int frames, unsigned jobs, const std::filesystem::path& scratch) {
    const int played = level.challenge ? kScratchLevelBase + level.id : level.id;
    if (level.challenge && !UseScratchAssets(engine::Resources::Root(), level, played, scratch)) {
        std::cout << fmt::format("{0}: cannot be played: no scratch assets tree in {1}\n", level.Name(), scratch.string());
        return -1;
    }
    Simulator simulator(played, jobs);
    if (!simulator.error().empty()) {
        std::cout << fmt::format("{0}: cannot be played: {1}\n", level.Name(), simulator.error());
        return -1;
    }
    const std::vector<Tap> taps = Taps(step);
    std::vector<tamblin::Solution> plays;
    for (const Tap& tap : taps) plays.push_back(Played(tap, played, frames));
    const std::vector<Outcome> outcomes = simulator.Play(plays);
    int wins = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
        if (!outcomes[i].won) continue;
        ++wins;
        std::cout << fmt::format("{0}: a {1} at ({2:.2f}, {3:.2f}) wins it{4}\n", level.Name(), taps[i].shape->name, taps[i].at.x,
                                 taps[i].at.y, level.tapWins ? " (its file says a tap may)" : "");
    }
    return wins;
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tamblin-taps: fails when a single tap wins a level that should need a line."};
    std::vector<std::string> only;
    float step = 0.8f;
    int frames = 600;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    cli.add_option("levels", only, "Levels (12 or Level12) and challenge levels (Challenge12); default: every one under assets/Levels");
    cli.add_option("--step", step, "Distance between the taps of the grid, world units")->capture_default_str()->check(CLI::Range(0.1, 5.0));
    cli.add_option("--frames", frames, "Longest play of one tap, in frames")->capture_default_str()->check(CLI::Range(60, 3600));
    cli.add_option("--jobs,-j", jobs, "Plays at once (default: one per core)")->check(CLI::PositiveNumber);
    std::pair<int, int> shard{1, 1};
    cli.add_option("--shard", shard, "K/N: only the Kth of every N levels (in order, levels first), so that N runs share the check")
        ->delimiter('/');
    CLI11_PARSE(cli, argc, argv);
    if (shard.second < 1 || shard.first < 1 || shard.first > shard.second) {
        std::cerr << "tamblin-taps: --shard K/N needs 1 <= K <= N\n";
        return 2;
    }

    const std::vector<LevelFile> shipped = ShippedLevels(engine::Resources::Root());
    std::optional<std::vector<LevelFile>> levels = only.empty() ? shipped : Named(shipped, only);
    if (!levels) return 2;
    for (size_t i = levels->size(); i-- > 0;) {
        if (static_cast<int>(i % static_cast<size_t>(shard.second)) != shard.first - 1) levels->erase(levels->begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (levels->empty()) {
        std::cerr << "tamblin-taps: no level to check\n";
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "tamblin-taps-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "tamblin-taps: no temporary folder can be made\n";
        return 2;
    }
    const std::filesystem::path temporary = pattern;
    int faulty = 0;
    for (size_t index = 0; index < levels->size(); ++index) {
        const LevelFile& level = (*levels)[index];
        std::cerr << fmt::format("taps: {0}/{1} {2}\n", index + 1, levels->size(), level.Name());
        // Each level in a child of its own: a game session is opened once a process.
        std::fflush(stdout);
        const std::filesystem::path scratch = temporary / level.Name();
        const pid_t child = fork();
        if (child == 0) {
            const int wins = CheckLevel(level, step, frames, jobs, scratch);
            std::cout.flush();
            _exit(wins < 0 ? 2 : wins > 0 && !level.tapWins ? 1 : 0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 2) std::cout << fmt::format("{0}: not checked\n", level.Name());
            ++faulty;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);  // the links of a scratch tree go, not what they point at
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double childCpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::cout << fmt::format("{0} levels, taps {1} apart: {2} won by a tap that should need a line ({3:.1f} s of CPU)\n", levels->size(),
                             step, faulty, childCpu + CpuSeconds());
    return faulty > 0 ? 1 : 0;
}
