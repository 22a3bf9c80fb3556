#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Temporary files are named "." + the file's name + "." + six random characters.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    std::string prefix = ".";
    prefix += path.filename().string();
    prefix += '.';
    return prefix;
}

// Removes the temporary files that writers killed before their rename left beside `path`. A live
// writer holds a lock on its temporary file until it has renamed it, so those are left alone.
void SweepAbandoned(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& entry = it->path();
        std::string name = entry.filename().string();
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.c_str());
        ::close(fd);
    }
}

// Fills a fresh temporary file beside `path` through `fill`, flushes it and renames it over `path`.
bool Replace(const std::filesystem::path& path, const std::function<bool(int)>& fill, std::error_code& ec) {
    ec.clear();
    std::filesystem::path dir = path.parent_path();
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return false;
    }
    std::string tmpl = (dir / (TemporaryPrefix(path) + "XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    // Held until after the rename, so that a sweep never takes this file for an abandoned one.
    bool ok = ::flock(fd, LOCK_EX) == 0 && fill(fd) && ::fsync(fd) == 0 && ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        ec = LastError();
        ::unlink(tmpl.c_str());
    }
    ::close(fd);  // its data is already on disk: fsync has reported any write error
    if (!ok) return false;
    SyncDirectory(dir);
    SweepAbandoned(path);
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
