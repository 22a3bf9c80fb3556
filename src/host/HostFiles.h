#pragma once
// File chores of the desktop host: reading a whole text file, directories that exist once asked
// for, and keeping deletions inside the data directory.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace tamblin::host {

class HostFiles {
public:
    // The file's bytes, or nothing, with the reason in `ec`, when it is missing or cannot be read
    // (no regular file, or one too large for a document).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& ec);
    // The directory, created with its parents when missing.
    static std::string Directory(const std::filesystem::path& dir);
    // True when `path` names something strictly inside `dir` once both are resolved.
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& dir);
};

}  // namespace tamblin::host
