#pragma once
// The size of the screen (the window, or the off-screen surface when headless), in pixels.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // Set by the backend when the window opens or is resized.
    static void SetSize(int width, int height);
};

}  // namespace engine
