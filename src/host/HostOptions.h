#pragma once
// What the desktop host is told on the command line: remote configuration, switches, the
// notification a run pretends to be launched from, and how headless ads and purchases answer.

#include <map>
#include <string>

namespace CLI {
class App;
class Validator;
}

namespace tamblin::host {

struct HostOptions {
    std::string remoteConfig;             // --remote-config FILE; else remote_config.json in the data directory
    std::map<std::string, bool> switches; // --switch NAME=1|0, repeatable; unnamed switches are off
    std::string launchedFrom;             // --launched-from hint|threestar|loginreward|challenge|playagain
    int recommendLevel = 1;               // --recommend-level N: the level order the three-star notification names
    int adFrames = 180;                   // --ad-frames N: length of the stand-in video in frames
    bool adSkip = false;                  // --ad-skip: the stand-in closes without reward when it ends
    std::string purchase;                 // --purchase ok|fail; empty: ask (headless: ok)
    bool headless = false;                // set by the program, not an option of the host
};

// Adds the host's options to `app`; parsing fills `options`, which must outlive `app`.
void AddHostOptions(CLI::App& app, HostOptions& options);

// The feature switches the game asks for; --switch takes no other name.
inline constexpr const char* kSwitchNames[] = {"inkLimit", "difficulty"};

// Accepts a whole number from `least` that fits an int; says so in words otherwise.
CLI::Validator WholeNumber(int least);

}  // namespace tamblin::host
