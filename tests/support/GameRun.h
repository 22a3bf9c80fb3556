#pragma once
// Runs the game binary as a child process, the way a player or CI starts it, and reads what it
// printed. Every test that starts the game goes through here, so each one checks the exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/SourceTree.h"

namespace tamblin::testing {

// How one run ended and what it printed.
struct GameRun {
    int exitCode = -1;      // -1 when the game did not exit by itself (a signal, or no start)
    std::string output;     // standard output
    std::string errors;     // standard error
    nlohmann::json result;  // the last line of output as JSON; discarded when it is none
    bool headless = false;  // started by RunHeadless, so a result line is due
};

// Runs the game with `arguments`, each passed as one argument (no shell in between). `prefix`
// is a command with its arguments that starts the game, such as {"xvfb-run", "-a"}.
GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& prefix = {});
// RunGame with "--headless" in front.
GameRun RunHeadless(const std::vector<std::string>& arguments);

// Passes when the run exited with status 0 and, headless, printed its result line; otherwise says
// how it ended, with its error stream.
::testing::AssertionResult Succeeded(const GameRun& run);

}  // namespace tamblin::testing
