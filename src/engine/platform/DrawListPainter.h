#pragma once
// Draws a frame's DrawList on an SDL renderer: sorted by sorting layer, then order, then the
// order added; triangles batched, textures and text lines uploaded once and kept while used.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace engine {

class Texture2D;

class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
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
    void AddTriangles(const DrawCommand& c);
    void Flush();
    void DrawImage(const DrawCommand& c);
    void DrawTexturedTriangles(const DrawCommand& c);
    bool DrawImageAsRectangle(const DrawCommand& c, SDL_Texture* texture, SDL_Color color);
    void DrawText(const DrawCommand& c);
    SDL_Texture* TextureFor(const std::string& key);
    CachedTexture* TextLine(const std::string& line, float fontSize, bool bold);
    void Evict();

    SDL_Renderer* renderer_;  // not owned
    int height_ = 0;
    uint64_t frame_ = 0;
    std::optional<ScreenRect> clip_;
    std::vector<SDL_Vertex> batch_;
    std::vector<const DrawCommand*> order_;  // this frame's commands, sorted
    std::map<std::string, CachedTexture> textures_;
    std::map<std::string, CachedTexture> textLines_;
};

}  // namespace engine
