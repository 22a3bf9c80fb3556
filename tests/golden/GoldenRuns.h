#pragma once
// Golden replays: headless runs of the game whose end state is stored and must not change unless
// it is meant to. A run list is a JSON file in tests/golden, one run a line:
//
//   {"runs": [
//   {"name": "SandboxWin", "scene": "Sandbox", "input": "assets/InputScripts/SandboxWin.json", "frames": 600, "state_hash": "…", "game_over": true}
//   ]}
//
// A run is the game started headless with `scene`, `input` (an input script), `solution` (a level
// solution), `remote_config` (a remote configuration file) and `frames`, each when given, then
// `args` (further command-line arguments) when given; paths are relative to the source tree.
// `data` names a folder whose files the run's data folder starts with (saved progress). What it
// must end with is `state_hash` and
// `game_over` from its result line, and, once the ball has decided the run, `game_over_frame` and
// `game_over_state_hash` (a run that ends on another screen, as a won level does, is told by them). Adding a run is adding a line (or a file) without them and
// running scripts/update-golden, which fills them in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tamblin::golden {

struct GoldenRun {
    std::filesystem::path file;  // the run list it came from
    nlohmann::ordered_json spec;  // the line as written, expectations included
    std::string name() const { return spec.value("name", std::string()); }
    // The game's command line after "--headless", with a data folder of the run's own added.
    std::vector<std::string> Arguments(const std::filesystem::path& dataDir) const;
};

// How a run ended: the keys of its result line that a golden run stores.
struct Outcome {
    std::string error;  // why the run gave no result; empty when it did
    nlohmann::ordered_json result;

    // "state_hash", "game_over", and "game_over_frame" and "game_over_state_hash" once decided.
    nlohmann::ordered_json Expectations() const;
    // Whether `spec` stores exactly these (and no stale decision).
    bool Matches(const nlohmann::ordered_json& spec) const;
};

// Every run list in `folder` (its *.json files, by name); a list that cannot be read is an error.
std::vector<GoldenRun> LoadRuns(const std::filesystem::path& folder, std::string& error);
// Writes the runs back to their files, one run a line, in the order they came.
bool SaveRuns(const std::vector<GoldenRun>& runs, std::string& error);
// Plays every run, several at a time; outcomes in the order of `runs`.
std::vector<Outcome> PlayAll(const std::vector<GoldenRun>& runs);

// The run of a level solution as the update adds it for a solution no run plays yet.
GoldenRun SolutionRun(const std::filesystem::path& file, const std::string& solution);

}  // namespace tamblin::golden
