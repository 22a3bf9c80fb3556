#pragma once
// Helpers of the persistence tests: a private data directory, whole-file reads and child commands.

#include <filesystem>
#include <string>

namespace persistence_test {

// A fresh directory, removed with everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A scratch directory that is the data directory; the preference store is closed on entry and
// exit so each test starts from an empty one.
class TempDataDir : public ScratchDir {
public:
    TempDataDir();
    ~TempDataDir();
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::filesystem::path Fixture(const std::string& name);

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};
// Runs `command` through the shell with `input` on its standard input.
CommandResult RunCommand(const std::string& command, const std::string& input = "");

// Names of the files in `dir`, for checking that nothing half-written was left behind.
std::string Listing(const std::filesystem::path& dir);

}  // namespace persistence_test
