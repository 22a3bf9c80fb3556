/*
 * Opens fonts on demand and keeps them in a table keyed by whole pixel size and weight, so a
 * repeated request returns the same handle. SDL_ttf is started by the first Get that finds it not
 * running, and is shut down at exit after the fonts are closed. The table owns the handles:
 * CloseAll invalidates every pointer handed out before, and a changed generation tells holders so.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
std::map<std::pair<int, bool>, TTF_Font*>& Open() {
    static std::map<std::pair<int, bool>, TTF_Font*> fonts;
    return fonts;
}
// Shared by the start-up and file failures: once one is logged, the rest stay silent until
// CloseAll.
bool g_reported = false;
unsigned long g_generation = 0;

void CloseAtExit() {
    Fonts::CloseAll();
    TTF_Quit();
}
}  // namespace

int Fonts::PixelSize(float fontSize) {
    if (!(fontSize >= 1.0f)) return 1;  // also NaN
    // Capped before rounding, so a huge size cannot overflow the integer: 23.6 gives 24, 9000
    // gives 512.
    return static_cast<int>(std::lround(std::min(fontSize, static_cast<float>(kMaxPixelSize))));
}

TTF_Font* Fonts::Get(float fontSize, bool bold) {
    std::pair<int, bool> key{PixelSize(fontSize), bold};
    auto& fonts = Open();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            if (!g_reported) Log::Error("Text is not drawn: {0}", TTF_GetError());
            g_reported = true;
            return nullptr;
        }
        // Registered after the font table exists, so it runs before the table goes.
        static const bool closesAtExit = std::atexit(CloseAtExit) == 0;
        (void)closesAtExit;
    }
    TTF_Font* font = nullptr;
    auto file = Resources::Find(bold ? "Fonts/DejaVuSans-Bold.ttf" : "Fonts/DejaVuSans.ttf");
    if (file) font = TTF_OpenFont(file->string().c_str(), key.first);
    if (!font) {
        if (!g_reported) Log::Error("Font {0} cannot be opened", bold ? "DejaVuSans-Bold" : "DejaVuSans");
        g_reported = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[key] = font;
    return font;
}

void Fonts::CloseAll() {
    for (auto& [key, font] : Open()) TTF_CloseFont(font);
    Open().clear();
    g_reported = false;
    ++g_generation;
}

unsigned long Fonts::generation() { return g_generation; }

}  // namespace engine
