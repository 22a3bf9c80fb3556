// Blending straight into pixel memory: exact rounding, clipping, texel lookup and text masks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/PixelBlender.h"

using namespace engine;

namespace {

constexpr int kSize = 8;

uint32_t Word(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
int Channel(uint32_t word, int shift) { return int(word >> shift & 0xFF); }
// Source-over for one channel with straight alpha. Over(255, 10, 128) is (32640 + 1270) / 255 =
// 132.98, so 133. 255 is odd, so the quotient never falls exactly halfway and lround's rule for
// ties plays no part.
int Over(int src, int dst, int alpha) { return int(std::lround((src * alpha + dst * (255 - alpha)) / 255.0)); }

class PixelBlenderTest : public ::testing::Test {
protected:
    // The blender is pointed at the vector's own memory, so the vector must not be resized while a
    // test draws.
    PixelBlenderTest() : pixels(kSize * kSize, Word(255, 10, 20, 30)) { blender.Target(pixels.data(), kSize, kSize, kSize); }
    uint32_t At(int x, int y) const { return pixels[size_t(y * kSize + x)]; }

    std::vector<uint32_t> pixels;
    PixelBlender blender;
};

TEST_F(PixelBlenderTest, TranslucentFillsRoundEachChannelToTheNearest) {
    // Both ends of the range and the values either side of the middle, where a shortcut for
    // dividing by 255 tends to be off by one.
    const int values[] = {0, 1, 127, 128, 254, 255};
    for (int alpha : values) {
        for (int dst : values) {
            for (int src : values) {
                // Green gets the complement of the other channels, so mixing up green with red or
                // blue shows as a wrong value.
                pixels[0] = Word(dst, dst, 255 - dst, dst);
                blender.Fill({{0, 0, 1}}, {uint8_t(src), uint8_t(255 - src), uint8_t(src), uint8_t(alpha)});
                SCOPED_TRACE(testing::Message() << "src " << src << " dst " << dst << " alpha " << alpha);
                if (alpha == 0) {
                    EXPECT_EQ(At(0, 0), Word(dst, dst, 255 - dst, dst));
                    continue;
                }
                EXPECT_EQ(Channel(At(0, 0), 16), Over(src, dst, alpha));
                EXPECT_EQ(Channel(At(0, 0), 8), Over(255 - src, 255 - dst, alpha));
                EXPECT_EQ(Channel(At(0, 0), 0), Over(src, dst, alpha));
                // Coverage blends as if the source channel were 255: half alpha over an empty
                // pixel gives Over(255, 0, 128) = 128.
                EXPECT_EQ(Channel(At(0, 0), 24), Over(255, dst, alpha));
            }
        }
    }
}

TEST_F(PixelBlenderTest, NothingIsTouchedOutsideTheClip) {
    // The clip covers 2 to 4 both ways. A run is row, first x, end x, so the three runs lie above,
    // across and below it.
    blender.SetClip({2, 2, 3, 3});
    blender.Fill({{1, 0, kSize}, {2, 0, kSize}, {6, 0, kSize}}, {255, 0, 0, 255});
    for (int x = 0; x < kSize; ++x) EXPECT_EQ(At(x, 1), Word(255, 10, 20, 30)) << x;
    for (int x = 0; x < kSize; ++x) EXPECT_EQ(At(x, 2), x >= 2 && x < 5 ? Word(255, 255, 0, 0) : Word(255, 10, 20, 30)) << x;
    EXPECT_EQ(At(0, 6), Word(255, 10, 20, 30));

    blender.SetClip({-4, -4, 2, 2});  // entirely off the target: hides everything
    blender.Fill({{0, 0, kSize}}, {255, 0, 0, 255});
    EXPECT_EQ(At(0, 0), Word(255, 10, 20, 30));
}

TEST_F(PixelBlenderTest, TexturesShowTheNearestTexelClampedToTheirEdge) {
    // 2 × 1 texels: opaque green, then half-transparent white.
    const uint8_t texels[] = {0, 255, 0, 255, 255, 255, 255, 128};
    TexelMap map;
    map.ux = 0.5f;  // two pixels a texel, starting a texel to the left of the texture
    map.u0 = -1.0f;
    map.v0 = 0.5f;
    // At two pixels a texel, x = 2 and 3 show the green texel and x = 4 and 5 the white one.
    // Pixels 0, 1, 6 and 7 fall outside the texture and must repeat the nearer edge.
    blender.Texture({{0, 0, kSize}}, {texels, 2, 1}, map, {255, 255, 255, 255});
    EXPECT_EQ(At(0, 0), Word(255, 0, 255, 0)) << "left of the texture: its first texel";
    EXPECT_EQ(At(3, 0), Word(255, 0, 255, 0));
    EXPECT_EQ(At(4, 0), Word(255, Over(255, 10, 128), Over(255, 20, 128), Over(255, 30, 128)));
    EXPECT_EQ(At(7, 0), At(4, 0)) << "right of the texture: its last texel";

    blender.Texture({{1, 0, 1}}, {texels, 2, 1}, map, {255, 0, 0, 255});  // tinted red
    // The tint multiplies each channel: green (0, 255, 0) times red (255, 0, 0) leaves opaque
    // black.
    EXPECT_EQ(At(0, 1), Word(255, 0, 0, 0));
}

TEST_F(PixelBlenderTest, MasksColourByTheirAlphaAndAreCutToTheClip) {
    const uint32_t mask[] = {Word(255, 255, 255, 255), Word(0, 255, 255, 255), Word(128, 255, 255, 255)};
    blender.SetClip({0, 0, 7, kSize});
    // The mask's three pixels land on x = 5, 6 and 7, and the clip ends before 7, so the last one
    // is cut.
    blender.Mask(mask, 3, 1, 3, 5, 3, {200, 100, 0, 255});
    EXPECT_EQ(At(5, 3), Word(255, 200, 100, 0));
    EXPECT_EQ(At(6, 3), Word(255, 10, 20, 30)) << "a clear mask pixel changed the screen";
    EXPECT_EQ(At(7, 3), Word(255, 10, 20, 30)) << "drawn outside the clip";
    blender.ClearClip();
    blender.Mask(mask, 3, 1, 3, 5, 4, {200, 100, 0, 255});
    // With the clip gone the half-clear pixel lands: red is (200 × 128 + 10 × 127) / 255, about
    // 105.
    EXPECT_EQ(At(7, 4), Word(255, Over(200, 10, 128), Over(100, 20, 128), Over(0, 30, 128)));
}

}  // namespace
