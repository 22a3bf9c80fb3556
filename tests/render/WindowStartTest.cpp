// A windowed start either shows a window nobody could miss or says there is none: it never runs
// on with a window no screen shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Display.h"
#include "support/GameRun.h"

namespace {

using tamblin::testing::GameRun;
using tamblin::testing::RunGame;
using tamblin::testing::Succeeded;

// Sets an environment variable for one test and puts the old value back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// SDL falls back to its invisible "offscreen" driver when no display server answers; a window
// there would be a game running for nobody.
TEST(WindowStartTest, AWindowOnADriverNobodySeesIsRefused) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    EXPECT_FALSE(engine::Display::CanOpenWindow());
    engine::LogCapture log;
    EXPECT_EQ(engine::Display::Open({.headless = false, .width = 100, .height = 100, .audio = false}), nullptr);
    EXPECT_TRUE(log.Contains("No window: no display server answered (video driver 'offscreen')"));
}

TEST(WindowStartTest, WithoutADisplayServerNothingIsAskedOfOne) {
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(engine::Display::CanOpenWindow());
    GameRun run = RunGame({"--frames", "2", "--scene", "Gallery"});
    EXPECT_TRUE(Succeeded(run));
    EXPECT_EQ(run.errors.find("XDG_RUNTIME_DIR"), std::string::npos) << run.errors;
}

// Each start on a display server of its own, several at once: every one shows its window. A
// server that resets when its first client leaves must not cost the window its connection.
TEST(WindowStartTest, StartsOnFreshVirtualDisplaysAllOpenTheirWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
    // Server numbers of this process's own, so that parallel starts never pick the same one.
    const int base = 2000 + static_cast<int>(::getpid() % 1000) * 8;
    std::vector<std::future<GameRun>> runs;
    for (int i = 0; i < 6; ++i) {
        runs.push_back(std::async(std::launch::async, [server = std::to_string(base + i)] {
            return RunGame({"--scene", "Gallery", "--frames", "5", "--window", "135x240"},
                           {"env", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "timeout", "120", "xvfb-run", "-n", server});
        }));
    }
    for (auto& future : runs) {
        GameRun run = future.get();
        EXPECT_TRUE(Succeeded(run));
        EXPECT_EQ(run.errors.find("no display"), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("No window"), std::string::npos) << run.errors;
    }
}

}  // namespace
