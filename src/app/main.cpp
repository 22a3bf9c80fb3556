/*
 * Reads the command line, settles whether the game runs in a window or headless, and hands the
 * options to one GameSession, whose run gives the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/platform/Display.h"

namespace {
// Frames a run without a display lasts when none were asked for: ten seconds of play.
constexpr int kFallbackFrames = 600;
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Tamblin: draw lines, get the ball to the goal."};
    tamblin::app::AppOptions options;
    tamblin::app::AddAppOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    if (!options.headless && !engine::Display::CanOpenWindow()) {
        std::cerr << "tamblin: no display found; running headless for " << (options.frames < 0 ? kFallbackFrames : options.frames)
                  << " frames\n";
        options.headless = true;
        // A given frame count is kept, and a solution file takes the place of one.
        if (options.frames < 0 && options.solutionFile.empty()) options.frames = kFallbackFrames;
    }
    // Checked after the fallback above, which has already supplied frames where they were needed,
    // so only an explicit headless request with neither frames nor a solution ends here. It exits
    // with 2, a failed Open with 1.
    if (options.headless && options.frames < 0 && options.solutionFile.empty()) {
        std::cerr << "tamblin: --headless needs --frames N (or a --solution)\n";
        return 2;
    }
    tamblin::app::GameSession session(options);
    std::string error;
    if (!session.Open(error)) {
        std::cerr << "tamblin: " << error << "\n";
        return 1;
    }
    return options.headless ? session.RunHeadless() : session.RunWindowed();
}
