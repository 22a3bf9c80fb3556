#pragma once
// One run of the game: the world, its first scene, input replay and recording, and the frame loop.

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "host/DesktopPlatform.h"

namespace tamblin::app {

class GameSession {
public:
    explicit GameSession(AppOptions options);
    ~GameSession();

    // Sets everything up; false with the reason in `error` when the run cannot start.
    bool Open(std::string& error);
    // Headless: runs the requested frames and prints the result line. Returns the exit code.
    int RunHeadless();

private:
    std::string ResultLine() const;
    bool FinishRecording();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<host::DesktopPlatform> platform_;  // destroyed before the world
    std::unique_ptr<engine::InputRecorder> recorder_;
};

}  // namespace tamblin::app
