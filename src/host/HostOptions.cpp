/*
 * Binds the host's command-line options to the fields of a HostOptions, so that a CLI11 parse
 * fills it directly. Checks attached to the options reject bad values during the parse, while
 * switches are split, checked and stored by a callback. A field whose option is not given keeps
 * its default.
 */
#include "host/HostOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace tamblin::host {

namespace {

void ParseSwitches(const std::vector<std::string>& values, HostOptions& options) {
    for (const std::string& value : values) {
        auto eq = value.find('=');
        // A value without '=' leaves the state empty and is refused below. In "inkLimit=1" the '='
        // is at 8, which gives the name "inkLimit" and the state "1".
        std::string state = eq == std::string::npos ? "" : value.substr(eq + 1);
        if (eq == 0 || (state != "1" && state != "0")) {
            throw CLI::ValidationError("--switch", "expected NAME=1 or NAME=0, got '" + value + "'");
        }
        std::string name = value.substr(0, eq);
        if (std::find(std::begin(kSwitchNames), std::end(kSwitchNames), name) == std::end(kSwitchNames)) {
            throw CLI::ValidationError("--switch", "unknown switch '" + name + "'; the switches are inkLimit and difficulty");
        }
        // A switch given twice keeps its last state.
        options.switches[name] = state == "1";
    }
}

}  // namespace

CLI::Validator WholeNumber(int least) {
    std::string expected = "a whole number from " + std::to_string(least);
    return CLI::Validator(
        [least, expected](std::string& text) {
            int value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character it cannot use, so "12x" ends short of the
            // text, and a number too large for int sets ec.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < least) {
                return expected + " (up to " + std::to_string(std::numeric_limits<int>::max()) + "), not '" + text + "'";
            }
            // CLI11 takes an empty string as a pass and other text as the error.
            return std::string();
        },
        "NUMBER >= " + std::to_string(least));
}

void AddHostOptions(CLI::App& app, HostOptions& options) {
    app.add_option("--remote-config", options.remoteConfig, "Remote configuration document (JSON)")
        ->check(CLI::ExistingFile);
    // Repeated switches are gathered into one vector, with one value taken after each --switch.
    app.add_option_function<std::vector<std::string>>(
           "--switch", [&options](const std::vector<std::string>& v) { ParseSwitches(v, options); },
           "Feature switch, NAME=1 or NAME=0 (inkLimit, difficulty)")
        ->take_all()
        ->allow_extra_args(false);
    app.add_option("--launched-from", options.launchedFrom, "Start as if opened from a notification")
        ->check(CLI::IsMember({"hint", "threestar", "loginreward", "challenge", "playagain"}));
    app.add_option("--recommend-level", options.recommendLevel, "Level order named by the three-star notification")
        ->check(WholeNumber(1));
    app.add_option("--ad-frames", options.adFrames, "Frames the stand-in video runs before its reward")
        ->check(WholeNumber(1));
    app.add_flag("--ad-skip", options.adSkip, "Close stand-in videos without reward");
    app.add_option("--purchase", options.purchase, "Answer purchases without asking")
        ->check(CLI::IsMember({"ok", "fail"}));
}

}  // namespace tamblin::host
