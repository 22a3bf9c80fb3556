#pragma once
// Where the game keeps what lasts between runs: the persistent data directory.

#include <filesystem>
#include <system_error>

namespace engine {

class DataPaths {
public:
    // The data directory: the one set here, else $TAMBLIN_DATA_DIR, else $XDG_DATA_HOME/tamblin,
    // else ~/.local/share/tamblin. Created on first use; a failure to create it is logged once.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& dir);
    // The data directory, created when missing; `ec` holds the reason when it cannot be made or
    // is not a directory. A program checks it before it starts.
    static std::filesystem::path Prepare(std::error_code& ec);
};

}  // namespace engine
