#pragma once
// Runs the game binary with arguments and keeps its exit code and the last line it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tamblin::levelscene_test {

struct GameRun {
    int exitCode = -1;
    std::string lastLine;
    std::vector<std::string> lines;  // standard output, line by line
    std::string errors;  // standard error
    nlohmann::json result() const { return nlohmann::json::parse(lastLine, nullptr, false); }
};

inline std::string AssetPath(const std::string& rel) {
    return std::string(TAMBLIN_TEST_DATA) + "/../../assets/" + rel;
}

// `program` with `arguments`; standard error goes to a file so that both can be read.
inline GameRun RunProgram(const std::string& program, const std::string& arguments) {
    char errName[] = "/tmp/tamblin-levelscene-errXXXXXX";
    int errFd = mkstemp(errName);
    GameRun run;
    std::string command = program + " " + arguments + " 2>" + errName;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 8192> buffer{};
    std::string line;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        line += buffer.data();
        if (line.back() != '\n') continue;
        run.lines.push_back(line.substr(0, line.size() - 1));
        if (line.size() > 1) run.lastLine = run.lines.back();
        line.clear();
    }
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = fdopen(errFd, "r")) {
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), err)) run.errors += buffer.data();
        fclose(err);
    }
    std::remove(errName);
    return run;
}

inline GameRun RunGame(const std::string& arguments) { return RunProgram(TAMBLIN_BINARY, arguments); }

}  // namespace tamblin::levelscene_test
