#pragma once
// File operations on full paths that never fail loudly: each catches its errors, logs one line
// and reports false. Every file is replaced atomically, so a crash leaves the old or the new one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tamblin {

class FileUtil {
public:
    static void DeleteFile(const std::filesystem::path& path);
    // Renames over the destination in one step; across file systems copies (replacing the
    // destination atomically) and then removes the source. Only when both fail is the source
    // deleted instead, so that a half-finished file is not left behind; the destination is then
    // as it was. True when the file arrived.
    static bool MoveFile(const std::filesystem::path& sourcePath, const std::filesystem::path& destPath);
    // Creates the parent directory when missing.
    static bool SaveBin(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    // `bytes` is emptied first; a missing file gives false without a message.
    static bool LoadBin(const std::filesystem::path& path, std::vector<uint8_t>& bytes);
    // UTF-8 text; a leading byte-order mark is dropped on reading.
    static bool SaveString(const std::filesystem::path& path, const std::string& data);
    static bool LoadString(const std::filesystem::path& path, std::string& data);
};

}  // namespace tamblin
