#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

// The committed walks, played by the game: where each stands at a few frames, in both regimes.
// The page walk turns the chapter pager by swipe, arrow and dots; a stop on the wrong page would
// show the wrong chapter's tip or list.
TEST(MenuWalkTest, TheWalksGoFromHomeToALevelAndBackHome) {
    struct Stop { int frames; std::string scene; std::vector<std::string> dialogs = {}; };
    struct Walk { std::string script; std::vector<std::string> switches; std::vector<Stop> stops; };
    for (const Walk& walk : {Walk{"MenuWalkChapters", {}, {{85, "ChapterList"}, {155, "LevelList"}, {270, "Level1", {"GamePauseDialog"}}, {520, "Home"}}},
                             Walk{"MenuWalkDifficulty", {"--switch", "difficulty=1"},
                                  {{85, "Difficulity"}, {155, "LevelList"}, {270, "Level1", {"GamePauseDialog"}}, {520, "Home"}}},
                             Walk{"MenuWalkPages", {},
                                  {{190, "ChapterList", {"UnlockTipDialog"}}, {225, "ChapterList"}, {470, "LevelList"},
                                   {525, "LevelList"}, {630, "Level1"}, {880, "Home"}}}}) {
        for (const Stop& stop : walk.stops) {
            testing::TempDataDir data;
            std::vector<std::string> arguments{"--input", testing::SourcePath("assets/InputScripts/" + walk.script + ".json").string(),
                                               "--frames", std::to_string(stop.frames), "--data-dir", data.path().string()};
            arguments.insert(arguments.end(), walk.switches.begin(), walk.switches.end());
            testing::GameRun run = testing::RunHeadless(arguments);
            ASSERT_TRUE(testing::Succeeded(run)) << walk.script;
            EXPECT_EQ(run.result.value("scene", ""), stop.scene) << walk.script << " at frame " << stop.frames;
            EXPECT_EQ(run.result.value("dialogs", std::vector<std::string>{}), stop.dialogs) << walk.script << " at frame " << stop.frames;
        }
    }
}

}  // namespace
}  // namespace tamblin
