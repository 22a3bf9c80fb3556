// The desktop's video player: the first player found on the PATH is started on its own with the
// file as its one argument; without one nothing starts.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/VideoPlayer.h"

namespace tamblin::host {
namespace {

namespace fs = std::filesystem;

class VideoPlayerTest : public ::testing::Test {
protected:
    // PATH is cut down to one empty folder, so a player installed on the machine cannot be found
    // and the test decides what exists.
    void SetUp() override {
        dir = fs::temp_directory_path() / "tamblin_video_player";
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (dir / "bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string savedPath;
};

TEST_F(VideoPlayerTest, TheFirstPlayerOnThePathGetsTheFileAsItsOneArgument) {
    EXPECT_FALSE(VideoPlayer::Find());
    EXPECT_FALSE(VideoPlayer::Play(dir / "replay.mp4")) << "no player: nothing starts";

    const fs::path player = dir / "bin" / "mpv";
    // The fake player writes its first argument and its argument count. It can run with the
    // reduced PATH because /bin/sh is named in full and printf is built into the shell.
    std::ofstream(player) << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" << (dir / "played").string() << "'\n";
    chmod(player.c_str(), 0755);
    ASSERT_EQ(VideoPlayer::Find(), player);
    // Spaces and a semicolon in the name would split the argument if a shell ever parsed it.
    const fs::path file = dir / "my replay; rm -rf.mp4";
    ASSERT_TRUE(VideoPlayer::Play(file));
    // Play returns without waiting for the player, so the result is polled for up to ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(dir / "played") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The shell creates the output file before printf fills it; this pause lets the text arrive
    // once the file exists.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir / "played");
    std::string played;
    std::getline(in, played);
    EXPECT_EQ(played, file.string() + "|1") << "one argument, passed as it is, no shell";
}

}  // namespace
}  // namespace tamblin::host
