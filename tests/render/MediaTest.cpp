// Images in memory, their PNG and JPEG forms, and reading the screen back.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/media/Textures.h"
#include "engine/render/FrameDrawList.h"

using namespace engine;
using namespace render_test;

namespace {

// A 16 × 8 picture: a red left half, a blue right half, and a half-transparent green top row.
std::shared_ptr<Texture2D> Picture() {
    auto t = Texture2D::Create(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            Pixel p = x < 8 ? Pixel{0xE5, 0x39, 0x35, 255} : Pixel{0x1E, 0x88, 0xE5, 255};
            // Row 0 is the bottom, so y == 7 is the top row. A picture that differs top from
            // bottom and left from right reveals a flip in either direction.
            if (y == 7) p = {0x43, 0xA0, 0x47, 128};
            t->SetPixel(x, y, p);
        }
    }
    return t;
}

// Compares colour alone; alpha is left out and checked separately where it matters.
bool Close(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(MediaTest, PngKeepsEveryPixelAndItsAlpha) {
    auto picture = Picture();
    std::string png = picture->EncodeToPNG();
    // The first byte of a PNG is not a letter; the name follows in bytes 1 to 3.
    ASSERT_EQ(png.substr(1, 3), "PNG");
    auto back = ImageCodec::Decode(png);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 16);
    ASSERT_EQ(back->height(), 8);
    EXPECT_EQ(back->rgba(), picture->rgba());
    EXPECT_EQ(back->GetPixel(0, 7), (Pixel{0x43, 0xA0, 0x47, 128}));  // rows stay the right way up
}

TEST(MediaTest, JpegIsCloseAndOpaque) {
    auto picture = Picture();
    std::string jpeg = picture->EncodeToJPG(95);
    ASSERT_GE(jpeg.size(), 3u);
    // FF D8 opens a JPEG. The casts are needed because char may be signed, and then 0xFF would
    // read as -1.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    // Starts at 1 × 1 to show that LoadImage takes on the size of the picture it decodes.
    auto back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(jpeg));
    EXPECT_EQ(back->width(), 16);
    // JPEG loses detail and smears sharp edges, so both points lie away from the border at x = 8
    // and from the green row, and may differ by 12 a channel.
    EXPECT_TRUE(Close(back->GetPixel(2, 2), picture->GetPixel(2, 2), 12));
    EXPECT_TRUE(Close(back->GetPixel(13, 2), picture->GetPixel(13, 2), 12));
    EXPECT_EQ(back->GetPixel(13, 2).a, 255);
}

TEST(MediaTest, BytesThatAreNoImageLeaveTheTextureAlone) {
    auto texture = Picture();
    uint64_t version = texture->version();
    std::string png = Picture()->EncodeToPNG();
    // Nothing at all, plain text, and a PNG cut in half, which begins correctly and fails later.
    // In each case size, version and pixels must stay as they were, so a texture may not be
    // changed before decoding has succeeded.
    for (std::string bad : {std::string(), std::string("not an image"), png.substr(0, png.size() / 2)}) {
        EXPECT_FALSE(texture->LoadImage(bad));
        EXPECT_EQ(ImageCodec::Decode(bad), nullptr);
    }
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->version(), version);
    EXPECT_EQ(texture->rgba(), Picture()->rgba());
}

TEST(MediaTest, PixelsOutsideATextureReadAsClearAndIgnoreWrites) {
    // Sizes below 1 are raised to 1, so the texture has one pixel and (5, 5) is outside it.
    auto t = Texture2D::Create(0, -3);
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 1);
    t->SetPixel(5, 5, {1, 2, 3, 4});
    EXPECT_EQ(t->GetPixel(5, 5), Pixel{});
    EXPECT_EQ(t->GetPixel(-1, 0), Pixel{});
}

TEST(MediaTest, TexturesAreFoundByKeyOrResourcePathUntilTheyAreGone) {
    TempAssets assets;
    std::filesystem::create_directories(assets.root() / "Image");
    std::ofstream(assets.root() / "Image" / "pic.png", std::ios::binary) << Picture()->EncodeToPNG();
    auto fromFile = Textures::Get("Image/pic");
    ASSERT_NE(fromFile, nullptr);
    // Compares the pointers: the second request returns the same texture, not an equal copy.
    EXPECT_EQ(fromFile, Textures::Get("Image/pic"));  // decoded once
    EXPECT_EQ(fromFile->GetPixel(12, 0), (Pixel{0x1E, 0x88, 0xE5, 255}));

    std::string key;
    {
        // The block ends the texture's life while its key lives on. Lookup by key must not keep a
        // texture alive, so afterwards the same key finds nothing.
        auto live = Texture2D::Create(2, 2);
        key = live->key();
        EXPECT_EQ(Textures::Get(key), live);
    }
    EXPECT_EQ(Textures::Get(key), nullptr);
    EXPECT_EQ(Textures::LoadFile((assets.root() / "missing.png").string()), nullptr);
}

TEST_F(HeadlessScene, ScreenIsReadBottomUpIntoTextures) {
    // The lower-left 50 × 40 pixels are red, the rest paper.
    world.AddFrameHook(FramePhase::Render, [&] {
        DrawCommand c;
        c.color = kRed;
        // Two triangles that share a diagonal make up the rectangle.
        c.vertices = {{0, 0}, {50, 0}, {50, 40}, {0, 0}, {50, 40}, {0, 40}};
        FrameDrawList(world).Add(c);
    });
    world.RunFrames(1);

    // Ten pixels larger than the red area both ways, so (55, 10) lies to its right and (10, 45)
    // above it. An image read upside down would have red at the wrong end.
    auto corner = ScreenCapture::Read({0, 0, 60, 50});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width(), 60);
    EXPECT_TRUE(Near(corner->GetPixel(10, 10), kRed));
    EXPECT_TRUE(Near(corner->GetPixel(55, 10), kPaper));
    EXPECT_TRUE(Near(corner->GetPixel(10, 45), kPaper));
    EXPECT_EQ(corner->GetPixel(55, 45).a, 255);

    auto into = Texture2D::Create(20, 20);
    // Screen (40, 30) lands on texture (5, 5). Texture (6, 6) is therefore screen (41, 31), inside
    // the red, and (18, 18) is screen (53, 43), outside it.
    ASSERT_TRUE(into->ReadPixels({40, 30, 20, 20}, 5, 5));  // straddles the red corner
    EXPECT_TRUE(Near(into->GetPixel(6, 6), kRed));
    EXPECT_TRUE(Near(into->GetPixel(18, 18), kPaper));
    EXPECT_EQ(into->GetPixel(1, 1).a, 0);  // outside the copy: untouched

    // Clipped to the screen; nothing left is no texture.
    auto edge = ScreenCapture::Read({float(kWidth) - 10, float(kHeight) - 10, 100, 100});
    ASSERT_NE(edge, nullptr);
    // 100 pixels were asked for, but the screen ends after 10. A rectangle wholly outside gives
    // null, so callers must check the result.
    EXPECT_EQ(edge->width(), 10);
    EXPECT_EQ(ScreenCapture::Read({float(kWidth) + 5, 0, 10, 10}), nullptr);
}

TEST_F(HeadlessScene, AFrameIsDrawnOnlyWhenItsPixelsAreRead) {
    int drawn = 0;
    world.AddFrameHook(FramePhase::Render, [&] {
        ++drawn;
        DrawCommand c;
        c.color = kRed;
        c.vertices = {{0, 0}, {50, 0}, {50, 40}, {0, 0}, {50, 40}, {0, 40}};
        FrameDrawList(world).Add(c);
    });
    world.RunFrames(3);
    // Running frames does not call the Render hooks by itself, so game logic must not depend on
    // them being called.
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(FrameDrawList(world).commands().empty());

    auto shot = display->ReadPixels({0, 0, float(kWidth), float(kHeight)});
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), kRed)) << "the last frame was not painted for the read";
    EXPECT_TRUE(Near(shot->GetPixel(100, 100), kPaper));
    // A second read of the same frame uses the pixels already painted; the hook count stays at 1.
    display->ReadPixels({0, 0, 10, 10});
    EXPECT_EQ(drawn, 1) << "one frame drawn twice";

    // A display that paints every frame draws every frame.
    auto everyFrame = Display::Open({.headless = true, .width = kWidth, .height = kHeight, .paintEveryFrame = true});
    ASSERT_NE(everyFrame, nullptr);
    everyFrame->Attach(world);
    world.RunFrames(2);
    // One draw from the read above and one for each of the two new frames: 1 + 2 = 3.
    EXPECT_EQ(drawn, 3);
}

TEST(MediaTest, WithoutADisplayTheScreenCannotBeRead) {
    // The current display is shared by the process, so this holds only if earlier tests have
    // closed theirs. Without one, each kind of read reports failure through its return value.
    ASSERT_EQ(Display::Current(), nullptr);
    EXPECT_EQ(ScreenCapture::Read({0, 0, 10, 10}), nullptr);
    EXPECT_FALSE(Texture2D::Create(4, 4)->ReadPixels({0, 0, 4, 4}, 0, 0));
    EXPECT_FALSE(ScreenCapture::SaveScreenshot(std::filesystem::temp_directory_path() / "tamblin_none.png"));
}
