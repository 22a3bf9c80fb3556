// Every golden run (tests/golden/*.json) played afresh must end as stored: a change that keeps
// play deterministic but alters it shows here. After a change to play that is meant,
// scripts/update-golden (TAMBLIN_UPDATE_GOLDEN=1) stores the new ends instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "golden/GoldenRuns.h"
#include "support/GameRun.h"

namespace tamblin::golden {
namespace {

namespace fs = std::filesystem;

// Only the exact value "1" switches to updating; unset or anything else compares.
bool Updating() {
    const char* flag = std::getenv("TAMBLIN_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

fs::path ListFolder() { return testing::SourcePath("tests/golden"); }

// The committed files of an asset folder, as runs name them ("assets/InputScripts/X.json").
std::vector<std::string> Committed(const std::string& folder) {
    // Directory order is unspecified; the set sorts the names, so failures and added runs come in
    // a steady order. Subfolders are not searched.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(testing::SourcePath(folder))) {
        if (entry.path().extension() == ".json") files.insert(folder + "/" + entry.path().filename().string());
    }
    return {files.begin(), files.end()};
}

std::set<std::string> Named(const std::vector<GoldenRun>& runs, const char* key) {
    std::set<std::string> named;
    // A run without the key adds an empty string, which equals no committed path.
    for (const GoldenRun& run : runs) named.insert(run.spec.value(key, std::string()));
    return named;
}

TEST(GoldenReplays, EveryCommittedInputScriptAndSolutionHasARun) {
    std::string error;
    const std::vector<GoldenRun> runs = LoadRuns(ListFolder(), error);
    ASSERT_TRUE(error.empty()) << error;
    const std::set<std::string> inputs = Named(runs, "input");
    // Checked even while updating: an input script needs a scene and a frame count that only a
    // person can supply, so its run is not made up.
    for (const std::string& script : Committed("assets/InputScripts")) {
        EXPECT_TRUE(inputs.count(script)) << script << " has no golden run: add a line for it to "
                                          << "tests/golden/input_scripts.json and run scripts/update-golden";
    }
    if (Updating()) return;  // the update adds the runs of new solutions itself
    const std::set<std::string> solutions = Named(runs, "solution");
    for (const std::string& solution : Committed("assets/Solutions")) {
        EXPECT_TRUE(solutions.count(solution)) << solution << " has no golden run: run scripts/update-golden";
    }
}

TEST(GoldenReplays, EveryRunEndsAsStored) {
    std::string error;
    std::vector<GoldenRun> runs = LoadRuns(ListFolder(), error);
    ASSERT_TRUE(error.empty()) << error;
    if (Updating()) {
        // Solutions without a run join the list before playing, so they are played and stored in
        // the same pass.
        const std::set<std::string> played = Named(runs, "solution");
        for (const std::string& solution : Committed("assets/Solutions")) {
            if (!played.count(solution)) runs.push_back(SolutionRun(ListFolder() / "solutions.json", solution));
        }
    }
    // With no runs the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(runs.empty());

    const std::vector<Outcome> outcomes = PlayAll(runs);
    int changed = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        GoldenRun& run = runs[i];
        // Outcomes keep the order of `runs`, so the index alone pairs them.
        const Outcome& outcome = outcomes[i];
        if (!outcome.error.empty()) {
            ADD_FAILURE() << run.name() << " (" << run.file.filename().string() << ") did not run: " << outcome.error;
            // One run that fails does not stop the rest. While updating, this also leaves its
            // stored expectations as they were.
            continue;
        }
        const nlohmann::ordered_json ends = outcome.Expectations();
        if (Updating()) {
            // Compared before the spec is overwritten, so that only real changes are printed and
            // counted. A new run stores no hash yet and therefore counts as changed.
            if (!outcome.Matches(run.spec)) {
                std::cout << "golden: " << run.name() << " now ends " << ends.dump() << "\n";
                ++changed;
            }
            // The new ends may lack these keys. If a run that used to be decided no longer is,
            // copying the ends alone would leave the old decision in place and the next comparison
            // would fail.
            for (const char* key : {"game_over_frame", "game_over_state_hash"}) run.spec.erase(key);
            // Only the expectation keys are replaced; the name, scene, input and other settings
            // stay as written.
            for (const auto& [key, value] : ends.items()) run.spec[key] = value;
            continue;
        }
        EXPECT_TRUE(outcome.Matches(run.spec))
            << run.name() << " (" << run.file.filename().string() << ") ends with " << ends.dump()
            << ", not as stored; if play was meant to change, run scripts/update-golden and commit the run lists";
    }
    if (Updating()) {
        // Saved once after the loop, because each list file is rewritten whole from all its runs.
        ASSERT_TRUE(SaveRuns(runs, error)) << error;
        std::cout << "golden: " << runs.size() << " runs, " << changed << " changed\n";
    }
}

}  // namespace
}  // namespace tamblin::golden
