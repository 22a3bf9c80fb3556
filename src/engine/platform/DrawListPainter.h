#pragma once
// Draws a frame's DrawList on an SDL renderer: sorted by sorting layer, then order, then the
// order added; triangles filled as pixel runs, textures and text lines uploaded once and kept while used.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/SpanFill.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class Texture2D;

class DrawListPainter {
public:
    // With `target` (the renderer's own surface, 32-bit ARGB), filled shapes are blended into its
    // memory directly, which is several times faster than the software renderer's rectangles.
    explicit DrawListPainter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Clears to `background` and draws the commands of `lists` as one list, in the order given
    // where the sorting is equal; the screen is `height` pixels high.
    void Paint(std::initializer_list<const DrawList*> lists, Color background, int height);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // owned
        std::weak_ptr<Texture2D> source;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    void SetClip(const std::optional<ScreenRect>& clip);
    void FillTriangles(const DrawCommand& c);
    void BlendSpans(Color color);
    void DrawImage(const DrawCommand& c);
    void DrawTexturedTriangles(const DrawCommand& c);
    bool DrawImageAsRectangle(const DrawCommand& c, SDL_Texture* texture, SDL_Color color);
    void DrawText(const DrawCommand& c);
    SDL_Texture* TextureFor(const std::string& key);
    CachedTexture* TextLine(const std::string& line, float fontSize, bool bold);
    void Evict();

    SDL_Renderer* renderer_;  // not owned
    SDL_Surface* target_;     // not owned; null when shapes go through the renderer
    int height_ = 0;
    uint64_t frame_ = 0;
    std::optional<ScreenRect> clip_;
    int width_ = 0;
    // Scratch space of FillTriangles, kept between commands.
    std::vector<Vec2> flipped_;
    SpanFill spanFill_;
    std::vector<Span> spans_;
    std::vector<SDL_Rect> rects_;
    std::vector<const DrawCommand*> order_;  // this frame's commands, sorted
    std::map<std::string, CachedTexture> textures_;
    std::map<std::string, CachedTexture> textLines_;
};

}  // namespace engine
