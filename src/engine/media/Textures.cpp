/*
 * A key is tried first as a live texture and then as a resource path, whose image is decoded and
 * cached with shared ownership. Live textures are not cached here, so asking for one does not
 * prolong its life beyond the caller's use. LoadFile bypasses the cache and decodes anew on each
 * call.
 */
#include "engine/media/Textures.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Resource images, by path; a null entry remembers a path that failed so it is reported once.
std::map<std::string, std::shared_ptr<Texture2D>>& ResourceTextures() {
    static std::map<std::string, std::shared_ptr<Texture2D>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Texture2D> Textures::Get(const std::string& key) {
    if (key.empty()) return nullptr;
    if (auto live = Texture2D::FindLive(key)) return live;
    // Without this, a dead key would be searched for as a path, logged and cached as a failure.
    if (key.starts_with(kLiveKeyPrefix)) return nullptr;  // a texture that is gone, not a resource
    return LoadFromResources(key);
}

std::shared_ptr<Texture2D> Textures::LoadFromResources(const std::string& path) {
    auto& cache = ResourceTextures();
    // A hit may be null: the path failed earlier and is not tried again.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Texture2D> texture;
    if (auto file = Resources::Find(path)) {
        texture = LoadFile(file->string());
        if (!texture) Log::Warning("Image resource '{0}' cannot be decoded", path);
    } else {
        Log::Warning("Image resource '{0}' not found", path);
    }
    cache[path] = texture;
    return texture;
}

std::shared_ptr<Texture2D> Textures::LoadFile(const std::string& path) {
    std::error_code ec;
    // The error_code form returns false instead of throwing, and directories are refused too.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return nullptr;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return ImageCodec::Decode(bytes.str());
}

}  // namespace engine
