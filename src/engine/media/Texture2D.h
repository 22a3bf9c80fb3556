#pragma once
// An image in memory (8-bit RGBA), addressed from the bottom-left corner like the screen. Draw it
// by giving key() as a DrawCommand's texture; Apply() after changing pixels re-uploads it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Keys of textures made in memory start with this; resource paths never do.
inline constexpr std::string_view kLiveKeyPrefix = "texture:";

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

class Texture2D {
public:
    // A transparent black texture; sizes below 1 become 1.
    static std::shared_ptr<Texture2D> Create(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The name under which draw commands and the texture store find this texture.
    const std::string& key() const { return key_; }
    // Counts Apply() calls and reloads, so backends know when to upload again.
    uint64_t version() const { return version_; }

    Pixel GetPixel(int x, int y) const;  // transparent black outside the texture
    void SetPixel(int x, int y, Pixel p);
    void Fill(Pixel p);
    void Apply() { ++version_; }

    // Decodes PNG or JPEG bytes into this texture, which takes the image's size. False, and the
    // texture unchanged, when the bytes are no image.
    bool LoadImage(std::string_view bytes);
    // Copies the screen rectangle (pixels from the bottom-left corner) to (destX, destY) of this
    // texture. False when no display is open.
    bool ReadPixels(const ScreenRect& source, int destX, int destY);

    // Empty on failure (logged).
    std::string EncodeToPNG() const;
    std::string EncodeToJPG(int quality = 75) const;

    // Rows from the top, 4 bytes a pixel (R, G, B, A): the layout image files and SDL use.
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    // Replaces size and pixels at once; `rgba` must hold width × height × 4 bytes, rows from the top.
    void Assign(int width, int height, std::vector<uint8_t> rgba);

    // A live texture made by Create, by its key; null once it is gone.
    static std::shared_ptr<Texture2D> FindLive(const std::string& key);

private:
    Texture2D(int width, int height);
    size_t Offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    std::string key_;
    uint64_t version_ = 1;
};

}  // namespace engine
