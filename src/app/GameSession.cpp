/*
 * Runs the game from parsed options to an exit code, with or without a window. Open must succeed
 * before either run method is called, since it creates the world, display and platform they use
 * without checking. Each loop advances the world frame by frame, then Finish writes the requested
 * files. Meanwhile a GAME_OVER listener stores the outcome and its reports in members, and the
 * result line merges these with the state of the world at the time it is built.
 */
#include "app/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/LevelReport.h"
#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/media/VideoRecorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameRandom.h"
#include "game/core/Reg.h"
#include "game/dialogs/DialogComponents.h"
#include "game/economy/CurrencyManager.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/levels/ChallengeRecord.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelSceneSource.h"
#include "game/shell/Application.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/ShellComponents.h"

namespace tamblin::app {

namespace {
constexpr uint32_t kHeadlessSeed = 1;
}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto number = [](std::string_view part) -> std::optional<int> {
        // The whole part must be digits: from_chars skips no spaces, takes no plus sign and stops
        // at the first other character. "540x960" gives 540 and 960, while "540x960x2" fails
        // because the second part, "960x2", is read only up to its x.
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || value < 1 || value > 16384) return std::nullopt;
        return value;
    };
    std::string_view all(text);
    auto width = number(all.substr(0, x));
    auto height = number(all.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

GameSession::GameSession(AppOptions options) : options_(std::move(options)) {}

// The platform goes before the world it lives in, the world before the display it draws on.
GameSession::~GameSession() {
    // The listener points at this object, so it has to leave the global dispatcher before the
    // members it uses are gone.
    if (listening_) Reg::EventDispatcher.RemoveEventListener(AppEventType::GAME_OVER, GameOverListener());
    // These resets are needed: by declaration order alone, display_ would be destroyed before
    // world_. The player and the input recorder were made on the world, so they go first.
    solutionPlayer_.reset();
    recorder_.reset();
    platform_.reset();
    world_.reset();
    display_.reset();
}

bool GameSession::Open(std::string& error) {
    if (!options_.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options_.dataDir);
    // Nothing can be kept without it: say so once, before anything runs.
    std::error_code ec;
    std::filesystem::path dataDir = engine::DataPaths::Prepare(ec);
    if (ec) {
        error = "cannot use the data directory '" + dataDir.string() + "': " + ec.message();
        return false;
    }
    engine::RegisterEngineComponents();
    ShellComponents::Register();
    DialogComponents::Register();
    RegisterGameplayComponents();
    if (!options_.solutionFile.empty()) {
        solution_ = Solution::Load(options_.solutionFile, error);
        if (!solution_) return false;
        // A frame count from the command line wins, 0 included; only the negative default gives
        // way to the solution's count. This also limits a windowed run.
        if (options_.frames < 0) options_.frames = solution_->frames;
    }
    std::string scene = FirstScene(error);
    if (scene.empty()) return false;
    auto size = ParseWindowSize(options_.window);
    if (!size) {
        error = "--window needs WIDTHxHEIGHT, e.g. 540x960, not '" + options_.window + "'";
        return false;
    }
    // Open can fail further down with the listener already added. The flag keeps a second attempt
    // from adding it twice and tells the destructor whether there is one to remove.
    if (!listening_) {
        Reg::EventDispatcher.AddEventListener(AppEventType::GAME_OVER, GameOverListener());
        listening_ = true;
    }
    // The script is read before the display is made, so an unreadable file ends the run without a
    // window appearing, and is played in only once the world exists.
    std::optional<engine::InputScript> script;
    if (!options_.inputFile.empty()) {
        script = engine::InputScript::Load(options_.inputFile, error);
        if (!script) return false;
    }
    display_ = engine::Display::Open({.headless = options_.headless, .width = size->first, .height = size->second});
    if (!display_) {
        error = options_.headless ? "the off-screen display cannot be made" : "no window can be opened";
        return false;
    }
    // Headless runs are the same run every time, whatever is left to chance included.
    if (options_.headless) GameRandom::Seed(kHeadlessSeed);
    world_ = std::make_unique<engine::World>();
    display_->Attach(*world_);
    host::HostOptions hostOptions = options_.host;
    hostOptions.headless = options_.headless;
    platform_ = std::make_unique<host::DesktopPlatform>(*world_, std::move(hostOptions));
    if (script) script->PlayInto(*world_);
    if (solution_) solutionPlayer_ = std::make_unique<SolutionPlayer>(*world_, *solution_);
    if (!options_.recordInputFile.empty()) recorder_ = std::make_unique<engine::InputRecorder>(*world_);
    return LoadFirstScene(scene, error);
}

std::string GameSession::FirstScene(std::string& error) const {
    std::string scene = options_.scene;
    // An explicit --scene comes first, then the solution's own scene, then the start-up scene.
    // With a solution loaded, an explicit scene is accepted only if it is the one the solution was
    // made for.
    if (scene.empty()) scene = solution_ ? solution_->SceneName() : std::string(StartupScene);
    if (solution_ && scene != solution_->SceneName()) {
        error = fmt::format("the solution is for '{0}', not for the scene '{1}'", solution_->SceneName(), scene);
        return {};
    }
    if (!engine::SceneLoader::SceneExists(scene)) {
        error = "unknown scene '" + scene + "'";
        return {};
    }
    return scene;
}

bool GameSession::LoadFirstScene(const std::string& scene, std::string& error) {
    // The start-up scene sets the process up as it loads; a scene loaded before the first frame
    // takes the place of the first screen it would have opened.
    bool ok = world_->scenes().LoadScene(StartupScene);
    // Set after the start-up scene's LoadScene call has returned, so nothing done during that call
    // can overwrite it.
    if (options_.recordReplay) Reg::videoRecordStatus = true;
    if (ok && scene != StartupScene) {
        if (auto id = LevelSceneSource::LevelIdOf(scene)) {
            const int order = GameRecord::GetOrderById(*id);
            // Mapping the id to an order and back shows whether the catalogue knows it: an id that
            // does not come back unchanged is reported, and the level is still played under the
            // order that was found.
            if (GameRecord::GetRealLevelId(order) != *id) {
                engine::Log::Warning("Level {0} is not in the level catalogue; it plays as level order {1}", *id, order);
            }
            GameRecord::SetCurrentLevel(order);
        } else if (auto challenge = LevelSceneSource::ChallengeIdOf(scene)) {
            // A challenge level opened by name plays as round 1 of a run.
            ChallengeRecord::Reset(1);
            ChallengeRecord::SetCurrentLevelId(*challenge);
        }
        world_->input().SetMultiTouchEnabled(false);
        ok = world_->scenes().LoadScene(scene);
    }
    if (!ok) error = "scene '" + scene + "' cannot be loaded";
    return ok;
}

bool GameSession::ReachedUntilScene() const {
    // An empty option never matches, and a scene counts only once no load is in progress.
    return !options_.untilScene.empty() && world_->scenes().activeSceneName() == options_.untilScene &&
           !world_->scenes().isLoading();
}

int GameSession::RunHeadless() {
    // The conditions are tested before each frame, so a quit asked for during a frame takes effect
    // after that frame is complete. With 0 frames nothing runs, but the files and the result line
    // are still produced.
    for (int frame = 0; frame < options_.frames && !Application::IsQuitting(); ++frame) {
        // The step is fixed, not measured, so the speed of the machine does not change the
        // simulation.
        world_->Frame(engine::Clock::kFixedDeltaTime);
        if (ReachedUntilScene()) break;
    }
    // When a requested file cannot be written, the run returns 1 without printing a result line.
    if (!Finish()) return 1;
    std::cout << ResultLine() << std::endl;
    return 0;
}

int GameSession::RunWindowed() {
    using Clock = std::chrono::steady_clock;
    // The game's frame rate, or the screen's when that is lower; 60 a second when neither is known.
    auto frameTime = [this] {
        // Worked out anew for each frame, so a changed target rate takes effect at once. A target
        // of 60 on a 144 Hz screen stays at 60, about 16.7 ms a frame; on a 50 Hz screen it
        // becomes 50, or 20 ms.
        int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        if (int screen = display_->refreshRate(); screen > 0) rate = std::min(rate, screen);
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    };
    auto last = Clock::now();
    auto next = last + frameTime();
    for (int frame = 0; !display_->quitRequested() && !Application::IsQuitting() &&
                        (options_.frames < 0 || frame < options_.frames);
         ++frame) {
        display_->PumpEvents(world_->input());
        // Pumping the events may have closed the window, in which case no further frame is run or
        // presented.
        if (display_->quitRequested()) break;
        auto now = Clock::now();
        // Unlike a headless run, the world gets the real time since the previous frame began,
        // sleep included.
        world_->Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        display_->Present();
        if (ReachedUntilScene()) {
            std::cout << ResultLine() << std::endl;
            break;
        }
        std::this_thread::sleep_until(next);
        // After a stall, pace from now rather than rushing to catch up.
        next = std::max(next + frameTime(), Clock::now());
    }
    return Finish() ? 0 : 1;
}

bool GameSession::Finish() {
    // A stopped replay recording still being written is finished and handed over first.
    platform_->host().recorder().Settle();
    // A failed recording does not stop the screenshot from being tried; either failure makes the
    // result false.
    bool ok = FinishRecording();
    if (!options_.screenshot.empty()) {
        // A window's frame is gone once presented: draw the last one again before reading it.
        if (!display_->headless()) display_->Render(*world_);
        if (!display_->SaveScreenshot(options_.screenshot)) ok = false;
    }
    return ok;
}

bool GameSession::FinishRecording() {
    if (!recorder_) return true;
    if (recorder_->script().Save(options_.recordInputFile)) return true;
    engine::Log::Error("Cannot write the input recording '{0}'", options_.recordInputFile);
    return false;
}

AppEventListener<AppEvent<bool>> GameSession::GameOverListener() { return {this, &GameSession::OnGameOverHandler}; }

void GameSession::OnGameOverHandler(AppEvent<bool>& evt) {
    // This test must come before gameOver_ is assigned below. If GAME_OVER arrives at frame 120
    // with false and at frame 400 with true, the frame and hash stay those of 120, while the
    // outcome and both reports become those of 400.
    if (!gameOver_) {
        gameOverFrame_ = world_->clock().frameCount();
        gameOverStateHash_ = world_->physics().StateHash();
    }
    gameOver_ = evt.Data;
    finishedLevel_ = LevelReport(*world_, gameOver_);
    finishedChallenge_ = ChallengeReport(*world_, gameOver_);
}

std::string GameSession::ResultLine() const {
    // The library keeps object keys sorted, so the printed order is alphabetical and not the order
    // written here. Hashes are strings of 16 hex digits, because a 64-bit number can lose digits
    // in readers that store numbers as doubles.
    nlohmann::json result{
        {"scene", world_->scenes().activeSceneName()},
        {"frames", world_->clock().frameCount()},
        {"state_hash", fmt::format("{:016x}", world_->physics().StateHash())},
        {"game_over", gameOver_ ? nlohmann::json(*gameOver_) : nlohmann::json(nullptr)},
        {"game_over_frame", gameOverFrame_ ? nlohmann::json(*gameOverFrame_) : nlohmann::json(nullptr)},
        {"game_over_state_hash",
         gameOverStateHash_ ? nlohmann::json(fmt::format("{:016x}", *gameOverStateHash_)) : nlohmann::json(nullptr)},
        {"dialogs", OpenDialogTypes()},
        {"coins", CurrencyManager::CoinCount()},
    };
    // A level left after its outcome (for the level list) is still told.
    nlohmann::json level = LevelReport(*world_, gameOver_);
    // For the level the live report wins and the stored one only fills in; for the challenge below
    // it is the other way round.
    if (level.is_null()) level = finishedLevel_;
    if (!level.is_null()) result["level"] = std::move(level);
    // The last round decided, which the next round's scene may have replaced by now.
    nlohmann::json challenge = finishedChallenge_.is_null() ? ChallengeReport(*world_, std::nullopt) : finishedChallenge_;
    if (!challenge.is_null()) result["challenge"] = std::move(challenge);
    const engine::RecordingStats& recording = platform_->host().recorder().lastStats();
    // An empty path means there are no recording figures to tell, and the replay entry is left
    // out.
    if (!recording.path.empty()) {
        std::error_code ec;
        const std::string replay = ImageUtil::GetVideoFilePath();
        // The error-code form does not throw when the path cannot be examined; the file is then
        // given as null.
        result["replay"] = {
            {"file", std::filesystem::is_regular_file(replay, ec) ? nlohmann::json(replay) : nlohmann::json(nullptr)},
            {"codec", recording.codec},
            {"width", recording.width},
            {"height", recording.height},
            {"frames", recording.framesEncoded},
            {"dropped", recording.framesDropped},
        };
    }
    return result.dump();
}

}  // namespace tamblin::app
