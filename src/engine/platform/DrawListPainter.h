#pragma once
// Draws a frame's DrawList: sorted by sorting layer, then order, then the order added. Into a
// surface's memory when there is one (everything blended by PixelBlender, the renderer unused),
// else through an SDL renderer; triangles are filled as pixel runs either way. Textures and text
// lines are prepared once and kept while used.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/PixelBlender.h"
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
    // With `target` (32-bit ARGB or RGB memory the renderer also draws into), the whole frame is
    // painted into that memory, several times faster than through the software renderer.
    explicit DrawListPainter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Paints into `target` from now on (a window's surface is replaced when the window is resized).
    void SetTarget(SDL_Surface* target);
    // Clears to `background` and draws the commands of `lists` as one list, in the order given
    // where the sorting is equal; the screen is `height` pixels high.
    void Paint(std::initializer_list<const DrawList*> lists, Color background, int height);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // owned; the renderer's copy
        SDL_Surface* surface = nullptr;  // owned; a text line's pixels, when painting into memory
        std::weak_ptr<Texture2D> source;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    // A text line is found by its pixel size, weight and text, without building a key string.
    struct TextKey {
        int size;
        bool bold;
        std::string_view text;
        auto operator<=>(const TextKey&) const = default;
    };
    struct TextEntry {
        std::string text;  // what the key's view shows
        CachedTexture line;
    };

    // Readies the frame: memory or renderer, cleared to the background.
    void ClearMemory(Color background);
    void ClearRenderer(Color background);
    bool CoversScreen(const DrawCommand& c);
    void SetClip(const std::optional<ScreenRect>& clip);
    // The command's triangles as pixel runs in spans_; false when they cover nothing.
    bool Spans(const std::vector<Vec2>& vertices);
    void FillTriangles(const DrawCommand& c);
    void FillTexturedInMemory(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs, const std::string& key, Color color);
    void DrawImage(const DrawCommand& c);
    void DrawTexturedTriangles(const DrawCommand& c);
    bool DrawImageAsRectangle(const DrawCommand& c, SDL_Texture* texture, SDL_Color color);
    void DrawText(const DrawCommand& c);
    SDL_Texture* TextureFor(const std::string& key);
    CachedTexture* TextLine(const std::string& line, float fontSize, bool bold);
    void Evict();

    SDL_Renderer* renderer_;  // not owned
    SDL_Surface* target_;     // not owned; null when the frame goes through the renderer
    PixelBlender blender_;
    int height_ = 0;
    uint64_t frame_ = 0;
    std::optional<ScreenRect> clip_;
    int width_ = 0;
    // Scratch space, kept between commands.
    std::vector<Vec2> flipped_;
    std::vector<Vec2> triangle_;
    std::vector<Vec2> quadVertices_;
    std::vector<Vec2> quadUvs_;
    SpanFill spanFill_;
    std::vector<Span> spans_;
    std::vector<SDL_Rect> rects_;
    struct Sorted {
        const DrawCommand* command;
        size_t place;  // in the lists, in the order given
    };
    std::vector<Sorted> order_;  // this frame's commands, sorted
    std::map<std::string, CachedTexture> textures_;
    std::map<TextKey, std::unique_ptr<TextEntry>> textLines_;
};

}  // namespace engine
