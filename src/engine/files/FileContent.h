#pragma once
// Reads a whole file into memory, reporting the reason for a failure instead of logging it. Only
// regular files are read: a directory, a FIFO or a device is refused at once, without blocking,
// and so is a file larger than the caller's limit.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

class FileContent {
public:
    // Nothing read from outside the program (scenes, scripts, configuration, saved data) comes near it.
    static constexpr std::size_t kMaxSize = 16 * 1024 * 1024;

    // The file's bytes; nothing, with `ec` set, when it cannot be read (a missing file included),
    // is no regular file, or holds more than `maxSize` bytes.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& ec,
                                           std::size_t maxSize = kMaxSize);

    // The reasons Read gives besides the system's own.
    enum class Error { NotRegular = 1, TooLarge };
    static const std::error_category& Category();
};

std::error_code make_error_code(FileContent::Error e);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileContent::Error> : std::true_type {};
