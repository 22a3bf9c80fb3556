#pragma once
// One run of the game: the world, its display (window or off-screen), the desktop stand-in of the
// phone side, its first scene, input replay and recording, a level solution, and the frame loop.
// A first scene other than the start-up scene opens in place of the first screen the start-up
// scene would pick, with the process set up by it all the same.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Display.h"
#include "game/core/AppEvent.h"
#include "game/core/AppEventListener.h"
#include "game/levels/Solution.h"
#include "game/levels/SolutionPlayer.h"
#include "host/DesktopPlatform.h"

namespace tamblin::app {

class GameSession {
public:
    // The scene a normal run starts from: it sets up the process and picks the first screen.
    static constexpr const char* StartupScene = "Startup";

    explicit GameSession(AppOptions options);
    ~GameSession();

    // Sets everything up; false with the reason in `error` when the run cannot start.
    bool Open(std::string& error);
    // Headless: runs the requested frames and prints the result line. Returns the exit code.
    int RunHeadless();
    // Windowed: runs frames at 60 a second until the window closes (or the requested frames
    // have run). Returns the exit code.
    int RunWindowed();

    // The world the session plays in, once open.
    engine::World& world() { return *world_; }

private:
    // The first scene, from the options and the solution; empty (with `error`) when it is wrong.
    std::string FirstScene(std::string& error) const;
    bool LoadFirstScene(const std::string& scene, std::string& error);
    bool Finish();
    // The scene --until-scene names is showing.
    bool ReachedUntilScene() const;
    std::string ResultLine() const;
    bool FinishRecording();
    // The outcome the ball announced, and the level it ended, for the result line.
    void OnGameOverHandler(AppEvent<bool>& evt);
    AppEventListener<AppEvent<bool>> GameOverListener();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<host::DesktopPlatform> platform_;  // destroyed before the world
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::optional<Solution> solution_;
    std::unique_ptr<SolutionPlayer> solutionPlayer_;
    std::optional<bool> gameOver_;  // null until GAME_OVER arrives
    // The frame and the physics state when the first GAME_OVER arrived: what a replay that ends
    // on another screen is checked by.
    std::optional<uint64_t> gameOverFrame_;
    std::optional<uint64_t> gameOverStateHash_;
    nlohmann::json finishedLevel_;  // the level report as the outcome came; it outlives the level scene
    nlohmann::json finishedChallenge_;  // the same for the last challenge round decided
    bool listening_ = false;
};

// "540x960" as a width and a height, each 1 to 16384; nothing when malformed.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

}  // namespace tamblin::app
