// FileUtil: whole-file saves and loads with their messages, deletes and moves.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support.h"
#include "engine/log/Log.h"
#include "game/core/FileUtil.h"

namespace {

using namespace persistence_test;
using tamblin::FileUtil;
namespace fs = std::filesystem;

// Both members are made anew for each test, so the log starts empty and holds only what that test
// caused.
class Files : public ::testing::Test {
protected:
    ScratchDir dir;
    engine::LogCapture log;
};

TEST_F(Files, SaveBinCreatesTheDirectoryAndReplacesTheFileWhole) {
    fs::path path = dir.Path() / "a" / "b" / "level3_sucess.png";
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0x00, 0x10, 0xFF};
    ASSERT_TRUE(FileUtil::SaveBin(path, bytes));
    // One byte replaces five, so a save that wrote over the old file without shortening it would
    // leave a tail behind.
    ASSERT_TRUE(FileUtil::SaveBin(path, {0x01}));
    // Filled beforehand to show that a load replaces the vector's content rather than adding to
    // it.
    std::vector<uint8_t> loaded = {9, 9};
    EXPECT_TRUE(FileUtil::LoadBin(path, loaded));
    EXPECT_EQ(loaded, std::vector<uint8_t>{0x01});
    EXPECT_EQ(Listing(path.parent_path()), "level3_sucess.png");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Files, SavesSweepAwayTemporaryFilesOfDeadWritersOnly) {
    fs::path path = dir.Path() / "level3_failure.png";
    WriteBytes(dir.Path() / ".level3_failure.png.dead01", "half");
    WriteBytes(dir.Path() / ".level3_failure.png.live01", "busy");
    WriteBytes(dir.Path() / ".other.png.dead02", "not ours");
    // A flock belongs to the open file, not to the process, so this descriptor stands for another
    // writer even within one process. It has to stay open until the save is done, since closing it
    // gives up the lock.
    int live = ::open((dir.Path() / ".level3_failure.png.live01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);  // as a writer still at work holds it
    ASSERT_TRUE(FileUtil::SaveBin(path, {0x01}));
    ::close(live);
    // The unlocked leftover of the same target is gone; the locked one stays, and so does the one
    // named after another target, locked or not.
    EXPECT_EQ(Listing(dir.Path()), ".level3_failure.png.live01 .other.png.dead02 level3_failure.png");
}

TEST_F(Files, StringsAreUtf8AndAByteOrderMarkIsDropped) {
    fs::path path = dir.Path() / "text.json";
    ASSERT_TRUE(FileUtil::SaveString(path, "caf\xC3\xA9 \xE2\x9C\x93"));
    std::string text = "old";
    ASSERT_TRUE(FileUtil::LoadString(path, text));
    EXPECT_EQ(text, "caf\xC3\xA9 \xE2\x9C\x93");
    WriteBytes(path, "\xEF\xBB\xBF{}");
    ASSERT_TRUE(FileUtil::LoadString(path, text));
    EXPECT_EQ(text, "{}");
}

TEST_F(Files, LoadsOfMissingFilesAreSilentAndFailuresAreLogged) {
    // Both start out filled, so the checks below show that a failed load empties its output.
    std::vector<uint8_t> bytes = {1};
    std::string text = "x";
    EXPECT_FALSE(FileUtil::LoadBin(dir.Path() / "missing.dat", bytes));
    EXPECT_FALSE(FileUtil::LoadString(dir.Path() / "missing.txt", text));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(text.empty());
    // Has to come before the failures below, as the log gathers lines over the whole test.
    EXPECT_TRUE(log.Lines().empty());

    fs::create_directory(dir.Path() / "folder");
    EXPECT_FALSE(FileUtil::LoadBin(dir.Path() / "folder", bytes));
    EXPECT_TRUE(log.Contains("Load file '" + (dir.Path() / "folder").string() + "' failed!"));
    WriteBytes(dir.Path() / "plain", "x");
    // A regular file stands where the directory would have to be, so the save fails whatever
    // rights the user has.
    fs::path under = dir.Path() / "plain" / "child.txt";
    EXPECT_FALSE(FileUtil::SaveString(under, "data"));
    EXPECT_TRUE(log.Contains("Save file '" + under.string() + "' failed!"));
}

TEST_F(Files, MoveRenamesAndDeleteRemoves) {
    WriteBytes(dir.Path() / "video.mp4", "frames");
    FileUtil::MoveFile(dir.Path() / "video.mp4", dir.Path() / "moved.mp4");
    EXPECT_EQ(ReadBytes(dir.Path() / "moved.mp4"), "frames");
    FileUtil::DeleteFile(dir.Path() / "moved.mp4");
    FileUtil::DeleteFile(dir.Path() / "never-there");
    EXPECT_EQ(Listing(dir.Path()), "");
}

TEST_F(Files, MoveAcrossFileSystemsCopiesThenRemoves) {
    struct stat here {}, shm {};
    // A plain rename cannot cross file systems, so this path is only reached when the two
    // directories are on different devices.
    if (::stat(dir.Path().c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    std::string tmpl = "/dev/shm/tamblin-move-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the string holds the real path from here on.
    ASSERT_TRUE(::mkdtemp(tmpl.data()));
    fs::path source = fs::path(tmpl) / "Tamblin.mp4";
    std::string content(300000, 'v');
    WriteBytes(source, content);
    FileUtil::MoveFile(source, dir.Path() / "Tamblin.mp4");
    EXPECT_EQ(ReadBytes(dir.Path() / "Tamblin.mp4"), content);
    EXPECT_FALSE(fs::exists(source));
    // This directory lies outside the scratch directory, so it is removed by hand.
    fs::remove_all(tmpl);
}

// The target's parent is a regular file, so the move cannot succeed. The source goes all the same,
// which means a caller cannot fall back on it or try again.
TEST_F(Files, FailedMoveDeletesTheSource) {
    WriteBytes(dir.Path() / "video.mp4", "frames");
    WriteBytes(dir.Path() / "plain", "x");
    FileUtil::MoveFile(dir.Path() / "video.mp4", dir.Path() / "plain" / "video.mp4");
    EXPECT_EQ(Listing(dir.Path()), "plain");
}

}  // namespace
