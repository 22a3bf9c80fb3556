/*
 * Makes a surface and the software renderer that draws into it, and hands both to one object that
 * frees them together.
 */
#include "engine/platform/Backend_headless.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("Off-screen surface {0}x{1} failed: {2}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("Software renderer failed: {0}", SDL_GetError());
        // No backend owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(surface, renderer));
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void HeadlessBackend::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
