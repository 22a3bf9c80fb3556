/*
 * Paints worlds and prepared lists through a backend's renderer and reads the pixels back. An
 * attached world calls in at its Paint phase, where its frame is compared with the one shown
 * (window), painted at once, or noted as pending until someone reads it. Painting marks a frame as
 * due, and Present shows it once and clears the mark. Weak tokens on both sides let a world and a
 * display go in either order.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"
#include "engine/media/Texture2D.h"
#include "engine/media/VideoFrame.h"
#include "engine/platform/Backend_headless.h"
#include "engine/platform/Backend_sdl2.h"
#include "engine/platform/DrawListPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListDigest.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {
Display* g_current = nullptr;
// The probe's hold on the video subsystem, kept for the window that follows it.
bool g_probeHeld = false;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set.
    return value && *value;
}
}  // namespace

bool Display::CanOpenWindow() {
    // One hold is enough: a second call takes no further reference, because Open gives back just
    // one.
    if (g_probeHeld) return true;
    // Without a display server to name there is nothing to try (and asking the Wayland client
    // library anyway prints a complaint about the environment).
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) return false;
    // Only the server named is tried, so an X server that does not answer is not followed by the
    // same complaint about Wayland.
    if (!Set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!SdlBackend::DriverShowsWindows()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Staying connected: a display server that sees its last client leave may reset itself, and
    // the window's own connection, a moment later, would then find no server and fall back to an
    // invisible driver.
    g_probeHeld = true;
    return true;
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    // Zero or negative sizes become 1.
    int width = std::max(1, options.width);
    int height = std::max(1, options.height);
    std::unique_ptr<Backend> backend;
    if (options.headless) {
        backend = HeadlessBackend::Create(width, height);
        // There is no window to measure, so the requested size is the screen size;
        // SdlBackend::Create sets its own.
        Screen::SetSize(width, height);
    } else {
        backend = SdlBackend::Create(options.title, width, height);
        // Released after Create, not before, so SDL's count for video goes 1, 2, 1 and never
        // touches 0 on the way to a window. If Create failed, this lets the last hold go.
        if (g_probeHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own connection now
        g_probeHeld = false;
    }
    if (!backend) return nullptr;
    // Tried only once a backend exists. The result is kept as ownsAudio_, so the destructor closes
    // the device only if this call opened it.
    bool audio = options.audio && !options.headless && AudioDevice::Open();
    bool onDemand = options.headless && !options.paintEveryFrame;
    return std::unique_ptr<Display>(new Display(std::move(backend), audio, options.directFill, onDemand));
}

Display* Display::Current() { return g_current; }

// The painter is built from backend_, which works because backend_ is declared, and so
// initialised, before it.
Display::Display(std::unique_ptr<Backend> backend, bool ownsAudio, bool directFill, bool paintOnDemand)
    : backend_(std::move(backend)),
      painter_(std::make_unique<DrawListPainter>(backend_->renderer(), directFill ? backend_->surface() : nullptr)),
      ownsAudio_(ownsAudio),
      directFill_(directFill),
      paintOnDemand_(paintOnDemand),
      self_(std::make_shared<Display*>(this)) {
    g_current = this;
}

Display::~Display() {
    *self_ = nullptr;
    // A display opened later may have taken this place, and then it stays.
    if (g_current == this) g_current = nullptr;
    for (const auto& attached : attached_) {
        if (auto world = attached.lock()) (*world)->SetRenderOnDemand(false);
    }
    // The painter was given the backend's renderer, so it goes before the backend.
    painter_.reset();
    backend_.reset();
    if (ownsAudio_) AudioDevice::Close();
}

void Display::Attach(World& world) {
    std::weak_ptr<Display*> self = self_;
    auto token = std::make_shared<World*>(&world);  // held by the hook, so it expires with the world
    attached_.push_back(token);
    world.SetRenderOnDemand(paintOnDemand_);
    world.AddFrameHook(FramePhase::Paint, [self, token] {
        // The lock fails once the display is gone; the inner pointer is null while its destructor
        // is still running.
        if (auto display = self.lock(); display && *display) (*display)->OnPaintPhase(token);
    });
}

void Display::OnPaintPhase(const std::shared_ptr<World*>& token) {
    World& world = **token;
    if (!backend_->headless()) {
        PaintIfChanged(world);
    } else if (!paintOnDemand_) {
        Render(world);
    } else {
        // Only the newest frame is remembered: a later one, from this or another attached world,
        // replaces it.
        unpainted_ = token;
        unpaintedFrame_ = world.clock().frameCount();
    }
}

void Display::PaintIfChanged(World& world) {
    // A window keeps showing its last frame: one that would show the same is neither painted nor shown.
    Color background = DrawWorld(world);
    // Background and screen size are part of the digest, so a new camera colour or a resize counts
    // as a change even when the commands are equal.
    uint64_t digest = DrawListDigest({&worldList_, &FrameDrawList(world)}, background, Screen::width(), Screen::height());
    // The repaint request is asked first so that it is used up even when the digest differs;
    // otherwise the next, unchanged frame would be painted again for it.
    if (!backend_->TakeRepaintRequest() && shownDigest_ && *shownDigest_ == digest) return;
    Paint(world, background);
    shownDigest_ = digest;
}

Color Display::DrawWorld(World& world) {
    // Must run before the frame's draw list is read, because a skipped Render phase has not added
    // its commands yet.
    world.RenderSkippedFrame();
    worldList_.Clear();
    WorldRenderer::Draw(world, worldList_);
    Camera* camera = Camera::main();
    // Without a main camera, the colour a new Camera starts with is used.
    return camera ? camera->backgroundColor : Camera().backgroundColor;
}

void Display::Paint(World& world, Color background) {
    // Set before each paint, since a resized window can bring a new surface. Null sends the shapes
    // through the renderer.
    painter_->SetTarget(directFill_ ? backend_->surface() : nullptr);
    painter_->Paint({&worldList_, &FrameDrawList(world)}, background, Screen::height());
    presentDue_ = true;
}

void Display::PaintPending() {
    auto token = unpainted_.lock();
    // Painted only while the world lives and is still on that frame. If frame 7 was noted and the
    // count is now 8, its lists may have changed, so the pixels painted last stay.
    if (token && (*token)->clock().frameCount() == unpaintedFrame_) Render(**token);
    unpainted_.reset();
}

void Display::PumpEvents(Input& input) { backend_->PumpEvents(input); }

void Display::Render(World& world) {
    // This paints the pending frame too, so a later read need not paint it a second time.
    if (auto token = unpainted_.lock(); token && *token == &world) unpainted_.reset();
    Paint(world, DrawWorld(world));
    // The picture no longer comes from PaintIfChanged; an empty digest makes its next call paint.
    shownDigest_.reset();
}

void Display::Draw(const DrawList& list, Color background) {
    painter_->SetTarget(directFill_ ? backend_->surface() : nullptr);
    painter_->Paint({&list}, background, Screen::height());
    presentDue_ = true;
    shownDigest_.reset();
}

void Display::Present() {
    // After a present the renderer's buffer is undefined, so it is not shown again without a new
    // paint.
    if (!presentDue_) return;
    presentDue_ = false;
    backend_->Present();
}

int Display::refreshRate() const { return backend_->refreshRate(); }

std::shared_ptr<Texture2D> Display::ReadPixels(const ScreenRect& rect) {
    // Clips to the screen, dropping fractions: x -10 with width 50 gives columns 0 to 39.
    int left = std::max(0, static_cast<int>(rect.x));
    int bottom = std::max(0, static_cast<int>(rect.y));
    int right = std::min(Screen::width(), static_cast<int>(rect.x + rect.width));
    int top = std::min(Screen::height(), static_cast<int>(rect.y + rect.height));
    if (right <= left || top <= bottom) return nullptr;
    PaintPending();
    int w = right - left;
    int h = top - bottom;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // SDL counts rows from the top: on a height of 600, bottom 100 and top 300 start at row 300
    // and take 200 rows.
    SDL_Rect area{left, Screen::height() - top, w, h};
    if (SDL_RenderReadPixels(backend_->renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error("Reading the screen failed: {0}", SDL_GetError());
        return nullptr;
    }
    // Every fourth byte is alpha, made opaque whatever blending left there.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    auto texture = Texture2D::Create(w, h);
    texture->Assign(w, h, std::move(pixels));
    return texture;
}

bool Display::SaveScreenshot(const std::filesystem::path& path) {
    auto shot = ReadPixels({0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // A failed read leaves the string empty, so it ends in the same error as a failed encoding or
    // write.
    std::string png = shot ? shot->EncodeToPNG() : std::string();
    if (png.empty() || !AtomicFile::Write(path, png)) {
        Log::Error("Screenshot '{0}' failed!", path.string());
        return false;
    }
    return true;
}

bool Display::CopyFrame(VideoFrame& frame, int step) {
    PaintPending();
    step = std::max(1, step);
    const int w = Screen::width();
    const int h = Screen::height();
    SDL_Surface* surface = backend_->surface();
    // The plain copy needs a surface of exactly the screen's size and four-byte pixels in one of
    // these two layouts; anything else is read through the renderer below.
    const bool bgra = surface && surface->w == w && surface->h == h &&
                      (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
    if (bgra) {
        // The memory the frame was painted into, copied plainly; the encoder's thread converts it.
        frame.width = (w + step - 1) / step;
        // Rounded up so the last partial step counts: height 5 with step 2 gives 3 rows, taken
        // from 0, 2 and 4.
        frame.height = (h + step - 1) / step;
        frame.stride = frame.width * 4;
        frame.layout = PixelLayout::BGRA;
        frame.pixels.resize(static_cast<size_t>(frame.stride) * static_cast<size_t>(frame.height));
        // Some surfaces have a valid pixel pointer only while locked, so the pointer is read after
        // this.
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const auto* rows = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < frame.height; ++y) {
            // Source rows are pitch bytes apart, which may include padding; the copy's rows are
            // packed tightly.
            const uint8_t* from = rows + static_cast<ptrdiff_t>(y) * step * surface->pitch;
            uint8_t* to = frame.pixels.data() + static_cast<ptrdiff_t>(y) * frame.stride;
            if (step == 1) {
                std::copy_n(from, frame.stride, to);
                continue;
            }
            uint32_t pixel = 0;
            for (int x = 0; x < frame.width; ++x) {
                std::memcpy(&pixel, from + static_cast<ptrdiff_t>(x) * step * 4, 4);
                std::memcpy(to + static_cast<ptrdiff_t>(x) * 4, &pixel, 4);
            }
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    // A presented frame can no longer be read from the renderer, so it must still be waiting for
    // Present.
    if (!presentDue_) return false;
    frame.width = w;
    frame.height = h;
    frame.stride = w * 4;
    frame.layout = PixelLayout::RGBA;
    frame.pixels.resize(static_cast<size_t>(frame.stride) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(backend_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.stride) != 0) {
        Log::Error("Reading the screen failed: {0}", SDL_GetError());
        return false;
    }
    return true;
}

bool Display::quitRequested() const { return backend_->quitRequested(); }
bool Display::headless() const { return backend_->headless(); }

}  // namespace engine
