#pragma once
// Reads a whole file into memory, reporting the reason for a failure instead of logging it.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

class FileContent {
public:
    // The file's bytes; nothing, with `ec` set, when it cannot be read (a missing file included).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& ec);
};

}  // namespace engine
