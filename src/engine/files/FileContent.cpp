#include "engine/files/FileContent.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace engine {

std::optional<std::string> FileContent::Read(const std::filesystem::path& path, std::error_code& ec) {
    ec.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ec = {errno, std::generic_category()};
        return std::nullopt;
    }
    std::string content;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ec = {errno, std::generic_category()};
        if (n <= 0) break;
        content.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    if (ec) return std::nullopt;
    return content;
}

}  // namespace engine
