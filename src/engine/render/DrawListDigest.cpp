/*
 * Boils a frame's draw lists down to one 64-bit number by feeding the fields of every command into
 * a running hash. The hash depends on order, so the same commands in another sequence count as a
 * different frame. Nothing is kept between calls.
 */
#include "engine/render/DrawListDigest.h"

#include <bit>
#include <span>
#include <string>

#include "engine/media/Textures.h"

namespace engine {

namespace {

class Digest {
public:
    void Add(uint64_t v) {
        // One round of a multiply-and-rotate hash per word: fast, and any change of a word shows.
        state_ = std::rotl((state_ ^ v) * 0x9E3779B97F4A7C15ull, 29) + 0x632BE59BD9B4E019ull;
    }
    // Hashes the bit pattern, not the value: 0.0f and -0.0f differ here, so at worst a frame that
    // looks the same counts as changed.
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void Add(Vec2 v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v.x)) << 32 | std::bit_cast<uint32_t>(v.y)); }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(std::span<const Vec2> points) {
        Add(static_cast<uint64_t>(points.size()));
        for (Vec2 p : points) Add(p);
    }
    void Add(const std::string& s) {
        // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(static_cast<uint64_t>(s.size()));
        for (unsigned char ch : s) Add(static_cast<uint64_t>(ch));
    }
    uint64_t value() const { return state_; }

private:
    uint64_t state_ = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t DrawListDigest(std::initializer_list<const DrawList*> lists, Color background, int width, int height) {
    Digest d;
    d.Add(background);
    // Width fills the upper half and height the lower, so 800 by 600 differs from 600 by 800.
    d.Add(static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32 | static_cast<uint32_t>(height));
    for (const DrawList* list : lists) {
        d.Add(static_cast<uint64_t>(list->commands().size()));
        for (const DrawCommand& c : list->commands()) {
            d.Add(static_cast<uint64_t>(c.kind) << 40 ^ static_cast<uint64_t>(static_cast<uint32_t>(c.sortingLayer)) << 20 ^
                  static_cast<uint64_t>(static_cast<uint32_t>(c.order)));
            d.Add(c.color);
            d.Add(static_cast<uint64_t>(c.clip.has_value()));
            if (c.clip) {
                d.Add(Vec2{c.clip->x, c.clip->y});
                d.Add(Vec2{c.clip->width, c.clip->height});
            }
            d.Add(c.vertices);
            d.Add(c.uvs);
            d.Add(c.texture);
            if (!c.texture.empty()) {
                // The path alone would not show that a texture's content changed under the same
                // name; the version does. A texture that is not found counts as version 0.
                auto texture = Textures::Get(c.texture);
                d.Add(texture ? texture->version() : 0);
            }
            d.Add(std::span<const Vec2>(c.quad));
            d.Add(c.uvMin);
            d.Add(c.uvMax);
            d.Add(c.text);
            d.Add(Vec2{c.rect.x, c.rect.y});
            d.Add(Vec2{c.rect.width, c.rect.height});
            d.Add(c.fontSize);
            d.Add(static_cast<uint64_t>(c.align) << 1 | static_cast<uint64_t>(c.bold));
        }
    }
    return d.value();
}

}  // namespace engine
