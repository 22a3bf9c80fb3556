/*
 * Opens the file in append mode, confirms through the open descriptor that it is a regular file,
 * then writes until the bytes run out or an error stops it. Bytes written before a failure stay in
 * the file.
 */
#include "engine/files/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/files/FileContent.h"

namespace engine {

bool AppendFile::Append(const std::filesystem::path& path, std::string_view bytes, std::error_code& ec) {
    ec.clear();
    // O_NONBLOCK: opening a FIFO with no reader fails at once instead of waiting for one.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        ec = {errno, std::generic_category()};
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ec = FileContent::Error::NotRegular;
        ::close(fd);
        return false;
    }
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for it; with `ec` left empty
            // the function would report success.
            ec = {n < 0 ? errno : EIO, std::generic_category()};
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
    return !ec;
}

}  // namespace engine
