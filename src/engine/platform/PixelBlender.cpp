/*
 * Blends colours, textures and masks into a block of 32-bit words that the caller owns. Target
 * must come first, since the rest works on its pointer and size, and it also resets the clip.
 * Fill, Texture and Mask cut their area to the clip and then mix through the same small helpers;
 * Clear ignores the clip. Because SetClip keeps the clip within the target, the drawing loops need
 * no bounds check of their own.
 */
#include "engine/platform/PixelBlender.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// x / 255 rounded to the nearest, for x up to 255 × 255.
inline uint32_t Div255(uint32_t x) {
    // Avoids a division: 255 × 128 = 32640 becomes 32768, and adding its 128 and shifting gives
    // 128.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// A colour ready to be blended over many pixels: its channels multiplied by its alpha, two to a word
// (red and blue, alpha and green) with the rounding of the division by 255 added.
struct Source {
    // Each product sits in 16 bits. Once Over has added its share, the most a half can hold is 255
    // × 255 + 128 = 65153, so nothing carries into its neighbour.
    Source(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
        : rb(((r * a) << 16 | (b * a)) + 0x00800080u), ag(((255 * a) << 16 | (g * a)) + 0x00800080u), keep(255 - a) {}
    uint32_t rb;
    uint32_t ag;
    uint32_t keep;
};

// out = src + dst × (255 - alpha) / 255 for every channel, two channels a multiplication; the same
// rounding as dividing each channel on its own.
inline uint32_t Over(uint32_t d, const Source& s) {
    uint32_t rb = (d & 0x00FF00FFu) * s.keep + s.rb;
    // Alpha and green are shifted down to get room for the product, and their result is left in
    // the upper bytes, where they belong. Worked through for one channel: 200 at alpha 128 over
    // 100 is 100 × 127 + 200 × 128 + 128 = 38428, which comes out as 150.
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * s.keep + s.ag;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return ag | rb;
}

// One pixel of colour (r, g, b) at alpha a.
inline void Blend(uint32_t& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Both shortcuts give what Over would give and merely save its work.
    if (a == 255) {
        d = Opaque(r, g, b);
    } else if (a != 0) {
        d = Over(d, Source(r, g, b, a));
    }
}

}  // namespace

void PixelBlender::Target(uint32_t* pixels, int width, int height, int pitch) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    // Has to come last, as it reads the size just stored.
    ClearClip();
}

void PixelBlender::SetClip(const PixelRect& clip) {
    // On a target 100 wide, x -10 with width 30 becomes x 0 with width 20. A clip wholly outside
    // ends up with width or height 0 and hides everything.
    int x0 = std::max(0, clip.x);
    int y0 = std::max(0, clip.y);
    int x1 = std::min(width_, clip.x + std::max(0, clip.w));
    int y1 = std::min(height_, clip.y + std::max(0, clip.h));
    clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void PixelBlender::ClearClip() { clip_ = {0, 0, width_, height_}; }

void PixelBlender::Clear(Rgba8 color) {
    uint32_t word = Opaque(color.r, color.g, color.b);
    // Goes by the width, not the pitch, so padding words at the end of a row are left alone.
    for (int y = 0; y < height_; ++y) std::fill(Row(y), Row(y) + width_, word);
}

bool PixelBlender::Covers(const std::vector<Span>& spans) const {
    // Expects exactly one run for each row, from the top down. A row covered by two runs gives
    // false, which costs ClearMemory a needless clear but no wrong pixels.
    if (spans.size() != static_cast<size_t>(height_)) return false;
    for (size_t y = 0; y < spans.size(); ++y) {
        const Span& s = spans[y];
        if (s.y != static_cast<int>(y) || s.x0 > 0 || s.x1 < width_) return false;
    }
    return true;
}

// x0 and x1 are meaningful only when this returns true; x1 is the first pixel after the run.
bool PixelBlender::Clipped(const Span& s, int& x0, int& x1) const {
    if (s.y < clip_.y || s.y >= clip_.y + clip_.h) return false;
    x0 = std::max(s.x0, clip_.x);
    x1 = std::min(s.x1, clip_.x + clip_.w);
    return x1 > x0;
}

// Pixels are blended once per run, so overlapping runs in a translucent colour would show darker
// or denser where they meet.
void PixelBlender::Fill(const std::vector<Span>& spans, Rgba8 color) {
    if (color.a == 0) return;
    const uint32_t opaque = Opaque(color.r, color.g, color.b);
    const Source source(color.r, color.g, color.b, color.a);
    for (const Span& s : spans) {
        int x0 = 0;
        int x1 = 0;
        if (!Clipped(s, x0, x1)) continue;
        uint32_t* row = Row(s.y);
        if (color.a == 255) {
            std::fill(row + x0, row + x1, opaque);
            continue;
        }
        for (int x = x0; x < x1; ++x) row[x] = Over(row[x], source);
    }
}

void PixelBlender::Texture(const std::vector<Span>& spans, const TexelView& texture, const TexelMap& map, Rgba8 color) {
    if (color.a == 0 || !texture.rgba || texture.width <= 0 || texture.height <= 0) return;
    // White at full alpha changes nothing, so the four multiplications a pixel can be left out.
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const float maxU = static_cast<float>(texture.width - 1);
    const float maxV = static_cast<float>(texture.height - 1);
    for (const Span& s : spans) {
        int x0 = 0;
        int x1 = 0;
        if (!Clipped(s, x0, x1)) continue;
        uint32_t* row = Row(s.y);
        float px = static_cast<float>(x0) + 0.5f;
        float py = static_cast<float>(s.y) + 0.5f;
        // The map is evaluated in full at the start of a run and then stepped by ux and vx, so
        // rounding errors do not carry over to the next run.
        float u = map.ux * px + map.uy * py + map.u0;
        float v = map.vx * px + map.vy * py + map.v0;
        for (int x = x0; x < x1; ++x, u += map.ux, v += map.vx) {
            // Clamped to the texture before the conversion, which then rounds down; NaN goes to 0.
            int tx = static_cast<int>(std::min(maxU, std::max(0.0f, u)));
            int ty = static_cast<int>(std::min(maxV, std::max(0.0f, v)));
            const uint8_t* t = texture.rgba + (static_cast<size_t>(ty) * static_cast<size_t>(texture.width) + static_cast<size_t>(tx)) * 4;
            if (plain) {
                Blend(row[x], t[0], t[1], t[2], t[3]);
            } else {
                Blend(row[x], Div255(t[0] * color.r), Div255(t[1] * color.g), Div255(t[2] * color.b), Div255(t[3] * color.a));
            }
        }
    }
}

void PixelBlender::Mask(const uint32_t* mask, int width, int height, int pitch, int x, int y, Rgba8 color) {
    if (color.a == 0 || !mask) return;
    int x0 = std::max(x, clip_.x);
    int x1 = std::min(x + width, clip_.x + clip_.w);
    int y0 = std::max(y, clip_.y);
    int y1 = std::min(y + height, clip_.y + clip_.h);
    for (int row = y0; row < y1; ++row) {
        // Moved back by x so that one column index serves both sides: with x 10, column 10 reads
        // the first word of the mask row.
        const uint32_t* from = mask + static_cast<ptrdiff_t>(row - y) * pitch - x;
        uint32_t* to = Row(row);
        for (int col = x0; col < x1; ++col) {
            uint32_t alpha = from[col] >> 24;
            // Mask and colour alpha multiply: 128 and 128 give 64.
            if (alpha != 0) Blend(to[col], color.r, color.g, color.b, Div255(alpha * color.a));
        }
    }
}

}  // namespace engine
