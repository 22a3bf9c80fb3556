#pragma once
// PNG and JPEG encoding and decoding of textures (through SDL2_image).

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

class ImageCodec {
public:
    // The encoded bytes; empty on failure (logged).
    static std::string EncodePNG(const Texture2D& texture);
    static std::string EncodeJPG(const Texture2D& texture, int quality = 75);

    // A new texture from PNG or JPEG bytes; null when they are no image.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes);
    // Decodes into an existing texture (size and pixels replaced); false, unchanged, on failure.
    static bool DecodeInto(std::string_view bytes, Texture2D& texture);
};

}  // namespace engine
