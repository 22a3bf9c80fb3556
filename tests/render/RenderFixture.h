/*
 * Gives each test a fresh world drawn by a headless display of fixed size, with one main camera
 * whose scale makes world positions map to known pixels. Frame() steps the world once and hands
 * back the screen, which tests probe with ToScreen() and Near(). TempAssets swaps the process-wide
 * resource root for as long as it lives, so it must exist before the frame that loads its files,
 * and two must not overlap.
 */
#pragma once
// A headless world with a camera over a small off-screen display, and pixel checks on what it drew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/media/Texture2D.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace render_test {

// 200 × 300 pixels, 30 pixels a world unit, the world origin at pixel (100, 150).
constexpr int kWidth = 200;
constexpr int kHeight = 300;

// 30 is 300 pixels over twice the camera's orthographicSize of 5, so the three must change
// together. Y grows upwards: (-2, 2) is pixel (40, 210).
inline engine::Vec2 ToScreen(float x, float y) { return {x * 30.0f + 100.0f, y * 30.0f + 150.0f}; }

// Alpha is not compared. A channel of 0.5 becomes 128, so the default tolerance accepts 125 to
// 131.
inline bool Near(engine::Pixel p, engine::Color c, int tolerance = 3) {
    auto close = [&](uint8_t v, float channel) { return std::abs(int(v) - int(std::lround(channel * 255.0f))) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

inline const engine::Color kPaper = engine::Color::FromBytes(0xF4, 0xEF, 0xE3);
inline const engine::Color kInk = engine::Color::FromBytes(0x2B, 0x2B, 0x2B);
inline const engine::Color kRed = engine::Color::FromBytes(0xE5, 0x39, 0x35);
inline const engine::Color kBlue = engine::Color::FromBytes(0x1E, 0x88, 0xE5);

// A temporary assets folder that still has the real fonts.
class TempAssets {
public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() / ("tamblin_render_" + std::to_string(::getpid()) + "_" +
                                                          std::to_string(counter_++));
        std::filesystem::create_directories(root_);
        // Root() must still be the old root here; after SetRoot the link would point at itself.
        std::filesystem::create_directory_symlink(engine::Resources::Root() / "Fonts", root_ / "Fonts");
        engine::Resources::SetRoot(root_);
    }
    ~TempAssets() {
        engine::Resources::SetRoot({});
        // Removes the Fonts link, not the fonts behind it, since remove_all does not follow
        // symbolic links.
        std::filesystem::remove_all(root_);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

class HeadlessScene : public ::testing::Test {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = kWidth, .height = kHeight});
        ASSERT_NE(display, nullptr);
        display->Attach(world);
        auto* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
    }

    // Runs one frame, which draws, and reads the whole screen.
    std::shared_ptr<engine::Texture2D> Frame() {
        world.RunFrames(1);
        return display->ReadPixels({0, 0, float(kWidth), float(kHeight)});
    }
    engine::Pixel At(const std::shared_ptr<engine::Texture2D>& shot, engine::Vec2 p) {
        return shot->GetPixel(int(p.x), int(p.y));
    }

    engine::World world;
    // Declared after the world so that it is destroyed first, while the world it is attached to
    // still exists.
    std::unique_ptr<engine::Display> display;
    engine::Camera* camera = nullptr;
};

}  // namespace render_test
