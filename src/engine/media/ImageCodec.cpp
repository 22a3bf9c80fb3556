/*
 * Encoding lays an SDL surface over the texture's pixels and lets SDL_image write through a custom
 * stream that appends to a string. Decoding runs the other way: the bytes become a surface, are
 * converted to RGBA and copied into tightly packed rows, and then replace the texture's contents
 * in one step. Both paths set up the codecs on first use.
 */
#include "engine/media/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/media/Texture2D.h"

namespace engine {

namespace {

void EnsureInit() {
    // The static initialiser runs once, even with several threads calling. A missing codec is only
    // a warning, so the other format can still work.
    static const bool once = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) Log::Warning("Image codecs missing: {0}", IMG_GetError());
        return true;
    }();
    (void)once;
}

// An SDL stream that appends everything written to a string.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL counts items, not bytes, and takes a smaller number than asked for as a failed write.
    return count;
}
Sint64 AppendSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// The offset is ignored and the end reported, because output can only be appended.
Sint64 AppendSeek(SDL_RWops* rw, Sint64, int) { return AppendSize(rw); }
int AppendClose(SDL_RWops* rw) {
    // Frees the stream alone; the string belongs to the caller.
    SDL_FreeRW(rw);
    return 0;
}

// The stream keeps a pointer to `out`, which must outlive it.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = AppendSize;
    rw->seek = AppendSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = AppendWrite;
    rw->close = AppendClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    return rw;
}

// A surface over the texture's pixels (no copy); valid while the texture is unchanged.
SDL_Surface* Wrap(const Texture2D& texture) {
    // SDL's signature wants a writable pointer, hence the cast. Rows have no padding, so a texture
    // 10 wide has a pitch of 40 bytes.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.rgba().data()), texture.width(),
                                              texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
}

// `save` must leave the stream open (both callers pass 0 for that), because it is closed here,
// once, whether saving worked or not.
template <class Save>
std::string Encode(const Texture2D& texture, const char* format, Save save) {
    EnsureInit();
    std::string out;
    SDL_Surface* surface = Wrap(texture);
    SDL_RWops* rw = surface ? StringWriter(out) : nullptr;
    bool ok = rw && save(surface, rw) == 0;
    if (rw) SDL_RWclose(rw);
    if (surface) SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error("Encoding a {0} image failed: {1}", format, SDL_GetError());
        return {};
    }
    return out;
}

}  // namespace

std::string ImageCodec::EncodePNG(const Texture2D& texture) {
    return Encode(texture, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

std::string ImageCodec::EncodeJPG(const Texture2D& texture, int quality) {
    // 0 becomes 1 and 150 becomes 100.
    int q = std::clamp(quality, 1, 100);
    return Encode(texture, "JPEG", [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, q); });
}

bool ImageCodec::DecodeInto(std::string_view bytes, Texture2D& texture) {
    EnsureInit();
    // SDL takes the size as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 gives the stream to SDL_image, which closes it on failure too.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return false;
    // Brings any source format to bytes in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because the surface's pitch may be larger than width × 4.
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    // The first change to the texture; every failure has returned before this.
    texture.Assign(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture2D> ImageCodec::Decode(std::string_view bytes) {
    // The 2 × 2 size is a placeholder that a successful decode replaces.
    auto texture = Texture2D::Create(2, 2);
    return DecodeInto(bytes, *texture) ? texture : nullptr;
}

}  // namespace engine
