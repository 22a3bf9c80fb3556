#pragma once
// Finds textures by key: a live Texture2D's key(), or an image resource path ("Image/Shop/ball_1")
// that is decoded once and then kept for the process.

#include <memory>
#include <string>

#include "engine/media/Texture2D.h"

namespace engine {

class Textures {
public:
    // Null when there is no such texture; a missing resource is logged once.
    static std::shared_ptr<Texture2D> Get(const std::string& key);
    // The image resource at `path`, or null.
    static std::shared_ptr<Texture2D> LoadFromResources(const std::string& path);
    // Decodes the PNG or JPEG file at `path` (outside the assets too); null when missing or no image.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& path);
};

}  // namespace engine
