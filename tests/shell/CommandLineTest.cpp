// A command line the game cannot run with ends it at once, with one line saying what was wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

TEST(CommandLineTest, BadArgumentsAreRefusedInWordsBeforeAnythingRuns) {
    testing::TempDataDir data;
    // An existing path that is a regular file, so using it as a directory fails for a different
    // reason than the missing path does.
    const std::string file = (data.path() / "plain-file").string();
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The cases cover unusable folders, text, a number too large for 64 bits, a negative number, a
    // zero where the minimum is 1, and a switch name in the wrong case.
    const Case cases[] = {
        {{"--frames", "5", "--data-dir", "/proc/no-such/dir"}, "cannot use the data directory '/proc/no-such/dir'"},
        {{"--frames", "5", "--data-dir", file}, "Not a directory"},
        {{"--frames", "abc"}, "--frames: a whole number from 0"},
        {{"--frames", "99999999999999999999"}, "--frames: a whole number from 0"},
        {{"--frames", "-2"}, "not '-2'"},
        {{"--frames", "5", "--ad-frames", "0"}, "--ad-frames: a whole number from 1"},
        {{"--frames", "5", "--switch", "inklimit=1"}, "unknown switch 'inklimit'; the switches are inkLimit and difficulty"},
    };
    for (const Case& c : cases) {
        testing::GameRun run = testing::RunHeadless(c.arguments);
        // The bad value comes last in each case, so it serves to name the case.
        const std::string label = c.arguments[c.arguments.size() - 1];
        // RunGame reports -1 for a process ended by a signal, so a crash does not count as a
        // refusal.
        EXPECT_GT(run.exitCode, 0) << label;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << label << ": " << run.errors;
        // Newlines are counted, so three or more lines of complaint fail.
        EXPECT_LE(std::count(run.errors.begin(), run.errors.end(), '\n'), 2) << label << ": " << run.errors;
        EXPECT_EQ(run.errors.find("1797693"), std::string::npos) << "no range of 300 digits";
        EXPECT_TRUE(run.output.empty()) << label << ": nothing ran, so nothing is printed";
    }
}

}  // namespace
}  // namespace tamblin
