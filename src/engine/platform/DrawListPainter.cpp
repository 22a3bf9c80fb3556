#include "engine/platform/DrawListPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/media/Textures.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMetrics.h"

namespace engine {

namespace {
// Textures and text lines not drawn for this many frames are released.
constexpr uint64_t kKeepFrames = 120;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

DrawListPainter::~DrawListPainter() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : textLines_) SDL_DestroyTexture(t.texture);
}

void DrawListPainter::Paint(std::initializer_list<const DrawList*> lists, Color background, int height) {
    ++frame_;
    height_ = height;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    order_.clear();
    for (const DrawList* list : lists) {
        for (const DrawCommand& c : list->commands()) order_.push_back(&c);
    }
    std::stable_sort(order_.begin(), order_.end(), [](const DrawCommand* x, const DrawCommand* y) {
        return x->sortingLayer != y->sortingLayer ? x->sortingLayer < y->sortingLayer : x->order < y->order;
    });
    for (const DrawCommand* command : order_) {
        const DrawCommand& c = *command;
        if (c.color.a <= 0.0f) continue;
        if (!SameClip(c.clip, clip_)) {
            Flush();
            SetClip(c.clip);
        }
        switch (c.kind) {
            case DrawCommand::Kind::Triangles:
                if (c.texture.empty()) {
                    AddTriangles(c);
                } else {
                    Flush();
                    DrawTexturedTriangles(c);
                }
                break;
            case DrawCommand::Kind::Image:
                Flush();
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                Flush();
                DrawText(c);
                break;
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
}

void DrawListPainter::SetClip(const std::optional<ScreenRect>& clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int left = static_cast<int>(std::lround(clip->x));
    int top = static_cast<int>(std::lround(static_cast<float>(height_) - (clip->y + clip->height)));
    SDL_Rect r{left, top, std::max(0, static_cast<int>(std::lround(clip->width))),
               std::max(0, static_cast<int>(std::lround(clip->height)))};
    // An empty clip rectangle would mean "no clipping" to SDL; a one-pixel rectangle off screen hides all.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void DrawListPainter::AddTriangles(const DrawCommand& c) {
    SDL_Color color = ToSdl(c.color);
    size_t whole = c.vertices.size() - c.vertices.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        const Vec2& v = c.vertices[i];
        batch_.push_back({{v.x, static_cast<float>(height_) - v.y}, color, {0.0f, 0.0f}});
    }
}

void DrawListPainter::Flush() {
    if (batch_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

SDL_Texture* DrawListPainter::TextureFor(const std::string& key) {
    std::shared_ptr<Texture2D> source = Textures::Get(key);
    if (!source) return nullptr;
    CachedTexture& entry = textures_[key];
    entry.lastUsed = frame_;
    if (entry.texture && entry.source.lock() == source && entry.version == source->version()) return entry.texture;
    if (entry.texture && (entry.width != source->width() || entry.height != source->height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source->width(),
                                          source->height());
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(entry.texture, nullptr, source->rgba().data(), source->width() * 4);
    entry.source = source;
    entry.version = source->version();
    entry.width = source->width();
    entry.height = source->height();
    return entry.texture;
}

void DrawListPainter::DrawImage(const DrawCommand& c) {
    SDL_Texture* texture = TextureFor(c.texture);
    if (!texture) return;
    SDL_Color color = ToSdl(c.color);
    if (DrawImageAsRectangle(c, texture, color)) return;
    // Texture coordinates run up from the bottom here and down from the top in SDL.
    const Vec2 uv[4] = {{c.uvMin.x, 1.0f - c.uvMin.y},
                        {c.uvMax.x, 1.0f - c.uvMin.y},
                        {c.uvMax.x, 1.0f - c.uvMax.y},
                        {c.uvMin.x, 1.0f - c.uvMax.y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {{c.quad[i].x, static_cast<float>(height_) - c.quad[i].y}, color, {uv[i].x, uv[i].y}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void DrawListPainter::DrawTexturedTriangles(const DrawCommand& c) {
    SDL_Texture* texture = TextureFor(c.texture);
    if (!texture) return;
    SDL_Color color = ToSdl(c.color);
    size_t whole = std::min(c.vertices.size(), c.uvs.size());
    whole -= whole % 3;
    std::vector<SDL_Vertex> v;
    v.reserve(whole);
    for (size_t i = 0; i < whole; ++i) {
        const Vec2& p = c.vertices[i];
        v.push_back({{p.x, static_cast<float>(height_) - p.y}, color, {c.uvs[i].x, 1.0f - c.uvs[i].y}});
    }
    if (!v.empty()) SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

bool DrawListPainter::DrawImageAsRectangle(const DrawCommand& c, SDL_Texture* texture, SDL_Color color) {
    // A quad that is a (turned, maybe mirrored) rectangle is copied, not rasterised as triangles:
    // exact texel placement, and the software renderer's textured triangles drop the last texel column.
    Vec2 across{c.quad[1].x - c.quad[0].x, c.quad[1].y - c.quad[0].y};
    Vec2 up{c.quad[3].x - c.quad[0].x, c.quad[3].y - c.quad[0].y};
    float w = std::hypot(across.x, across.y);
    float h = std::hypot(up.x, up.y);
    if (w <= 0.0f || h <= 0.0f) return true;  // nothing to see
    float cosine = (across.x * up.x + across.y * up.y) / (w * h);
    Vec2 opposite{c.quad[0].x + across.x + up.x, c.quad[0].y + across.y + up.y};
    if (std::abs(cosine) > 1e-3f || std::abs(opposite.x - c.quad[2].x) > 0.5f || std::abs(opposite.y - c.quad[2].y) > 0.5f) {
        return false;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = std::min(c.uvMin.x, c.uvMax.x);
    float u1 = std::max(c.uvMin.x, c.uvMax.x);
    float v0 = std::min(c.uvMin.y, c.uvMax.y);
    float v1 = std::max(c.uvMin.y, c.uvMax.y);
    SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                    static_cast<int>(std::lround((1.0f - v1) * static_cast<float>(th))),
                    static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                    static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    if (source.w <= 0 || source.h <= 0) return true;
    Vec2 centre{(c.quad[0].x + c.quad[2].x) * 0.5f, (c.quad[0].y + c.quad[2].y) * 0.5f};
    SDL_FRect dst{centre.x - w * 0.5f, static_cast<float>(height_) - centre.y - h * 0.5f, w, h};
    // Turned counter-clockwise on a y-up screen is clockwise degrees on SDL's y-down one.
    double angle = -std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    bool mirrored = across.x * up.y - across.y * up.x < 0.0f;
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (c.uvMax.x < c.uvMin.x) flip ^= SDL_FLIP_HORIZONTAL;
    if (c.uvMax.y < c.uvMin.y) flip ^= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

DrawListPainter::CachedTexture* DrawListPainter::TextLine(const std::string& line, float fontSize, bool bold) {
    std::string key = std::to_string(Fonts::PixelSize(fontSize)) + (bold ? "b:" : "r:") + line;
    auto it = textLines_.find(key);
    if (it == textLines_.end()) {
        TTF_Font* font = Fonts::Get(fontSize, bold);
        if (!font) return nullptr;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        CachedTexture entry;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        it = textLines_.emplace(key, entry).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void DrawListPainter::DrawText(const DrawCommand& c) {
    if (c.text.empty()) return;
    auto lines = TextMetrics::Layout(c.text, c.fontSize, c.bold, c.rect.width);
    float lineHeight = TextMetrics::LineHeight(c.fontSize, c.bold);
    float total = lineHeight * static_cast<float>(lines.size());
    int column = static_cast<int>(c.align) % 3;  // left, centre, right
    int row = static_cast<int>(c.align) / 3;     // upper, middle, lower
    float top = row == 0 ? c.rect.y + c.rect.height : row == 1 ? c.rect.y + (c.rect.height + total) * 0.5f : c.rect.y + total;
    SDL_Color color = ToSdl(c.color);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        CachedTexture* t = TextLine(lines[i].text, c.fontSize, c.bold);
        if (!t) continue;
        float w = static_cast<float>(t->width);
        float x = column == 0 ? c.rect.x : column == 1 ? c.rect.x + (c.rect.width - w) * 0.5f : c.rect.x + c.rect.width - w;
        float y = static_cast<float>(height_) - top + lineHeight * static_cast<float>(i);
        // Whole pixels keep glyphs sharp.
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t->width, t->height};
        SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(t->texture, color.a);
        SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
    }
}

void DrawListPainter::Evict() {
    if (frame_ % 30 != 0) return;
    for (auto* cache : {&textures_, &textLines_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
