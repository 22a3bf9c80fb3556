#pragma once
// Small operations on what is drawn: fading an image or a sprite without changing its colour.

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace tamblin {

class VantorUtil {
public:
    VantorUtil() = delete;

    // Sets the colour's alpha and keeps red, green and blue; nothing for a missing one.
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
};

}  // namespace tamblin
