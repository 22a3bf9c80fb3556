// The Gallery scene through the scene loader and through the game's command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/media/Textures.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "support/GameRun.h"

using namespace engine;
using namespace render_test;

namespace {

using tamblin::testing::GameRun;
using tamblin::testing::RunGame;
using tamblin::testing::RunHeadless;
using tamblin::testing::Succeeded;

// The process id in the name keeps test processes running side by side from using each other's
// files. This builds a path and creates nothing.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tamblin_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TEST(GalleryTest, SceneLoadsCleanlyWithEveryKindOfDrawing) {
    // The component types must be registered before the scene names them.
    RegisterEngineComponents();
    for (const char* type : {"Camera", "SpriteRenderer", "LineRenderer", "TextRenderer", "ParticleBurst", "Animator", "AudioSource"}) {
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
    }
    World world;
    // Capturing starts before the load, and any line logged while loading or in the two frames
    // after it fails the test.
    LogCapture log;
    ASSERT_TRUE(world.scenes().LoadScene("Gallery"));
    world.RunFrames(2);
    for (const auto& line : log.Lines()) ADD_FAILURE() << line;

    std::set<std::string> shapes;
    // Gathers the distinct sprite names in the scene, so the check does not depend on how many
    // objects use a shape or in what order they are found.
    for (auto* s : world.FindObjectsOfType<SpriteRenderer>()) shapes.insert(s->sprite);
    for (const char* shape : {"circle", "box", "roundedBox", "capsule", "polygon", "Image/Gallery/ball"}) {
        EXPECT_TRUE(shapes.count(shape)) << shape;
    }
    EXPECT_GE(world.FindObjectsOfType<LineRenderer>().size(), 2u);
    EXPECT_GE(world.FindObjectsOfType<TextRenderer>().size(), 5u);
    ASSERT_EQ(world.FindObjectsOfType<ParticleBurst>().size(), 1u);
    EXPECT_TRUE(world.FindObjectsOfType<ParticleBurst>()[0]->isPlaying());
    ASSERT_EQ(world.FindObjectsOfType<Animator>().size(), 1u);
    // No trigger is set here, so the clip must have been started by the scene itself.
    EXPECT_EQ(world.FindObjectsOfType<Animator>()[0]->currentClip(), "Pulse");
}

TEST(GalleryTest, ScreenshotOfAHeadlessRunShowsTheScene) {
    auto shot = TempFile("gallery.png");
    GameRun run = RunHeadless({"--scene", "Gallery", "--frames", "3", "--screenshot", shot.string()});
    ASSERT_TRUE(Succeeded(run));
    auto image = Textures::LoadFile(shot.string());
    // Removed as soon as it is decoded, before the checks, so a failed assertion leaves no file
    // behind.
    std::filesystem::remove(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 540);
    EXPECT_EQ(image->height(), 960);
    // 96 pixels a unit, origin at the centre: the red circle is at (-2.05, 3), the blue box at (-0.68, 3).
    EXPECT_TRUE(Near(image->GetPixel(73, 768), kRed));
    // Column 270 - 0.68 * 96 is about 205 and row 480 + 3 * 96 = 768, counting rows from the
    // bottom. The point checked next lies between shapes and shows the background.
    EXPECT_TRUE(Near(image->GetPixel(205, 768), kBlue));
    EXPECT_TRUE(Near(image->GetPixel(270, 640), kPaper));
}

TEST(GalleryTest, WindowSizeSetsTheScreenAndBadSizesAreRefused) {
    auto shot = TempFile("small.png");
    GameRun run = RunHeadless({"--scene", "Gallery", "--frames", "1", "--window", "300x400", "--screenshot", shot.string()});
    ASSERT_TRUE(Succeeded(run));
    auto image = Textures::LoadFile(shot.string());
    std::filesystem::remove(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 300);
    EXPECT_EQ(image->height(), 400);

    // Missing height, missing width, zero, negative, a third number, and a width that is too
    // large. The run must end with code 1 and name the option in its message.
    for (const char* bad : {"300", "x400", "0x400", "300x-4", "300x400x2", "99999x10"}) {
        GameRun refused = RunHeadless({"--scene", "Gallery", "--frames", "1", "--window", bad});
        EXPECT_EQ(refused.exitCode, 1) << bad;
        EXPECT_NE(refused.errors.find("--window"), std::string::npos) << refused.errors;
    }
}

TEST(GalleryTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    // This test process runs with SDL's dummy video driver, which the child inherits.
    auto shot = TempFile("nodisplay.png");
    // Started without asking for a headless run: the missing display is reported, but it is not an
    // error and the screenshot is still written.
    GameRun run = RunGame({"--scene", "Gallery", "--frames", "2", "--screenshot", shot.string()});
    EXPECT_TRUE(Succeeded(run));
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

TEST(GalleryTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    // A plain file stands where the screenshot's folder should be. Writing below it fails for any
    // user, while a folder without write permission would not stop root.
    auto blocker = TempFile("blocker");
    std::ofstream(blocker) << "a file, not a folder";
    GameRun run = RunHeadless({"--scene", "Gallery", "--frames", "1", "--screenshot", (blocker / "y.png").string()});
    std::filesystem::remove(blocker);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("y.png"), std::string::npos) << run.errors;
}

TEST(GalleryTest, AWindowRunOnAVirtualDisplayWritesItsLastFrame) {
    // The shell finds out whether xvfb-run is installed; without it the test is skipped, not
    // failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
    // The child would inherit the dummy video driver from this process, so env -u removes that
    // variable before the game starts, and xvfb-run -a picks a free display number.
    auto shot = TempFile("window.png");
    // The window needs a real video driver; the sound goes to SDL's dummy device.
    GameRun run = RunGame({"--scene", "Gallery", "--frames", "10", "--window", "270x480", "--screenshot", shot.string()},
                          {"env", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "xvfb-run", "-a"});
    ASSERT_TRUE(Succeeded(run));
    // The game falls back to a headless run and still succeeds when it finds no display, so
    // success alone does not prove that a window was used.
    EXPECT_EQ(run.errors.find("no display"), std::string::npos) << run.errors;
    auto image = Textures::LoadFile(shot.string());
    std::filesystem::remove(shot);
    ASSERT_NE(image, nullptr);
    // Half the default size in both directions, so the scale halves too: the circle's column is
    // 135 - 2.05 * 48, about 36, and its row 240 + 3 * 48 = 384.
    EXPECT_EQ(image->width(), 270);
    EXPECT_EQ(image->height(), 480);
    // 48 pixels a unit: the red circle at (-2.05, 3).
    EXPECT_TRUE(Near(image->GetPixel(36, 384), kRed));
}
