#pragma once
// The backend without window or audio device: SDL's software renderer drawing into an
// off-screen surface of a fixed size, so that screenshots and recordings still work.
// Internal to the engine: only src/engine includes it (tests may).

#include <memory>

#include "engine/platform/Backend.h"

struct SDL_Surface;

namespace engine {

class HeadlessBackend final : public Backend {
public:
    // Null (logged) when the surface or its renderer cannot be made.
    static std::unique_ptr<HeadlessBackend> Create(int width, int height);
    ~HeadlessBackend() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Surface* surface() const override { return surface_; }
    void PumpEvents(Input&) override {}  // input comes from scripts and tests
    bool quitRequested() const override { return false; }
    void Present() override;
    bool headless() const override { return true; }

private:
    HeadlessBackend(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}

    SDL_Surface* surface_;    // owned
    SDL_Renderer* renderer_;  // owned
};

}  // namespace engine
