/*
 * Saves, loads, moves and deletes files, turning error codes into one log line and a plain result.
 * The binary and text methods share the two local helpers, which do the file access and the
 * logging, so the public methods only convert the content.
 */
#include "game/core/FileUtil.h"

#include <optional>
#include <string_view>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileContent.h"
#include "engine/log/Log.h"

namespace tamblin {

namespace fs = std::filesystem;

namespace {
bool Save(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (engine::AtomicFile::Write(path, bytes, ec)) return true;
    engine::Log::Error("Save file '{0}' failed!", path.string());
    return false;
}

// The file's content; nothing when it is missing (silently) or unreadable (logged).
std::optional<std::string> Load(const fs::path& path) {
    std::error_code ec;
    // An error from the existence check does not count as missing: the read is tried and its
    // failure logged.
    if (!fs::exists(path, ec) && !ec) return std::nullopt;
    auto content = engine::FileContent::Read(path, ec);
    if (!content) engine::Log::Error("Load file '{0}' failed!", path.string());
    return content;
}
}  // namespace

void FileUtil::DeleteFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) engine::Log::Warning("Delete file '{0}' failed: {1}", path.string(), ec.message());
}

bool FileUtil::MoveFile(const fs::path& sourcePath, const fs::path& destPath) {
    std::error_code ec;
    // A rename cannot cross file systems, so any failure here falls through to the copy.
    fs::rename(sourcePath, destPath, ec);
    if (!ec) return true;
    if (engine::AtomicFile::Copy(sourcePath, destPath, ec)) {
        // The destination already holds the content, so a source that cannot be removed still
        // counts as a successful move.
        fs::remove(sourcePath, ec);
        return true;
    }
    engine::Log::Warning("Move file '{0}' to '{1}' failed: {2}", sourcePath.string(), destPath.string(), ec.message());
    // Must come after the log line, because remove reuses ec and would overwrite the copy's error.
    fs::remove(sourcePath, ec);
    return false;
}

bool FileUtil::SaveBin(const fs::path& path, const std::vector<uint8_t>& bytes) {
    return Save(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileUtil::LoadBin(const fs::path& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    auto content = Load(path);
    if (!content) return false;
    bytes.assign(content->begin(), content->end());
    return true;
}

bool FileUtil::SaveString(const fs::path& path, const std::string& data) { return Save(path, data); }

bool FileUtil::LoadString(const fs::path& path, std::string& data) {
    data.clear();
    auto content = Load(path);
    if (!content) return false;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Drops three bytes at most: EF BB BF 41 loads as "A".
    data = content->starts_with(kByteOrderMark) ? content->substr(kByteOrderMark.size()) : std::move(*content);
    return true;
}

}  // namespace tamblin
