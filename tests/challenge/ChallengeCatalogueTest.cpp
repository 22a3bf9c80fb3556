/*
 * Tests what the player sees when the challenge catalogue cannot supply a level, entering from a
 * normal level, from the result page, from a notification launch and in the real game process. A
 * table of broken catalogues feeds most of these tests: each row is written into the assets folder
 * and the challenge record is reset, so that the next entry meets the new file. Two further tests
 * cover a later round that has no level, which ends the run on its result page, and the catalogue
 * that ships with the game.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "challenge/ChallengeFixture.h"
#include "engine/log/Log.h"
#include "game/core/CPlayerPrefs.h"
#include "game/dialogs/PromptDialog.h"
#include "game/economy/LevelResultDialog.h"
#include "game/shell/SplashController.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

namespace tamblin {
namespace {

using ChallengeCatalogue = ChallengeFixture;

// The ways the catalogue can fail the pick of round 1's level.
struct Broken {
    const char* name;
    const char* text;  // null: no catalogue at all
};
// Three separate failures: no file, text cut off in the middle of an array, and valid JSON whose
// first chapter lists no level although its second does.
constexpr Broken kBroken[] = {
    {"missing", nullptr},
    {"not JSON", "{\"challenge_levels\": [ {\"id\": 1,"},
    {"an empty first chapter", R"({"challenge_levels": [{"id": 1, "levels": []}, {"id": 2, "levels": [2]}]})"},
};

// Removing the file first makes a null text the missing case. The record is reset last, so that
// nothing read from an earlier catalogue hides the broken one.
void Break(const std::filesystem::path& assets, const Broken& broken) {
    const auto path = assets / "Config" / "challenge_levels.json";
    std::filesystem::remove(path);
    if (broken.text) std::ofstream(path) << broken.text;
    ChallengeRecord::ResetForTests();
}

TEST_F(ChallengeCatalogue, ABrokenCatalogueStartsNoRunAndSaysSoWhereThePlayerIs) {
    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        Break(assets, broken);
        // Each pass starts again from level 1, and the toasts are emptied so that the exact
        // comparison below sees only this pass's message.
        Play(1);
        device->toasts.clear();
        engine::LogCapture log;
        EXPECT_FALSE(SceneNavigator::GotoChallengeLevel(1, TransitionType::Flash));
        // Thirty frames give a transition that was started by mistake time to show itself before
        // the scene is checked.
        Frames(30);
        EXPECT_EQ(ActiveScene(), "Level1");
        EXPECT_FALSE(manager->IsSceneLoading());
        EXPECT_EQ(device->toasts, std::vector<std::string>{SceneNavigator::ChallengeUnavailableToast});
        EXPECT_TRUE(log.Contains("cannot start"));
    }
}

TEST_F(ChallengeCatalogue, TheResultPagesChallengeEntryWithABrokenCatalogueLeavesThePageOpen) {
    // The real result page in place of the level tests' stand-in.
    std::filesystem::copy_file(testing::SourcePath("assets/Dialogs/LevelResultDialog.json"),
                               assets / "Dialogs" / "LevelResultDialog.json", std::filesystem::copy_options::overwrite_existing);
    // Broken after the dialog file is in place and before the level is played, so the failure is
    // first met from the result page.
    Break(assets, kBroken[0]);
    Play(1);
    Finish(true);
    Seconds(1.5f);
    auto* page = Top<LevelResultDialog>();
    ASSERT_NE(page, nullptr);
    page->OnChallengeClicked();
    auto* prompt = Top<PromptDialog>();
    ASSERT_NE(prompt, nullptr);
    // Answers the prompt through its callback, as an accepting player would, which sets off the
    // attempt to enter the challenge.
    prompt->dialogContext->Callback(true);
    Frames(30);
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_TRUE(DialogManager::Instance().IsDialogShowing(DialogType::LevelResultDialog)) << "the page stays";
    EXPECT_EQ(device->toasts, std::vector<std::string>{SceneNavigator::ChallengeUnavailableToast});
}

TEST_F(ChallengeCatalogue, ANextRoundWithoutALevelEndsTheRunOnItsResultPage) {
    // Chapter 2 is left empty while the other nine each hold the level of their own number, so
    // round 1 can be played and round 2 has nothing to pick.
    WriteCatalogue({{2, {}}});
    PlayRound(1);
    Finish(true);
    Seconds(3.0f);
    EXPECT_EQ(ActiveScene(), "Challenge1");
    ASSERT_EQ(OpenDialogs(), std::vector{DialogType::ChallengeResultDialog});
    // The page carries the round that was reached, 2, and not round 1, the last one played.
    EXPECT_EQ(ResultPage()->dialogContext->Level, 2);
}

TEST_F(ChallengeCatalogue, TheShippedCatalogueHasTenChaptersOfShippedChallengeLevels) {
    engine::Resources::SetRoot(engine::Resources::Root());
    const auto& chapters = ChallengeRecord::GetAllChapterInfos();
    ASSERT_GE(chapters.size(), static_cast<size_t>(ChallengeRecord::MaxLevelCount));
    for (size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE("chapter " + std::to_string(i + 1));
        // Ids follow the position in the list, counted from 1: the chapter at index 0 must have id
        // 1.
        EXPECT_EQ(chapters[i].ID, static_cast<int>(i + 1));
        ASSERT_FALSE(chapters[i].Levels.empty());
        // Each listed id must have a scene, and the id is printed when one is missing.
        for (int id : chapters[i].Levels) EXPECT_TRUE(engine::SceneLoader::SceneExists(SceneNavigator::ChallengeSceneName(id))) << id;
    }
}

TEST_F(ChallengeCatalogue, ALaunchFromTheChallengeNotificationWithABrokenCatalogueOpensTheTitleScreen) {
    nlohmann::json progress{{"passedLevelOrders", nlohmann::json::array()}, {"availbleLevelOrders", {1}}};
    for (int order = 1; order <= 30; ++order) progress["passedLevelOrders"].push_back(order);
    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        Break(assets, broken);
        // The old record is dropped before the new progress is stored, and both happen before the
        // splash controller starts.
        GameRecord::ResetForTests();
        CPlayerPrefs::SetBool(PrefKeys::USER_CONFIG_UPDATED, true);
        CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, progress.dump());
        device->launchedFrom = "challenge";
        NewWorld();
        world->CreateGameObject("Splash")->AddComponent<SplashController>();
        world->RunFrames(3);
        RunUntilIdle();
        EXPECT_EQ(ActiveScene(), "Home");
    }
}

// The game itself, headless, with a broken catalogue: the entries leave the player where they
// were, and the game goes on answering.
TEST(ChallengeCatalogueRun, ABrokenCatalogueLeavesTheGameOnTheTitleScreenAndResponsive) {
    const std::filesystem::path shipped = testing::SourcePath("assets");
    const std::string unlocked = testing::SourcePath("tests/data/challenge/unlocked").string();
    // Home: CHALLENGE, then PLAY, then back from the chapter list.
    const char* walk = R"({"frames": [
        {"frame": 30, "events": [{"type": "touch", "finger": 0, "phase": "began", "x": 270, "y": 240}]},
        {"frame": 31, "events": [{"type": "touch", "finger": 0, "phase": "ended", "x": 270, "y": 240}]},
        {"frame": 90, "events": [{"type": "touch", "finger": 0, "phase": "began", "x": 270, "y": 350}]},
        {"frame": 91, "events": [{"type": "touch", "finger": 0, "phase": "ended", "x": 270, "y": 350}]},
        {"frame": 160, "events": [{"type": "back"}]}]})";
    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.name);
        testing::TempDataDir dir;
        const auto assets = dir.path() / "assets";
        // Every row gets its own full copy, because breaking the catalogue changes the assets on
        // disk.
        std::filesystem::copy(shipped, assets, std::filesystem::copy_options::recursive);
        Break(assets, broken);
        const auto data = dir.path() / "data";
        // The saved progress is copied too, since the game writes into its data directory, the
        // analytics file read below among it.
        std::filesystem::copy(unlocked, data, std::filesystem::copy_options::recursive);
        std::ofstream(dir.path() / "walk.json") << walk;
        const std::vector<std::string> arguments = {"--headless", "--data-dir", data.string(), "--frames", "240",
                                                    "--input", (dir.path() / "walk.json").string()};
        // The game is a separate process, so the environment variable is what points it at the
        // broken assets.
        testing::GameRun run = testing::RunGame(arguments, {"env", "TAMBLIN_ASSETS=" + assets.string()});
        run.headless = true;
        ASSERT_TRUE(testing::Succeeded(run));
        EXPECT_EQ(run.result["scene"], "Home");
        EXPECT_NE(run.errors.find("cannot start"), std::string::npos) << run.errors;
        std::ifstream analytics(data / "analytics.jsonl");
        const std::string lines((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
        // This line can appear only if the PLAY touch opened the chapter list and the back key was
        // handled there, both after the failed challenge entry.
        EXPECT_NE(lines.find(R"("ChapterList","backkey")"), std::string::npos) << "the title screen still leads on";
    }
}

}  // namespace
}  // namespace tamblin
