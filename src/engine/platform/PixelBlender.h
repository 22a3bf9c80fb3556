#pragma once
// Blends into 32-bit pixel memory (0xAARRGGBB words, rows from the top): pixel runs in one colour,
// runs that show a texture, and text masks, each kept inside a clip rectangle. The off-screen
// surface and a window without a graphics card are painted this way, straight into their memory;
// the software renderer would do each of these through general-purpose blits.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/SpanFill.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

// A rectangle of pixels, y from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// 8-bit RGBA texels, rows from the top: what Texture2D holds.
struct TexelView {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
};

// Where a pixel's centre (x + 0.5, y + 0.5) falls in a texture, in texels from its top-left corner.
struct TexelMap {
    float ux = 0, uy = 0, u0 = 0;  // u = ux * x + uy * y + u0
    float vx = 0, vy = 0, v0 = 0;  // v = vx * x + vy * y + v0
};

class PixelBlender {
public:
    // Paints `pixels` (`pitch` words a row) from now on; the clip becomes the whole target.
    void Target(uint32_t* pixels, int width, int height, int pitch);
    // Nothing outside `clip` (itself cut to the target) is touched; an empty one hides everything.
    void SetClip(const PixelRect& clip);
    void ClearClip();

    // Every pixel of the target, opaque.
    void Clear(Rgba8 color);
    // Whether `spans` cover every pixel of the target.
    bool Covers(const std::vector<Span>& spans) const;
    void Fill(const std::vector<Span>& spans, Rgba8 color);
    // The nearest texel at each pixel's centre (clamped to the texture's edge), tinted by `color`.
    void Texture(const std::vector<Span>& spans, const TexelView& texture, const TexelMap& map, Rgba8 color);
    // A white-on-transparent mask (32-bit ARGB words, `pitch` words a row) whose top-left pixel is
    // at (x, y), drawn in `color`: the alpha of each mask pixel scales the colour's.
    void Mask(const uint32_t* mask, int width, int height, int pitch, int x, int y, Rgba8 color);

private:
    uint32_t* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
    // The part of span `s` inside the clip; false when none is.
    bool Clipped(const Span& s, int& x0, int& x1) const;

    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    PixelRect clip_;
};

}  // namespace engine
