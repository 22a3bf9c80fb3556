#pragma once
// Where the game keeps what lasts between runs: the persistent data directory.

#include <filesystem>

namespace engine {

class DataPaths {
public:
    // The data directory: the one set here, else $TAMBLIN_DATA_DIR, else $XDG_DATA_HOME/tamblin,
    // else ~/.local/share/tamblin. Created on first use.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& dir);
};

}  // namespace engine
