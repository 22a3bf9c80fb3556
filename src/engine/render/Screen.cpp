/*
 * Holds one screen size for the whole process, the defaults until SetSize changes it.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    // Each side is checked alone: (0, 700) keeps the width and sets the height.
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

}  // namespace engine
