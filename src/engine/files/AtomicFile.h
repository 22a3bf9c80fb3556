#pragma once
// Replaces a file all at once: a crash leaves either the old content or the new, never a mix.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
    // `path`. Creates missing parent directories. False, with the old file untouched, on failure.
    // A successful write also removes the temporary files of writers that died before renaming.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // The same without logging: the reason for a failure is left in `ec` for the caller to report.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::error_code& ec);
    // Replaces `path` with a copy of `source` the same way, streaming it (for files too large to hold).
    static bool Copy(const std::filesystem::path& source, const std::filesystem::path& path, std::error_code& ec);
};

}  // namespace engine
