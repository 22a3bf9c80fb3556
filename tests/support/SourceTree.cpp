/*
 * Joins paths onto the source root compiled in as TAMBLIN_SOURCE_DIR and reads files whole, byte
 * for byte, through the stream's buffer.
 */
#include "support/SourceTree.h"

#include <fstream>
#include <sstream>

namespace tamblin::testing {

std::filesystem::path SourcePath(const std::string& relative) { return std::filesystem::path(TAMBLIN_SOURCE_DIR) / relative; }

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tamblin::testing
