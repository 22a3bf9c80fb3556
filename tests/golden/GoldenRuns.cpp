/*
 * Reads the run lists, plays their runs as headless games and writes the lists back. Each run
 * becomes a command line with a temporary data folder of its own, and what the game reports
 * becomes an `Outcome`, which is reduced to the stored keys for comparing or saving. Several
 * worker threads play at once; they share only the list of runs, a counter and a result slot for
 * each run. Specs stay ordered JSON throughout, so a saved line keeps the key order it was written
 * with.
 */
#include "golden/GoldenRuns.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/GameRun.h"

namespace tamblin::golden {

namespace fs = std::filesystem;

namespace {

// A data folder of its own for one run, gone with the object.
class RunFolder {
public:
    explicit RunFolder(size_t index) {
        // The process id keeps test processes running side by side apart, and the index does the
        // same for the runs within one process.
        path_ = fs::temp_directory_path() /
                ("tamblin-golden-" + std::to_string(::getpid()) + "-" + std::to_string(index));
        // A killed process can leave its folder behind and its id can come round again; old
        // progress would alter the run.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~RunFolder() {
        std::error_code ec;
        // The overload with an error code reports a failure instead of throwing, which a
        // destructor must not do.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

Outcome Play(const GoldenRun& run, size_t index) {
    // Lives until the function returns, so the folder outlasts the game and is removed on every
    // way out.
    RunFolder data(index);
    // A run that starts from saved progress finds it in its data folder.
    if (run.spec.contains("data") && run.spec["data"].is_string()) {
        std::error_code ec;
        fs::copy(testing::SourcePath(run.spec["data"].get<std::string>()), data.path(), fs::copy_options::recursive, ec);
        if (ec) return Outcome{"cannot copy the run's data: " + ec.message(), {}};
    }
    testing::GameRun game = testing::RunHeadless(run.Arguments(data.path()));
    Outcome outcome;
    // A run counts only if the game exits with 0 and reports a JSON object; otherwise its error
    // output becomes the reason.
    if (game.exitCode != 0 || !game.result.is_object()) {
        outcome.error = "exit status " + std::to_string(game.exitCode) + ": " + game.errors;
        return outcome;
    }
    outcome.result = game.result;
    return outcome;
}

// These two are stored only for a decided run, so their absence carries meaning too.
const char* const kDecisionKeys[] = {"game_over_frame", "game_over_state_hash"};

}  // namespace

nlohmann::ordered_json Outcome::Expectations() const {
    nlohmann::ordered_json stored;
    stored["state_hash"] = result.value("state_hash", nlohmann::ordered_json());
    // A missing key is stored as null, so an undecided run still has a `game_over` entry to
    // compare.
    stored["game_over"] = result.value("game_over", nlohmann::ordered_json());
    for (const char* key : kDecisionKeys) {
        if (result.contains(key) && !result[key].is_null()) stored[key] = result[key];
    }
    return stored;
}

bool Outcome::Matches(const nlohmann::ordered_json& spec) const {
    const nlohmann::ordered_json expected = Expectations();
    for (const auto& [key, value] : expected.items()) {
        // A spec without a stored hash fails here, which is how a newly added line is seen as
        // changed. Keys that are not expectations are not looked at.
        if (!spec.contains(key) || spec[key] != value) return false;
    }
    for (const char* key : kDecisionKeys) {
        // The other direction: a spec that stores a `game_over_frame` does not match a run that is
        // now undecided, although all the expected keys agree.
        if (spec.contains(key) && !expected.contains(key)) return false;
    }
    return true;
}

std::vector<std::string> GoldenRun::Arguments(const fs::path& dataDir) const {
    std::vector<std::string> arguments;
    // A value of another type is treated as if the key were absent.
    auto text = [&](const char* key) { return spec.contains(key) && spec[key].is_string(); };
    if (text("scene")) arguments.insert(arguments.end(), {"--scene", spec["scene"].get<std::string>()});
    if (text("input")) arguments.insert(arguments.end(), {"--input", testing::SourcePath(spec["input"]).string()});
    if (text("solution")) arguments.insert(arguments.end(), {"--solution", testing::SourcePath(spec["solution"]).string()});
    if (text("remote_config")) {
        arguments.insert(arguments.end(), {"--remote-config", testing::SourcePath(spec["remote_config"]).string()});
    }
    if (spec.contains("frames") && spec["frames"].is_number_integer()) {
        arguments.insert(arguments.end(), {"--frames", std::to_string(spec["frames"].get<int>())});
    }
    if (spec.contains("args") && spec["args"].is_array()) {
        for (const auto& argument : spec["args"]) {
            if (argument.is_string()) arguments.push_back(argument.get<std::string>());
        }
    }
    arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
    return arguments;
}

std::vector<GoldenRun> LoadRuns(const fs::path& folder, std::string& error) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same run order on every machine.
    std::sort(files.begin(), files.end());
    std::vector<GoldenRun> runs;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // With exceptions off, bad JSON yields a discarded value. A file that cannot be opened
        // reads as empty input and ends the same way.
        nlohmann::ordered_json root = nlohmann::ordered_json::parse(in, nullptr, false);
        if (root.is_discarded() || !root.is_object() || !root.contains("runs") || !root["runs"].is_array()) {
            error = file.string() + " is not a run list ({\"runs\": [...]})";
            // One bad list gives up all the runs, also those already read. `error` is written only
            // on failure, so callers pass it in empty.
            return {};
        }
        for (const auto& spec : root["runs"]) {
            if (!spec.is_object() || !spec.contains("name") || !spec["name"].is_string()) {
                error = file.string() + ": every run is an object with a \"name\"";
                return {};
            }
            runs.push_back({file, spec});
        }
    }
    return runs;
}

bool SaveRuns(const std::vector<GoldenRun>& runs, std::string& error) {
    std::vector<fs::path> files;
    for (const GoldenRun& run : runs) {
        // Keeps each file once, in order of first appearance. Only files that some run came from
        // are rewritten.
        if (std::find(files.begin(), files.end(), run.file) == files.end()) files.push_back(run.file);
    }
    for (const fs::path& file : files) {
        std::ostringstream text;
        text << "{\"runs\": [\n";
        bool first = true;
        for (const GoldenRun& run : runs) {
            if (run.file != file) continue;
            // `dump()` without an indent stays on one line, which keeps one run a line and a
            // change to one run a one-line diff.
            text << (first ? "" : ",\n") << run.spec.dump();
            first = false;
        }
        text << "\n]}\n";
        // Opening truncates the list, so the full text is put together first.
        std::ofstream out(file, std::ios::trunc);
        out << text.str();
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

std::vector<Outcome> PlayAll(const std::vector<GoldenRun>& runs) {
    // Sized before the threads start: each worker writes only to its own element, so no lock is
    // needed and the vector never moves.
    std::vector<Outcome> outcomes(runs.size());
    std::atomic<size_t> next{0};
    // `hardware_concurrency()` may return 0 when unknown, hence the lower bound of one worker.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> pool;
    // Two runs on eight cores start two threads; an empty list starts none and returns no
    // outcomes.
    for (size_t w = 0; w < std::min(workers, runs.size()); ++w) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one worker, and a worker that
            // finishes early simply takes the next, so long runs do not hold up the others.
            for (size_t i = next++; i < runs.size(); i = next++) outcomes[i] = Play(runs[i], i);
        });
    }
    // The threads refer to locals of this function, so all must end before it returns.
    for (std::thread& t : pool) t.join();
    return outcomes;
}

GoldenRun SolutionRun(const fs::path& file, const std::string& solution) {
    nlohmann::ordered_json spec;
    // The name is the file name without folder or extension: "assets/Solutions/12.json" gives
    // "12". No expectations are set, so the update fills them in after playing.
    spec["name"] = fs::path(solution).stem().string();
    spec["solution"] = solution;
    return {file, spec};
}

}  // namespace tamblin::golden
