/*
 * Pixels live in one byte array, and a registry maps each texture's unique key to a weak pointer,
 * so a texture can be found by name without being kept alive. Create adds the entry and the
 * destructor removes it. Single-pixel changes leave the version alone until Apply is called, while
 * Assign raises it itself.
 */
#include "engine/media/Texture2D.h"

#include <algorithm>
#include <map>

#include "engine/media/ImageCodec.h"
#include "engine/platform/ScreenCapture.h"

namespace engine {

namespace {
std::map<std::string, std::weak_ptr<Texture2D>>& LiveTextures() {
    // Never destroyed: textures held by other static caches die after it at exit.
    static auto* live = new std::map<std::string, std::weak_ptr<Texture2D>>();
    return *live;
}
uint64_t g_nextId = 1;
}  // namespace

// Members are set in declaration order, so the sizes are already raised to 1 when the buffer is
// measured: (0, 5) gives 1 × 5 pixels and 20 bytes.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      key_(std::string(kLiveKeyPrefix) + std::to_string(g_nextId++)) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height));
    LiveTextures()[texture->key_] = texture;
    return texture;
}

Texture2D::~Texture2D() { LiveTextures().erase(key_); }

std::shared_ptr<Texture2D> Texture2D::FindLive(const std::string& key) {
    auto it = LiveTextures().find(key);
    // lock() gives null if the last owner has just let go but the entry is still there.
    return it == LiveTextures().end() ? nullptr : it->second.lock();
}

// In a 4 × 3 texture, (1, 0) lies in stored row 2: (2 × 4 + 1) × 4 = 36. Callers check the range
// first, as a negative value would wrap to a huge offset.
size_t Texture2D::Offset(int x, int y) const {
    // Stored rows run from the top; callers address from the bottom.
    return (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

Pixel Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &rgba_[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* d = &rgba_[Offset(x, y)];
    d[0] = p.r;
    d[1] = p.g;
    d[2] = p.b;
    d[3] = p.a;
}

void Texture2D::Fill(Pixel p) {
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = p.r;
        rgba_[i + 1] = p.g;
        rgba_[i + 2] = p.b;
        rgba_[i + 3] = p.a;
    }
}

// The key stays the same, so the texture is still found under it after a reload.
void Texture2D::Assign(int width, int height, std::vector<uint8_t> rgba) {
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
    ++version_;
}

bool Texture2D::LoadImage(std::string_view bytes) { return ImageCodec::DecodeInto(bytes, *this); }

bool Texture2D::ReadPixels(const ScreenRect& source, int destX, int destY) {
    auto shot = ScreenCapture::Read(source);
    if (!shot) return false;
    for (int y = 0; y < shot->height(); ++y) {
        // SetPixel drops whatever falls outside: with destX = 3 in a texture 4 wide, only the
        // shot's first column lands. Call Apply afterwards.
        for (int x = 0; x < shot->width(); ++x) SetPixel(destX + x, destY + y, shot->GetPixel(x, y));
    }
    return true;
}

std::string Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(*this); }
std::string Texture2D::EncodeToJPG(int quality) const { return ImageCodec::EncodeJPG(*this, quality); }

}  // namespace engine
