/*
 * Runs the built game as a child process and hands back its exit code, its output and the JSON on
 * its last output line. RunGame does the work: it sends the child's streams to files in a
 * temporary folder, waits for the end and reads them back before the folder goes. RunHeadless adds
 * the headless switch and marks the run, which makes Succeeded insist on a result object as well
 * as exit code 0.
 */
#include "support/GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

extern char** environ;

namespace tamblin::testing {

namespace {

namespace fs = std::filesystem;

// Blank lines are skipped, so a trailing one does not hide the result. Exceptions are off: empty
// or malformed text gives a discarded value, for which is_object is false.
nlohmann::json LastLine(const std::string& output) {
    std::istringstream lines(output);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) last = line;
    }
    return nlohmann::json::parse(last, nullptr, false);
}

// A fresh folder for one run's output streams, removed with them.
class StreamFolder {
public:
    StreamFolder() {
        std::string pattern = (fs::temp_directory_path() / "tamblin-run-XXXXXX").string();
        // mkdtemp writes the unique name over the X letters in place; on failure path_ stays
        // empty, which RunGame checks.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~StreamFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    StreamFolder(const StreamFolder&) = delete;
    StreamFolder& operator=(const StreamFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& prefix) {
    GameRun run;
    StreamFolder streams;
    if (streams.path().empty()) {
        run.errors = "no folder for the run's output";
        return run;
    }
    const fs::path out = streams.path() / "stdout", err = streams.path() / "stderr";

    // The prefix comes first, so a wrapper such as env is the program started and the game is one
    // of its arguments.
    std::vector<std::string> words = prefix;
    words.emplace_back(TAMBLIN_BINARY);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Files, unlike pipes, cannot fill up and stall the child while the parent only waits.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno, and looks up a bare name like env
    // in PATH.
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.errors = "cannot start " + words.front() + ": " + std::strerror(spawned);
        return run;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so only that error is retried.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The exit status has a meaning only after a normal exit; a child killed by a signal is
    // reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadText(out);
    run.errors = ReadText(err);
    run.result = LastLine(run.output);
    return run;
}

GameRun RunHeadless(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"--headless"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    GameRun run = RunGame(all);
    run.headless = true;
    return run;
}

::testing::AssertionResult Succeeded(const GameRun& run) {
    if (run.exitCode == 0 && (!run.headless || run.result.is_object())) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (run.exitCode != 0) {
        failure << "the game exited with status " << run.exitCode;
    } else {
        failure << "the game printed no result line";
    }
    return failure << "\n" << run.errors;
}

}  // namespace tamblin::testing
