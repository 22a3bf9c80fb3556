#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>

#include "engine/log/Log.h"

namespace engine {

namespace {
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool CopyAll(int from, int to) {
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        if (!WriteAll(to, std::string_view(buffer.data(), static_cast<size_t>(n)))) return false;
    }
}

void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Fills a fresh temporary file beside `path` through `fill`, flushes it and renames it over `path`.
bool Replace(const std::filesystem::path& path, const std::function<bool(int)>& fill, std::error_code& ec) {
    ec.clear();
    std::filesystem::path dir = path.parent_path();
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return false;
    }
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    std::string tmpl = (dir / name).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    bool ok = fill(fd) && ::fsync(fd) == 0;
    if (!ok) ec = LastError();
    if (::close(fd) != 0 && ok) {
        ec = LastError();
        ok = false;
    }
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        ec = LastError();
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (Write(path, bytes, ec)) return true;
    Log::Error("Cannot write '{0}': {1}", path.string(), ec.message());
    return false;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::error_code& ec) {
    return Replace(path, [bytes](int fd) { return WriteAll(fd, bytes); }, ec);
}

bool AtomicFile::Copy(const std::filesystem::path& source, const std::filesystem::path& path, std::error_code& ec) {
    int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        ec = LastError();
        return false;
    }
    bool ok = Replace(path, [from](int to) { return CopyAll(from, to); }, ec);
    ::close(from);
    return ok;
}

}  // namespace engine
