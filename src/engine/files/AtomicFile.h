#pragma once
// Replaces a file all at once: a crash leaves either the old content or the new, never a mix.

#include <filesystem>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
    // `path`. Creates missing parent directories. False, with the old file untouched, on failure.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
