#pragma once
// Adds to the end of a log-like file (one record a line), creating it when missing. Only a
// regular file is written: a directory, a FIFO or a device is refused at once, without blocking.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

class AppendFile {
public:
    // Appends `bytes` in one write; false, with the reason in `ec`, when nothing could be added.
    static bool Append(const std::filesystem::path& path, std::string_view bytes, std::error_code& ec);
};

}  // namespace engine
