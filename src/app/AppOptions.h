#pragma once
// The game's command line.

#include <CLI/CLI.hpp>
#include <string>

#include "host/HostOptions.h"

namespace tamblin::app {

struct AppOptions {
    bool headless = false;
    std::string scene;          // first scene; empty for the start-up scene
    int frames = -1;            // headless: frames to run (required there)
    std::string inputFile;      // input script to replay
    std::string solutionFile;   // a level's reference solution to play
    std::string recordInputFile;
    std::string dataDir;
    std::string screenshot;     // PNG of the last frame
    std::string untilScene;     // stop after the first frame of this scene
    std::string window = "540x960";
    bool recordReplay = false;  // the replay recording switch starts on
    host::HostOptions host;     // the desktop stand-in for the phone side
};

void AddAppOptions(CLI::App& cli, AppOptions& options);

}  // namespace tamblin::app
