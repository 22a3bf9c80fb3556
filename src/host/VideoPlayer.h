#pragma once
// Shows a video file with the desktop's own video player, when one is installed: the first of
// xdg-open, mpv, ffplay, vlc and totem found on the PATH, started on its own with the file as its
// one argument (no shell is involved).

#include <filesystem>
#include <optional>

namespace tamblin::host {

class VideoPlayer {
public:
    VideoPlayer() = delete;

    // The player that would be started, or nothing.
    static std::optional<std::filesystem::path> Find();
    // Starts the player on `file`; false (logged) when there is none or it cannot be started.
    static bool Play(const std::filesystem::path& file);
};

}  // namespace tamblin::host
