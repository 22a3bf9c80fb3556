/*
 * Runs the game on one solution through a shell pipe and turns its last line of output, a JSON
 * object, into a SolutionRun. Both PlaySolution overloads fill in what the solution states, make a
 * temporary directory and hand over to PlayFile, which adds the outcome or an error. The directory
 * serves as the game's data directory and holds its error log, so it has to outlive PlayFile. Each
 * run has its own, which keeps runs on several threads apart.
 */
#include "SolutionRun.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/levels/Solution.h"

namespace tamblin::verify {

namespace {

// `text` in single quotes for the shell.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A fresh directory that goes away with this object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamblin-verify-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself. On failure path_ stays empty, which
        // callers must check before using the directory.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The last line of error output, for a run that printed no result.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) {
        if (!line.empty()) last = line;
    }
    return last.empty() ? "no output" : last;
}

}  // namespace

std::string SolutionRun::Line() const {
    // Level 0 with an error means the solution could not be read, so the file is named instead of
    // a level.
    if (!error.empty() && level == 0) return fmt::format("{0}  ERROR  {1}", solution.string(), error);
    const char* what = challenge ? "challenge" : "level";
    if (!error.empty()) return fmt::format("{0} {1:>3}  ERROR  {2}", what, level, error);
    std::string line =
        challenge ? fmt::format("{0} {1:>3}  {2:<7}  frames {3}", what, level, won ? "won" : "NOT WON", frames)
                  : fmt::format("{0} {1:>3}  {2:<7}  ink {3:>4}  stars {4}/{5}  frames {6}", what, level,
                                won ? "won" : "NOT WON", ink, stars, neededStars, frames);
    if (won && stars < neededStars) line += "  TOO FEW STARS";
    if (shakenPlayed > 0) {
        line += fmt::format("  shaken {0}/{1}", shakenWon, shakenPlayed);
        // Comes first because robust() is also false when shakenError is set, and such a run has
        // not shown the win to be a narrow one.
        if (!shakenError.empty()) {
            line += "  SHAKEN REPLAY NOT PLAYED: " + shakenError;
        } else if (!robust()) {
            line += "  WON BY A HAIR";
        }
    }
    return line;
}

namespace {

// Plays the solution file `played` in `game` with the data directory `dir`, into `run`.
void PlayFile(const std::filesystem::path& game, const std::filesystem::path& played, const TempDir& dir, SolutionRun& run) {
    const std::filesystem::path errors = dir.path() / "stderr.log";
    // Only standard output goes through the pipe. Errors go to a file, so they cannot mix with the
    // result line and can still be quoted after a failure.
    const std::string command = Quoted(game.string()) + " --headless --solution " + Quoted(played.string()) +
                                " --data-dir " + Quoted(dir.path().string()) + " 2>" + Quoted(errors.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        run.error = "the game cannot be started";
        return;
    }
    std::string output, last;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    // Waits for the child to end, so the error log is complete before LastLine reads it.
    const int status = pclose(pipe);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) last = line;
    }
    // The exit code is only meaningful after a normal exit; any other end is shown as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = fmt::format("the game failed ({0}): {1}", WIFEXITED(status) ? WEXITSTATUS(status) : -1, LastLine(errors));
        return;
    }
    // With exceptions off, bad or empty text gives a discarded value. That is not an object, so it
    // ends in the error branches below.
    const nlohmann::json result = nlohmann::json::parse(last, nullptr, false);
    if (run.challenge) {
        const nlohmann::json round = result.is_object() ? result.value("challenge", nlohmann::json()) : nlohmann::json();
        if (!round.is_object() || round.value("id", 0) != run.level) {
            run.error = "the game's result line tells no round of this challenge level: " + last;
            return;
        }
        // A missing outcome becomes null, which differs from "win" and so counts as not won. Ink
        // and stars stay 0 for a challenge.
        run.won = round.value("outcome", nlohmann::json()) == "win";
        run.frames = result.value("frames", 0);
        return;
    }
    const nlohmann::json level = result.is_object() ? result.value("level", nlohmann::json()) : nlohmann::json();
    // Missing values become null and fail these checks, which the get<int>() calls below rely on.
    if (!level.is_object() || !level.value("ink", nlohmann::json()).is_number_integer() ||
        !level.value("stars", nlohmann::json()).is_number_integer()) {
        run.error = "the game's result line tells no level: " + last;
        return;
    }
    run.won = level.value("outcome", nlohmann::json()) == "win";
    run.ink = level["ink"].get<int>();
    run.stars = level["stars"].get<int>();
    run.frames = result.value("frames", 0);
}

// A run of `solution`, told as coming from `file`, with nothing played yet.
SolutionRun Started(const Solution& solution, const std::filesystem::path& file) {
    SolutionRun run;
    run.solution = file;
    run.level = solution.level;
    run.challenge = solution.challenge;
    run.neededStars = solution.stars;
    return run;
}

}  // namespace

SolutionRun PlaySolution(const std::filesystem::path& game, const std::filesystem::path& solution) {
    std::string error;
    // When loading fails the run keeps level 0, which makes Line() print the file name.
    auto read = Solution::Load(solution, error);
    if (!read) {
        SolutionRun run;
        run.solution = solution;
        run.error = error;
        return run;
    }
    SolutionRun run = Started(*read, solution);
    TempDir dir;
    if (dir.path().empty()) {
        run.error = "no temporary data directory can be made";
        return run;
    }
    // An absolute path names the same file whatever working directory the game uses.
    PlayFile(game, std::filesystem::absolute(solution), dir, run);
    return run;
}

SolutionRun PlaySolution(const std::filesystem::path& game, const Solution& solution, const std::filesystem::path& file) {
    // `file` only labels the run; the game reads the copy written below.
    SolutionRun run = Started(solution, file);
    TempDir dir;
    if (dir.path().empty()) {
        run.error = "no temporary data directory can be made";
        return run;
    }
    const std::filesystem::path played = dir.path() / "solution.json";
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the game opens it.
    std::ofstream(played) << solution.Dump();
    PlayFile(game, played, dir, run);
    return run;
}

}  // namespace tamblin::verify
