/*
 * Finds asset files below a root folder and reads them as text. The root is worked out again on
 * each lookup, so SetRoot affects the next one; a root set that way wins over the environment
 * variable, which wins over the built-in folder.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>

#include "engine/files/FileContent.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
std::filesystem::path g_root;

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto rel = candidate.lexically_normal().lexically_relative(root.lexically_normal());
    // Compares normalized paths by their text: from root /a/assets, "../x" becomes /a/x, whose
    // relative path starts with ".." and is refused.
    return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

std::filesystem::path Resources::Root() {
    if (!g_root.empty()) return g_root;
    if (const char* env = std::getenv("TAMBLIN_ASSETS"); env && *env) return env;
    return TAMBLIN_ASSET_DIR;
}

void Resources::SetRoot(const std::filesystem::path& root) { g_root = root; }

std::optional<std::filesystem::path> Resources::Find(const std::string& path) {
    std::filesystem::path root = Root();
    std::filesystem::path base = root / path;
    // Asset names come from data files too: never let one reach outside the assets folder.
    if (!IsInside(root, base)) return std::nullopt;
    static const char* const kExtensions[] = {"", ".json", ".txt", ".png", ".wav", ".jpg"};
    // The first regular file wins, so an exact name beats "Home.json", and a folder called "Home"
    // is passed over.
    for (const char* ext : kExtensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Find(path);
    if (!file) {
        Log::Warning("Resource '{0}' not found", path);
        return std::nullopt;
    }
    std::error_code ec;
    auto text = FileContent::Read(*file, ec);
    if (!text) Log::Warning("Resource '{0}' cannot be read: {1}", path, ec.message());
    return text;
}

}  // namespace engine
