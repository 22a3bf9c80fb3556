/*
 * Wraps file system calls so that their failures come back as an error code, a log line or false.
 */
#include "host/HostFiles.h"

#include "engine/files/FileContent.h"
#include "engine/log/Log.h"

namespace tamblin::host {

std::optional<std::string> HostFiles::Read(const std::filesystem::path& file, std::error_code& ec) {
    return engine::FileContent::Read(file, ec);
}

std::string HostFiles::Directory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) engine::Log::Error("Create directory '{0}' failed!", dir.string());
    return dir.string();
}

bool HostFiles::IsInside(const std::filesystem::path& path, const std::filesystem::path& dir) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto d = std::filesystem::weakly_canonical(dir, ec);
    if (ec) return false;
    // Works on whole path components: for the directory /data, /data/a.mp4 gives "a.mp4" and
    // passes, while /data itself gives "." and /data2 gives "../data2", which both fail.
    auto rel = p.lexically_relative(d);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

}  // namespace tamblin::host
