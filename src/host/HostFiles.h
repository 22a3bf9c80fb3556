#pragma once
// File chores of the desktop host: reading a whole text file, directories that exist once asked
// for, and keeping deletions inside the data directory.

#include <filesystem>
#include <optional>
#include <string>

namespace tamblin::host {

class HostFiles {
public:
    // The file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // The directory, created with its parents when missing.
    static std::string Directory(const std::filesystem::path& dir);
    // True when `path` names something strictly inside `dir` once both are resolved.
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& dir);
};

}  // namespace tamblin::host
