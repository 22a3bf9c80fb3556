// Files that are no regular files (a FIFO, a directory, a device) or that are far too large are
// refused at once, never waited on, and the game starts as it does without them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Support.h"
#include "engine/core/World.h"
#include "engine/files/AppendFile.h"
#include "engine/files/FileContent.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

using namespace persistence_test;
using engine::FileContent;
namespace fs = std::filesystem;

void MakeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

TEST(FileContentKinds, OnlyRegularFilesWithinTheLimitAreRead) {
    ScratchDir dir;
    MakeFifo(dir.Path() / "fifo");
    fs::create_directory(dir.Path() / "folder");
    WriteBytes(dir.Path() / "big", std::string(2049, 'x'));
    WriteBytes(dir.Path() / "small", std::string(2048, 'x'));
    struct Case {
        fs::path path;
        std::error_code expected;
    };
    const Case cases[] = {
        {dir.Path() / "fifo", FileContent::Error::NotRegular},
        {dir.Path() / "folder", FileContent::Error::NotRegular},
        {"/dev/zero", FileContent::Error::NotRegular},
        {dir.Path() / "big", FileContent::Error::TooLarge},
        {dir.Path() / "missing", std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        EXPECT_FALSE(FileContent::Read(c.path, ec, 2048)) << c.path;
        EXPECT_EQ(ec, c.expected) << c.path << ": " << ec.message();
    }
    std::error_code ec;
    EXPECT_EQ(FileContent::Read(dir.Path() / "small", ec, 2048)->size(), 2048u) << ec.message();
    EXPECT_EQ(FileContent::Read(dir.Path() / "big", ec)->size(), 2049u) << "the default limit is far larger";
}

TEST(FileContentKinds, AppendsGoOnlyToRegularFiles) {
    ScratchDir dir;
    MakeFifo(dir.Path() / "fifo");
    fs::create_directory(dir.Path() / "folder");
    std::error_code ec;
    EXPECT_FALSE(engine::AppendFile::Append(dir.Path() / "fifo", "line\n", ec)) << "no reader: refused, not waited on";
    EXPECT_FALSE(engine::AppendFile::Append(dir.Path() / "folder", "line\n", ec));
    ASSERT_TRUE(engine::AppendFile::Append(dir.Path() / "log", "one\n", ec)) << ec.message();
    ASSERT_TRUE(engine::AppendFile::Append(dir.Path() / "log", "two\n", ec)) << ec.message();
    EXPECT_EQ(ReadBytes(dir.Path() / "log"), "one\ntwo\n");
}

// Texts larger than any the game reads are refused before they are parsed: an input script, a
// scene and the remote configuration, each valid JSON padded past 16 MB.
TEST(FileContentKinds, InputsLargerThanTheLimitAreRefusedUnread) {
    ScratchDir dir;
    const std::string padding(FileContent::kMaxSize, ' ');
    WriteBytes(dir.Path() / "script.json", R"({"frames": []})" + padding);
    fs::create_directory(dir.Path() / "Scenes");
    WriteBytes(dir.Path() / "Scenes" / "Huge.json", R"({"objects": []})" + padding);
    WriteBytes(dir.Path() / "config.json", R"({"coin": {"init": 7}})" + padding);

    std::string error;
    EXPECT_FALSE(engine::InputScript::Load(dir.Path() / "script.json", error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    engine::Resources::SetRoot(dir.Path());
    engine::World world;
    engine::LogCapture log;
    EXPECT_FALSE(world.scenes().LoadScene("Huge"));
    EXPECT_TRUE(log.Contains("too large"));
    engine::Resources::SetRoot({});

    ScratchDir data;
    // A level reads the configuration as it starts.
    CommandResult run = RunCommand("'" + std::string(TAMBLIN_BINARY) + "' --headless --scene Level1 --frames 3 --data-dir '" +
                                   data.Path().string() + "' --remote-config '" + (dir.Path() / "config.json").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("unreadable: too large"), std::string::npos) << run.err;
}

// Each data file in turn is a FIFO or a directory: the game starts a level (which reads every one
// of them), runs and ends as usual.
TEST(DataFileKinds, TheGameStartsAsWithoutTheFile) {
    const char* const files[] = {"prefs.sqlite", "prefs.sqlite-journal", "lvlRrd.dat", "host_state.json",
                                 "remote_config.json", "analytics.jsonl"};
    for (const char* file : files) {
        for (bool fifo : {true, false}) {
            ScratchDir data;
            fs::path path = data.Path() / file;
            if (fifo) MakeFifo(path);
            else fs::create_directory(path);
            // timeout(1) turns a hang into a failure rather than a stuck test.
            CommandResult run = RunCommand("timeout 60 '" + std::string(TAMBLIN_BINARY) +
                                           "' --headless --scene Level1 --frames 30 --data-dir '" + data.Path().string() + "'");
            EXPECT_EQ(run.exitCode, 0) << file << (fifo ? " as a FIFO" : " as a directory") << "\n" << run.err;
            EXPECT_NE(run.out.find("\"scene\":\"Level1\""), std::string::npos) << file << "\n" << run.out;
        }
    }
}

}  // namespace
