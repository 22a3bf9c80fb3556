/*
 * Runs the whole game headless and buys the removal of ads from the result page, once with a
 * purchase that succeeds and once with one that fails. A fresh data directory keeps the runs
 * apart, and the outcome is read from the combined output and error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

std::string Source(const std::string& relative) { return testing::SourcePath(relative).string(); }

// The result page's remove-ads button bought through the desktop stand-in: its answer reaches the
// game's purchase receiver and goes out once.
TEST(PaymentWalk, RemovingAdsFromTheResultPage) {
    for (const char* answer : {"ok", "fail"}) {
        SCOPED_TRACE(answer);
        testing::TempDataDir dir;
        testing::GameRun run = testing::RunHeadless(
            {"--solution", Source("assets/Solutions/Level2.json"), "--input", Source("assets/InputScripts/WinPageRemoveAds.json"),
             "--remote-config", std::string(TAMBLIN_TEST_DATA) + "/economy/removead_always.json", "--purchase", answer,
             "--frames", "660", "--data-dir", dir.path().string()});
        ASSERT_TRUE(testing::Succeeded(run));
        const std::string log = run.output + run.errors;
        // For "ok" this builds {"args":["pay","success","no_ads_4"], the start of the logged
        // analytics call.
        const std::string reported = std::string(R"({"args":["pay",")") + (answer == std::string("ok") ? "success" : "fail") +
                                     R"(","no_ads_4"])";
        const std::size_t first = log.find(reported);
        EXPECT_NE(first, std::string::npos) << log;
        // Searching from one past the first match finds a second report if there is one.
        EXPECT_EQ(log.find(reported, first + 1), std::string::npos) << "reported once";
        // The controller logs "dropped" when no purchase matches an answer.
        EXPECT_EQ(log.find("dropped"), std::string::npos);
    }
}

}  // namespace
}  // namespace tamblin
