/*
 * Takes the draw commands of a frame, sorts them and paints them one by one, with a memory route
 * through the blender and a renderer route through SDL calls. Paint drives it: it sets the frame
 * number and height, one of the two clearing methods sets the width, and the drawing methods then
 * rely on those values, so they must not run before that. Commands have y running up from the
 * bottom, and it is turned to y down with height_ on the way to pixels. Textures and rendered text
 * lines are stamped with the frame that used them, which is what Evict goes by at the end.
 */
#include "engine/platform/DrawListPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/media/Textures.h"
#include "engine/platform/SpanFill.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMetrics.h"

namespace engine {

namespace {
// Textures and text lines not drawn for this many frames are released.
constexpr uint64_t kKeepFrames = 120;

// Clamping comes first so that 1.2 gives 255 instead of wrapping in the cast; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Two absent clips are the same, an absent and a present one are not. The floats are compared
// exactly: a tiny difference merely costs another SetClip.
bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) { SetTarget(target); }

// Textures belong to their renderer, so the painter has to be destroyed while the renderer still
// exists. A text entry holds either a texture or a surface, and the other pointer is null.
DrawListPainter::~DrawListPainter() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, entry] : textLines_) {
        SDL_DestroyTexture(entry->line.texture);
        SDL_FreeSurface(entry->line.surface);
    }
}

// A surface that does not qualify is dropped, and Paint then takes the renderer route. The pixel
// pointer is not read here but in ClearMemory, anew for each frame.
void DrawListPainter::SetTarget(SDL_Surface* target) {
    // 32-bit words with red, green and blue where ARGB has them; the alpha byte may be unused.
    bool usable = target && !SDL_MUSTLOCK(target) &&
                  (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888);
    target_ = usable ? target : nullptr;
}

void DrawListPainter::Paint(std::initializer_list<const DrawList*> lists, Color background, int height) {
    ++frame_;
    height_ = height;
    // No clip is also the state that both clearing methods leave behind, so the first comparison
    // with a command's clip starts out true to the real one.
    clip_.reset();
    order_.clear();
    for (const DrawList* list : lists) {
        for (const DrawCommand& c : list->commands()) {
            // Invisible commands are left out before places are given: of three commands with a
            // transparent second, the others get places 0 and 1. The pointers lead into the
            // callers' lists, which must not change until Paint is done.
            if (c.color.a > 0.0f) order_.push_back({&c, order_.size()});
        }
    }
    // The place in the lists breaks ties, as a stable sort would, without its buffer.
    std::sort(order_.begin(), order_.end(), [](const Sorted& x, const Sorted& y) {
        const DrawCommand& a = *x.command;
        const DrawCommand& b = *y.command;
        // The layer outweighs the order: layer 0 with order 5 is drawn before layer 1 with order
        // 0.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.order != b.order ? a.order < b.order : x.place < y.place;
    });
    // Clearing has to follow the sort, because ClearMemory looks at the first command to be drawn.
    if (target_) {
        ClearMemory(background);
    } else {
        ClearRenderer(background);
    }
    for (const Sorted& sorted : order_) {
        const DrawCommand& c = *sorted.command;
        // Neighbours in the sorted list often share a clip, so it is changed just when it differs.
        if (!SameClip(c.clip, clip_)) SetClip(c.clip);
        switch (c.kind) {
            case DrawCommand::Kind::Triangles:
                if (c.texture.empty()) {
                    FillTriangles(c);
                } else {
                    DrawTexturedTriangles(c);
                }
                break;
            case DrawCommand::Kind::Image:
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c);
                break;
        }
    }
    // The clip is state of the renderer and would otherwise still cut whatever is drawn with it
    // after this frame.
    if (!target_) SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
}

void DrawListPainter::ClearMemory(Color background) {
    width_ = target_->w;
    // Rows past the end of a shorter surface do not exist, so the y flip works with the smaller
    // height from here on.
    height_ = std::min(height_, target_->h);
    // The pitch of a surface is in bytes, the blender's in 32-bit words. This must come before
    // CoversScreen, which measures the spans against the size set here.
    blender_.Target(static_cast<uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4);
    // A screen that the first shape covers whole needs no clearing.
    if (order_.empty() || !CoversScreen(*order_.front().command)) {
        SDL_Color bg = ToSdl(background);
        blender_.Clear({bg.r, bg.g, bg.b, 255});
    }
}

void DrawListPainter::ClearRenderer(Color background) {
    // If the size cannot be read, the width becomes 0 rather than staying at the last frame's
    // value.
    if (SDL_GetRendererOutputSize(renderer_, &width_, nullptr) != 0) width_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // SDL fills rectangles without blending by default; FillTriangles needs this for translucent
    // colours.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool DrawListPainter::CoversScreen(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Triangles || !c.texture.empty() || c.clip || ToSdl(c.color).a != 255) return false;
    return Spans(c.vertices) && blender_.Covers(spans_);
}

void DrawListPainter::SetClip(const std::optional<ScreenRect>& clip) {
    // Remembered in the command's own form, since that is what Paint compares the next command
    // with.
    clip_ = clip;
    if (!clip) {
        if (target_) {
            blender_.ClearClip();
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        return;
    }
    int left = static_cast<int>(std::lround(clip->x));
    // The top edge is y + height in y-up terms: on a screen 600 high, a clip at y 100 with height
    // 50 starts at row 450.
    int top = static_cast<int>(std::lround(static_cast<float>(height_) - (clip->y + clip->height)));
    int w = std::max(0, static_cast<int>(std::lround(clip->width)));
    int h = std::max(0, static_cast<int>(std::lround(clip->height)));
    if (target_) {
        // The blender takes an empty rectangle as hiding everything, so the detour needed for SDL
        // below does not apply here.
        blender_.SetClip({left, top, w, h});
        return;
    }
    SDL_Rect r{left, top, w, h};
    // An empty clip rectangle would mean "no clipping" to SDL; a one-pixel rectangle off screen hides all.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The result overwrites spans_, so it must be used before the next call. With a height of 600, a
// vertex at y 100 goes to 500.
bool DrawListPainter::Spans(const std::vector<Vec2>& vertices) {
    flipped_.clear();
    for (const Vec2& v : vertices) flipped_.push_back({v.x, static_cast<float>(height_) - v.y});
    spanFill_.Triangles(flipped_, width_, height_, spans_);
    return !spans_.empty();
}

void DrawListPainter::FillTriangles(const DrawCommand& c) {
    if (!Spans(c.vertices)) return;
    SDL_Color color = ToSdl(c.color);
    if (target_) {
        blender_.Fill(spans_, {color.r, color.g, color.b, color.a});
        return;
    }
    rects_.clear();
    // A run ends before x1: from 3 to 7 it is 4 pixels wide and one high.
    for (const Span& s : spans_) rects_.push_back({s.x0, s.y, s.x1 - s.x0, 1});
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
}

// Works triangle by triangle, because each has its own map from pixels to texels. `uvs` must be at
// least as long as `vertices`; it is indexed in step without a check, which DrawTexturedTriangles
// makes sure of beforehand.
void DrawListPainter::FillTexturedInMemory(const std::vector<Vec2>& vertices, const std::vector<Vec2>& uvs,
                                           const std::string& key, Color color) {
    // The shared pointer is held to the end of the method, keeping the texture alive while the
    // view below points at its texels.
    std::shared_ptr<Texture2D> source = Textures::Get(key);
    if (!source) return;
    const TexelView texels{source->rgba().data(), source->width(), source->height()};
    const float tw = static_cast<float>(texels.width);
    const float th = static_cast<float>(texels.height);
    SDL_Color tint = ToSdl(color);
    // One or two vertices left over at the end make no triangle and are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        // Pixels with y down, texels from the top-left corner.
        Vec2 p[3];
        Vec2 t[3];
        for (size_t k = 0; k < 3; ++k) {
            p[k] = {vertices[i + k].x, static_cast<float>(height_) - vertices[i + k].y};
            // v is turned over because texel rows start at the top: in a texture 64 high, v 0.75
            // is 16 texels down.
            t[k] = {uvs[i + k].x * tw, (1.0f - uvs[i + k].y) * th};
        }
        Vec2 e1{p[1].x - p[0].x, p[1].y - p[0].y};
        Vec2 e2{p[2].x - p[0].x, p[2].y - p[0].y};
        // Twice the signed area of the triangle. It is the divisor in solve, so a triangle without
        // area has to be skipped.
        float det = e1.x * e2.y - e1.y * e2.x;
        if (!(std::fabs(det) > 1e-6f)) continue;  // no area (or not finite)
        // The affine map from the screen to the texture that takes the corners to their texels.
        auto solve = [&](float d1, float d2, float& ax, float& ay) {
            // Cramer's rule for the two slopes: a step along e1 must change the texel coordinate
            // by d1, a step along e2 by d2. With e1 = (100, 0), e2 = (100, 100) and both changes
            // 50, det is 10000, ax is 0.5 and ay is 0: half a texel for each pixel to the right.
            ax = (d1 * e2.y - d2 * e1.y) / det;
            ay = (d2 * e1.x - d1 * e2.x) / det;
        };
        TexelMap map;
        solve(t[1].x - t[0].x, t[2].x - t[0].x, map.ux, map.uy);
        solve(t[1].y - t[0].y, t[2].y - t[0].y, map.vx, map.vy);
        // With the slopes known, the offsets are chosen so that the first corner lands exactly on
        // its texel position.
        map.u0 = t[0].x - map.ux * p[0].x - map.uy * p[0].y;
        map.v0 = t[0].y - map.vx * p[0].x - map.vy * p[0].y;
        triangle_.assign({p[0], p[1], p[2]});
        spanFill_.Triangles(triangle_, width_, height_, spans_);
        blender_.Texture(spans_, texels, map, {tint.r, tint.g, tint.b, tint.a});
    }
}

// Returns the renderer's copy of a texture, made or refreshed on demand; the cache keeps
// ownership. Null means the source is missing or SDL could not create the copy, and in the second
// case the entry stays without a texture, so the next call tries again.
SDL_Texture* DrawListPainter::TextureFor(const std::string& key) {
    std::shared_ptr<Texture2D> source = Textures::Get(key);
    if (!source) return nullptr;
    CachedTexture& entry = textures_[key];
    entry.lastUsed = frame_;
    // The copy is current if the key still leads to the same object and its version has not moved.
    // An expired source locks to null and so never matches.
    if (entry.texture && entry.source.lock() == source && entry.version == source->version()) return entry.texture;
    // A texture cannot be resized, so a new size needs a new one; with the same size the pixels
    // are just uploaded again.
    if (entry.texture && (entry.width != source->width() || entry.height != source->height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        // RGBA32 means the bytes red, green, blue, alpha in memory on any byte order, which is how
        // the source's texels are laid out.
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source->width(),
                                          source->height());
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(entry.texture, nullptr, source->rgba().data(), source->width() * 4);
    // Held weakly, so that the cache does not keep a source alive that nobody else uses.
    entry.source = source;
    entry.version = source->version();
    entry.width = source->width();
    entry.height = source->height();
    return entry.texture;
}

void DrawListPainter::DrawImage(const DrawCommand& c) {
    if (target_) {
        const Vec2 uv[4] = {c.uvMin, {c.uvMax.x, c.uvMin.y}, c.uvMax, {c.uvMin.x, c.uvMax.y}};
        // The quad is cut along the diagonal from corner 0 to corner 2, the corners that carry
        // uvMin and uvMax.
        quadVertices_.assign({c.quad[0], c.quad[1], c.quad[2], c.quad[0], c.quad[2], c.quad[3]});
        quadUvs_.assign({uv[0], uv[1], uv[2], uv[0], uv[2], uv[3]});
        FillTexturedInMemory(quadVertices_, quadUvs_, c.texture, c.color);
        return;
    }
    SDL_Texture* texture = TextureFor(c.texture);
    if (!texture) return;
    SDL_Color color = ToSdl(c.color);
    // True also covers images with nothing to show. Skewed quads fall through to the two triangles
    // below.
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
    // Vertices and texture coordinates are read with one index, so a command whose counts differ
    // is not drawn.
    if (c.uvs.size() != c.vertices.size()) return;
    if (target_) {
        FillTexturedInMemory(c.vertices, c.uvs, c.texture, c.color);
        return;
    }
    SDL_Texture* texture = TextureFor(c.texture);
    if (!texture) return;
    SDL_Color color = ToSdl(c.color);
    std::vector<SDL_Vertex> vertices;
    // Without indices SDL takes vertices in threes, so the count is cut to a multiple of three: 8
    // become 6.
    size_t whole = c.vertices.size() - c.vertices.size() % 3;
    vertices.reserve(whole);
    for (size_t i = 0; i < whole; ++i) {
        const Vec2& v = c.vertices[i];
        vertices.push_back({{v.x, static_cast<float>(height_) - v.y}, color, {c.uvs[i].x, 1.0f - c.uvs[i].y}});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// True means the command is dealt with, even if nothing was drawn; false asks the caller to draw
// triangles instead.
bool DrawListPainter::DrawImageAsRectangle(const DrawCommand& c, SDL_Texture* texture, SDL_Color color) {
    // A quad that is a (turned, maybe mirrored) rectangle is copied, not rasterised as triangles:
    // exact texel placement, and the software renderer's textured triangles drop the last texel column.
    Vec2 across{c.quad[1].x - c.quad[0].x, c.quad[1].y - c.quad[0].y};
    Vec2 up{c.quad[3].x - c.quad[0].x, c.quad[3].y - c.quad[0].y};
    float w = std::hypot(across.x, across.y);
    float h = std::hypot(up.x, up.y);
    if (w <= 0.0f || h <= 0.0f) return true;  // nothing to see
    // The cosine is 0 at a right angle. Together with the check that the corner opposite corner 0
    // lies within half a pixel of where the two edges put it, this tells a rectangle from a skewed
    // or uneven quad.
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
    // In a texture 64 wide, u from 0.25 to 0.75 gives x 16 and width 32. The top row comes from
    // v1, since the larger v is higher up.
    SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                    static_cast<int>(std::lround((1.0f - v1) * static_cast<float>(th))),
                    static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                    static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    if (source.w <= 0 || source.h <= 0) return true;
    Vec2 centre{(c.quad[0].x + c.quad[2].x) * 0.5f, (c.quad[0].y + c.quad[2].y) * 0.5f};
    // The rectangle before turning, with the same centre as the quad; SDL turns it about its
    // middle when no other point is given.
    SDL_FRect dst{centre.x - w * 0.5f, static_cast<float>(height_) - centre.y - h * 0.5f, w, h};
    // Turned counter-clockwise on a y-up screen is clockwise degrees on SDL's y-down one.
    double angle = -std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    // The cross product is negative when `up` lies clockwise of `across`. The angle already
    // follows `across`, so the mirroring is left to show as a vertical flip.
    bool mirrored = across.x * up.y - across.y * up.x < 0.0f;
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Flips are toggled, not set, so a mirrored quad with reversed v ends up with no vertical
    // flip.
    if (c.uvMax.x < c.uvMin.x) flip ^= SDL_FLIP_HORIZONTAL;
    if (c.uvMax.y < c.uvMin.y) flip ^= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint is stored in the texture, and TextureFor hands the same one to later commands, so
    // it is put back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Finds or renders one line and returns it, still owned by the cache. On failure nothing is
// stored, so the next call tries again.
DrawListPainter::CachedTexture* DrawListPainter::TextLine(const std::string& line, float fontSize, bool bold) {
    const int size = Fonts::PixelSize(fontSize);
    auto it = textLines_.find(TextKey{size, bold, line});
    if (it == textLines_.end()) {
        TTF_Font* font = Fonts::Get(fontSize, bold);
        if (!font) return nullptr;
        // Rendered in white, so one entry serves text of any colour; DrawText adds the tint.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        auto entry = std::make_unique<TextEntry>();
        entry->text = line;
        entry->line.width = surface->w;
        entry->line.height = surface->h;
        // Mask reads alpha from the top byte of each word, so the surface is kept just in that
        // format. Otherwise it becomes a texture and is freed.
        if (target_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) {
            entry->line.surface = surface;
        } else {
            entry->line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (!entry->line.texture) return nullptr;
            SDL_SetTextureBlendMode(entry->line.texture, SDL_BLENDMODE_BLEND);
        }
        // The key's view must point at the entry's own copy of the text, not at the caller's
        // `line`, which may be gone by the next lookup. The entry lives on the heap, so the view
        // stays valid when the pointer moves into the map; the text must not change while it is
        // there.
        TextKey key{size, bold, entry->text};
        it = textLines_.emplace(key, std::move(entry)).first;
    }
    it->second->line.lastUsed = frame_;
    return &it->second->line;
}

void DrawListPainter::DrawText(const DrawCommand& c) {
    if (c.text.empty()) return;
    const auto& lines = TextMetrics::Layout(c.text, c.fontSize, c.bold, c.rect.width);
    float lineHeight = TextMetrics::LineHeight(c.fontSize, c.bold);
    float total = lineHeight * static_cast<float>(lines.size());
    // The alignment counts along rows of three: 5 is column 2, row 1, so right and middle.
    int column = static_cast<int>(c.align) % 3;  // left, centre, right
    int row = static_cast<int>(c.align) / 3;     // upper, middle, lower
    // The top of the text block, still with y up. For a rectangle at y 100 with height 60 and 40
    // of text, upper gives 160, middle 150 and lower 140.
    float top = row == 0 ? c.rect.y + c.rect.height : row == 1 ? c.rect.y + (c.rect.height + total) * 0.5f : c.rect.y + total;
    SDL_Color color = ToSdl(c.color);
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line is not drawn but keeps its height, because y below is counted from the
        // line's index.
        if (lines[i].text.empty()) continue;
        CachedTexture* t = TextLine(lines[i].text, c.fontSize, c.bold);
        if (!t) continue;
        float w = static_cast<float>(t->width);
        float x = column == 0 ? c.rect.x : column == 1 ? c.rect.x + (c.rect.width - w) * 0.5f : c.rect.x + c.rect.width - w;
        float y = static_cast<float>(height_) - top + lineHeight * static_cast<float>(i);
        // Whole pixels keep glyphs sharp.
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t->width, t->height};
        if (t->surface) {
            blender_.Mask(static_cast<const uint32_t*>(t->surface->pixels), t->width, t->height, t->surface->pitch / 4, dst.x,
                          dst.y, {color.r, color.g, color.b, color.a});
            continue;
        }
        if (!t->texture) continue;
        // Set anew before each copy, as commands in other colours may share the line; that is why
        // nothing is put back afterwards.
        SDL_SetTextureColorMod(t->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(t->texture, color.a);
        SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
    }
}

// Looks through the caches on every 30th frame, so an entry can outlive the limit a little: last
// used in frame 100, it is kept at 210 and released at 240.
void DrawListPainter::Evict() {
    if (frame_ % 30 != 0) return;
    std::erase_if(textures_, [&](auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        // The cache entry has no destructor that would free its SDL objects, so they are released
        // before the entry is erased.
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
    std::erase_if(textLines_, [&](auto& item) {
        if (frame_ - item.second->line.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second->line.texture);
        SDL_FreeSurface(item.second->line.surface);
        return true;
    });
}

}  // namespace engine
