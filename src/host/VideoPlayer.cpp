/*
 * Searches the PATH for a known player and launches it through two forks, so that the caller waits
 * only for the short-lived process in the middle.
 */
#include "host/VideoPlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace tamblin::host {

namespace {
constexpr const char* kPlayers[] = {"xdg-open", "mpv", "ffplay", "vlc", "totem"};
}

std::optional<std::filesystem::path> VideoPlayer::Find() {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    // The order of players outranks the order of directories: mpv in the last directory is chosen
    // before vlc in the first.
    for (const char* player : kPlayers) {
        std::string_view dirs(path);
        while (!dirs.empty()) {
            const size_t colon = dirs.find(':');
            const std::string_view dir = dirs.substr(0, colon);
            dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
            // An empty entry, as between the colons of "/usr/bin::/bin", is skipped instead of
            // being read as the current directory.
            if (dir.empty()) continue;
            const std::filesystem::path candidate = std::filesystem::path(dir) / player;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return std::nullopt;
}

bool VideoPlayer::Play(const std::filesystem::path& file) {
    const auto player = Find();
    if (!player) {
        engine::Log::Warning("No video player to show '{0}' (looked for xdg-open, mpv, ffplay, vlc, totem)", file.string());
        return false;
    }
    const std::string program = player->string();
    const std::string argument = file.string();
    // Started from a child that leaves at once, so the player belongs to no one and leaves no zombie.
    const pid_t child = fork();
    if (child < 0) {
        engine::Log::Error("The video player '{0}' cannot be started", program);
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
            execv(program.c_str(), argv);
        }
        // _exit leaves out the exit handlers and stream flushing that belong to the parent
        // process.
        _exit(0);
    }
    int status = 0;
    // Reaps the middle process, which exits at once, so this does not last as long as the video.
    waitpid(child, &status, 0);
    engine::Log::Info("Playing video '{0}' with {1}", argument, program);
    return true;
}

}  // namespace tamblin::host
