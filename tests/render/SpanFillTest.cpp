// The pixel runs the painter fills for a triangle list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/platform/SpanFill.h"
#include "engine/render/Tessellator.h"

using namespace engine;

namespace {

// Every covered pixel, and how many runs covered it.
std::map<std::pair<int, int>, int> Coverage(const std::vector<Vec2>& triangles, int width = 64, int height = 64) {
    SpanFill fill;
    std::vector<Span> spans;
    fill.Triangles(triangles, width, height, spans);
    std::map<std::pair<int, int>, int> covered;
    for (const Span& s : spans) {
        for (int x = s.x0; x < s.x1; ++x) ++covered[{x, s.y}];
    }
    return covered;
}

bool CentreInside(const std::vector<Vec2>& convex, float x, float y) {
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < convex.size(); ++i) {
        Vec2 a = convex[i];
        Vec2 b = convex[(i + 1) % convex.size()];
        float side = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        left |= side > 0.0f;
        right |= side < 0.0f;
    }
    return !(left && right);
}

}  // namespace

TEST(SpanFillTest, TrianglesSharingAnEdgeLeaveNoGapAndNoOverlap) {
    // A 20 × 10 rectangle at (10, 20) split along its diagonal: exactly 200 pixels, each once.
    auto covered = Coverage({{10, 20}, {30, 20}, {30, 30}, {10, 20}, {30, 30}, {10, 30}});
    EXPECT_EQ(covered.size(), 200u);
    for (const auto& [pixel, count] : covered) {
        EXPECT_EQ(count, 1);
        EXPECT_GE(pixel.first, 10);
        EXPECT_LT(pixel.first, 30);
        EXPECT_GE(pixel.second, 20);
        EXPECT_LT(pixel.second, 30);
    }
}

TEST(SpanFillTest, OverlappingTrianglesAreCoveredOnce) {
    auto covered = Coverage({{0, 0}, {20, 0}, {0, 20}, {5, 5}, {25, 5}, {5, 25}});
    for (const auto& [pixel, count] : covered) EXPECT_EQ(count, 1) << pixel.first << "," << pixel.second;
    EXPECT_TRUE(covered.count({3, 3}));
    EXPECT_TRUE(covered.count({15, 8}));
}

TEST(SpanFillTest, ConvexFanCoversThePixelsWhoseCentresAreInside) {
    // A fan of a circle, as the tessellator makes it, against a direct test of each pixel centre.
    std::vector<Vec2> outline;
    Tessellator::Ellipse({40, 30}, 24, outline);
    for (Vec2& p : outline) p += Vec2{32.3f, 31.7f};
    std::vector<Vec2> fan;
    Tessellator::FillConvex(outline, fan);
    auto covered = Coverage(fan);
    int mismatches = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool inside = CentreInside(outline, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            mismatches += inside != (covered.count({x, y}) == 1);
        }
    }
    EXPECT_LE(mismatches, 2);  // only centres lying on an edge may go either way
    EXPECT_GT(covered.size(), 800u);
}

TEST(SpanFillTest, ConcaveFansAreFilledTriangleByTriangle) {
    // A fan around (10, 10) whose rim turns back on itself: only its triangles, not their hull.
    std::vector<Vec2> fan = {{10, 10}, {30, 10}, {12, 12}, {10, 10}, {12, 12}, {10, 30}};
    auto covered = Coverage(fan);
    EXPECT_FALSE(covered.count({25, 25}));
    EXPECT_TRUE(covered.count({20, 10}));
    EXPECT_TRUE(covered.count({10, 20}));
}

TEST(SpanFillTest, RunsStayOnTheScreenAndBrokenVerticesAreSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto covered = Coverage({{-100, -100}, {1000, -100}, {-100, 1000}, {nan, 0}, {5, 5}, {0, 9}}, 16, 8);
    EXPECT_EQ(covered.size(), 16u * 8u);
    for (const auto& [pixel, count] : covered) {
        EXPECT_GE(pixel.first, 0);
        EXPECT_LT(pixel.first, 16);
        EXPECT_GE(pixel.second, 0);
        EXPECT_LT(pixel.second, 8);
    }
    EXPECT_TRUE(Coverage({{0, 0}, {10, 0}}).empty());               // no whole triangle
    EXPECT_TRUE(Coverage({{0, 5}, {10, 5}, {20, 5}}).empty());      // no area
}
