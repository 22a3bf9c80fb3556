/*
 * Reads a regular file into a string in 64 KiB chunks, checking its type and size before the loop
 * and the size again during it. Its two own failure reasons travel as std::error_code through a
 * custom category, so callers handle them like errno values. In Read, `ec` doubles as the state:
 * once a check after the open sets it, the loop is skipped or ends, the descriptor is closed and
 * nothing is returned.
 */
#include "engine/files/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {

namespace {

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override {
        switch (static_cast<FileContent::Error>(value)) {
            case FileContent::Error::NotRegular: return "not a regular file";
            case FileContent::Error::TooLarge: return "too large";
        }
        return "unknown error";
    }
};

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

const std::error_category& FileContent::Category() {
    // A single static instance, because error categories compare by address: codes built on two
    // objects would not be equal.
    static const FileErrors category;
    return category;
}

std::error_code make_error_code(FileContent::Error e) { return {static_cast<int>(e), FileContent::Category()}; }

std::optional<std::string> FileContent::Read(const std::filesystem::path& path, std::error_code& ec, std::size_t maxSize) {
    ec.clear();
    // Looked at before opening: opening some devices does something. O_NONBLOCK keeps the open
    // of a FIFO put there meanwhile from waiting for a writer; the check after it refuses it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        ec = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ec = Error::NotRegular;
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        ec = LastError();
        return std::nullopt;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ec = Error::NotRegular;
    } else if (static_cast<std::size_t>(info.st_size) > maxSize) {
        ec = Error::TooLarge;
    }
    std::string content;
    std::array<char, 64 * 1024> buffer;
    while (!ec) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ec = LastError();
        if (n <= 0) break;
        content.append(buffer.data(), static_cast<size_t>(n));
        // Strictly greater, so exactly `maxSize` bytes are accepted; `content` can overshoot by at
        // most one buffer before it is refused.
        if (content.size() > maxSize) ec = Error::TooLarge;  // it grew while being read
    }
    ::close(fd);
    if (ec) return std::nullopt;
    return content;
}

}  // namespace engine
