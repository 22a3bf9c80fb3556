#include "game/core/GetMovePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tamblin {
namespace {

using engine::Vec3;

TEST(GetMovePathTest, StartEqualToEndGivesCopiesOfThatPoint) {
    const auto path = GetMovePath::GetDiamondMovePath(Vec3(2, 3, 7), Vec3(2, 3, -1), ParticleMoveType::Circle);
    ASSERT_EQ(path.size(), 100u);
    for (const Vec3& p : path) EXPECT_EQ(p, Vec3(2, 3, 0));
}

// From start (0,0) to end (8,0): h = 4, midpoint (4,0). Point k of the path is the curve at
// t = (k+1)/n, whose height is 2(1-t)t·cy; the ratio of the first two heights gives n, and then
// the first point gives the control point c. The drawn values must lie in their ranges.
struct Drawn {
    float dx, dy, n;
};

Drawn Recover(const std::vector<Vec3>& path) {
    const float r = path[0].y / path[1].y;
    const float n = (4 * r - 1) / (2 * r - 1);
    const float t = 1 / n;
    const float w = 2 * (1 - t) * t;
    return {(path[0].x - t * t * 8) / w - 4, path[0].y / w, n};
}

TEST(GetMovePathTest, DrawsStayInTheirRangesAndThePathEndsOnTheTarget) {
    struct Case {
        ParticleMoveType type;
        float dxLow, dxHigh, dyLow, dyHigh;
    };
    const Case cases[] = {{ParticleMoveType::LeftUp, -4, -1, 1, 4}, {ParticleMoveType::Circle, -2, 2, -2, 2}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        for (int run = 0; run < 40; ++run) {
            const auto path = GetMovePath::GetDiamondMovePath(Vec3(0, 0, 3), Vec3(8, 0, 5), c.type, random);
            ASSERT_EQ(path.size(), 100u);
            ASSERT_NE(path[0], Vec3(0, 0, 0));  // the start itself is not on the path
            // A nearly flat Circle draw tells nothing about n.
            if (c.type == ParticleMoveType::Circle && std::abs(path[0].y) < 1e-3f) continue;
            const Drawn d = Recover(path);
            EXPECT_GE(d.dx, c.dxLow - 1e-2f);
            EXPECT_LE(d.dx, c.dxHigh + 1e-2f);
            EXPECT_GE(d.dy, c.dyLow - 1e-2f);
            EXPECT_LE(d.dy, c.dyHigh + 1e-2f);
            ASSERT_GE(d.n, 25 - 1e-2f);
            ASSERT_LE(d.n, 50 + 1e-2f);
            // From the first k with k + 1 >= n on, every point is the end point.
            const int first = static_cast<int>(std::ceil(d.n - 1e-3f)) - 1;
            for (int k = first + 1; k < 100; ++k) EXPECT_EQ(path[k], Vec3(8, 0, 0)) << k;
            EXPECT_NE(path[first - 1], Vec3(8, 0, 0));
        }
    }
}

}  // namespace
}  // namespace tamblin
