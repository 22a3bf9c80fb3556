/*
 * Ties each command-line flag to a field of AppOptions. The parser keeps references to those
 * fields and fills them when it parses, so the options object must outlive the parse. A flag that
 * is left out leaves the field at its default from the struct.
 */
#include "app/AppOptions.h"

namespace tamblin::app {

void AddAppOptions(CLI::App& cli, AppOptions& options) {
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_option("--scene", options.scene, "Start in this scene");
    cli.add_option("--frames", options.frames, "Headless: run exactly this many frames of 1/60 s")
        ->check(host::WholeNumber(0));
    cli.add_option("--input", options.inputFile, "Replay the input script in this JSON file");
    cli.add_option("--solution", options.solutionFile,
                   "Play this level solution (its level when no --scene; its frames when no --frames)");
    cli.add_option("--record-input", options.recordInputFile, "Record the input to this JSON file");
    cli.add_option("--data-dir", options.dataDir, "Keep saved data in this directory");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
    cli.add_option("--until-scene", options.untilScene,
                   "Stop after the first frame of this scene and print the result line (also in a window)");
    cli.add_flag("--record-replay", options.recordReplay,
                 "Start with replay recording switched on, as the level's record button does");
    // default_str only changes the help text. The value used comes from AppOptions::window, so the
    // two must be changed together.
    cli.add_option("--window", options.window, "Window size, WIDTHxHEIGHT")->default_str("540x960");
    host::AddHostOptions(cli, options.host);
}

}  // namespace tamblin::app
