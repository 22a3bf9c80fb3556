// The game itself, headless, with replay recording switched on: a level played by its reference
// solution leaves a replay that decodes to what was drawn; a run killed while recording leaves the
// previous replay as it was and nothing half-written for the next launch.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "VideoReader.h"
#include "game/levels/Solution.h"
#include "support/GameRun.h"
#include "support/SourceTree.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the test's environment.
extern char** environ;

namespace tamblin {
namespace {

namespace fs = std::filesystem;
using testing::DecodeVideo;
using testing::IsBlank;
using testing::RunHeadless;
using testing::SourcePath;
using testing::Succeeded;

// Gives each test a data directory of its own, passed to the game with --data-dir, so that the
// test can look at the files a run leaves.
class ReplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() /
               ("tamblin_replay_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }

    fs::path Replay() const { return data / "StreamingAssets" / "Video" / "tamblin.mp4"; }
    // The error code makes a missing directory count as empty instead of throwing. That matters
    // while polling a game that may not have created it yet.
    std::vector<fs::path> CachedRecordings() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data / "RecordingCache", ec)) files.push_back(entry.path());
        return files;
    }

    fs::path data;
};

TEST_F(ReplayRunTest, ALevelWonByItsSolutionLeavesAReplayOfWhatWasDrawn) {
    testing::GameRun run = RunHeadless({"--solution", SourcePath("assets/Solutions/Level2.json").string(), "--record-replay",
                                        "--data-dir", data.string()});
    ASSERT_TRUE(Succeeded(run));
    ASSERT_EQ(run.result["game_over"], true);
    const nlohmann::json& replay = run.result["replay"];
    ASSERT_TRUE(replay.is_object()) << run.output;
    ASSERT_EQ(replay["file"], Replay().string());
    // The run is headless, so the game waits for the encoder and no frame may be lost.
    EXPECT_EQ(replay["dropped"], 0);

    testing::DecodedVideo video = DecodeVideo(Replay());
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.width, 134) << "a quarter of 540, made even";
    EXPECT_EQ(video.height, 240) << "a quarter of 960";
    EXPECT_EQ(replay["width"], video.width);
    EXPECT_EQ(replay["height"], video.height);
    // The game's own count is checked against the frames that really decode from the file.
    ASSERT_EQ(static_cast<int>(video.frames.size()), replay["frames"].get<int>());
    // From the first stroke to the win, at 20 frames a second (a few frames of start-up aside).
    std::string error;
    const auto solution = Solution::Load(SourcePath("assets/Solutions/Level2.json"), error);
    ASSERT_TRUE(solution) << error;
    const int strokeToWin = run.result["game_over_frame"].get<int>() - solution->strokes.front().frame;
    // The game runs 60 frames a second and the video 20, hence the division by 3: a win 300 frames
    // after the first stroke gives about 100 video frames, and 4 either way are allowed.
    EXPECT_NEAR(static_cast<int>(video.frames.size()), strokeToWin / 3, 4);
    EXPECT_FALSE(IsBlank(video.frames.front()));
    EXPECT_FALSE(IsBlank(video.frames.back()));
    EXPECT_NE(video.frames.front(), video.frames.back()) << "the ball moved";
    // The finished file was moved to its place, not copied, so the cache is empty again.
    EXPECT_TRUE(CachedRecordings().empty());
}

// Starts the game with `arguments`, output thrown away.
pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // posix_spawn wants pointers to non-const characters but does not change them. They point into
    // the caller's strings, which have to live until the call returns.
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument list ends at a null pointer; without it the call would read past the array.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions run in the child only, so the test's own output stays where it was.
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Unlike posix_spawnp this does not search PATH, so the first argument has to be a path to the
    // program. A failure is reported as -1.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

TEST_F(ReplayRunTest, KilledWhileRecordingTheNextLaunchFindsThePreviousReplayAndNoBrokenOne) {
    // The game has not run yet in this directory, so the replay's folder has to be made here.
    fs::create_directories(Replay().parent_path());
    std::ofstream(Replay(), std::ios::binary) << "the previous replay";
    // A finger held down on level 2: the line never ends, so the recording runs its full minute.
    const pid_t pid = Start({TAMBLIN_BINARY, "--headless", "--scene", "Level2", "--frames", "20000", "--record-replay",
                             "--input", SourcePath("tests/data/replay/HeldStroke.json").string(), "--data-dir", data.string()});
    ASSERT_GT(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        std::error_code ec;
        const auto files = CachedRecordings();
        // A file with bytes in it shows that the recording is under way, which is the moment to
        // kill the run.
        if (!files.empty() && fs::file_size(files.front(), ec) > 0) break;
        // With WNOHANG, 0 means that the child is still running; its pid would mean that it has
        // ended.
        ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the run ended before its recording started";
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the recording never started";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // SIGKILL cannot be caught, so the game gets no chance to clean up after itself.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Proves that the signal ended the run; a game that had finished just before would show a
    // normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_FALSE(CachedRecordings().empty()) << "killed mid-recording, its file was half-written";

    // Starts without --record-replay, so the clean-up has to happen on an ordinary launch too.
    testing::GameRun next = RunHeadless({"--frames", "2", "--data-dir", data.string()});
    ASSERT_TRUE(Succeeded(next));
    EXPECT_TRUE(CachedRecordings().empty()) << "the unfinished recording is gone";
    std::ifstream in(Replay(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the previous replay");
}

}  // namespace
}  // namespace tamblin
